#!/usr/bin/env bash
# Sourced: starts a virtual X display with a window manager for this shell.
#   start_virtual_display   sets DISPLAY, starts Xvfb and openbox
#   stop_virtual_display    stops exactly the processes it started
# Needs: xvfb, openbox, x11-utils.

start_virtual_display() {
    local number
    # Qt wants a private runtime folder; a bare root shell has none.
    if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
    fi
    for number in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        VIRTUAL_XVFB_PID=$!
        export DISPLAY=":$number"
        local tries
        for tries in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && break
            sleep 0.1
        done
        if xdpyinfo >/dev/null 2>&1; then
            openbox >/dev/null 2>&1 &
            VIRTUAL_WM_PID=$!
            sleep 0.5
            return 0
        fi
        kill "$VIRTUAL_XVFB_PID" 2>/dev/null || true
    done
    echo "virtual-display: no free X display could be started" >&2
    return 1
}

stop_virtual_display() {
    [[ -n "${VIRTUAL_WM_PID:-}" ]] && kill "$VIRTUAL_WM_PID" 2>/dev/null
    [[ -n "${VIRTUAL_XVFB_PID:-}" ]] && kill "$VIRTUAL_XVFB_PID" 2>/dev/null
    wait "${VIRTUAL_WM_PID:-}" "${VIRTUAL_XVFB_PID:-}" 2>/dev/null
    VIRTUAL_WM_PID= VIRTUAL_XVFB_PID=
    return 0
}
