#!/usr/bin/env bash
# Installs what is missing, builds the program in release mode and runs it. With
# no display, runs it on a virtual one, saves a screenshot of what it shows,
# prints the screenshot's path and ends the run by closing the main form.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${DISPLAY:-}" ]] || ! { command -v xdpyinfo >/dev/null && xdpyinfo >/dev/null 2>&1; }; then
    headless=true
else
    headless=false
fi

groups=(build qt)
$headless && groups+=(display)
bash scripts/install-deps.sh "${groups[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target Lorvane1
program=build/release/app/Lorvane1

if ! $headless; then
    exec "$program"
fi

echo "No display here: running Lorvane1 on a virtual X display."
source scripts/virtual-display.sh
start_virtual_display
trap stop_virtual_display EXIT

"$program" &
pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "Lorvane1 showed no window" >&2; kill "$pid"; exit 1; }
sleep 0.5

mkdir -p build/screenshots
shot="$PWD/build/screenshots/run-FGlavni.png"
import -window root "$shot"
echo "Screenshot of the main form: $shot"

# Close the main form as a user would: the window manager asks the window to close.
wmctrl -i -c "$window"
status=0
wait "$pid" || status=$?
echo "Lorvane1 ended with status $status."
exit "$status"
