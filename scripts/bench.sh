#!/usr/bin/env bash
# Builds the benchmarks in release mode, runs them and prints the table of
# figures against their floors, peers and targets. These are figures, not tests:
# a missed target does not fail the script; a benchmark that cannot run does.
#   bash scripts/bench.sh           build and run everything (about three minutes)
#   bash scripts/bench.sh --quick   fewer repetitions and round trips, to try it out
# Results: build/release/bench-results/ (the JSON of each benchmark, table.md).
# Lorvane1.exe and its hand-written Win32 peer run on Wine in a prefix of their
# own, build/wine-bench-prefix, made at the first run and kept.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=15 early=100 late=10000 rounds=20
if [[ "${1:-}" == "--quick" ]]; then
    repetitions=4 late=1000 rounds=6
elif [[ $# -gt 0 ]]; then
    echo "usage: bash scripts/bench.sh [--quick]" >&2
    exit 2
fi

bash scripts/install-deps.sh build qt bench display windows wine

targets=(Lorvane1 bench_figures bench_memory bench_one_line_window bench_hand_written_window bench_startup_probe)
cmake --preset release >/dev/null
cmake --build --preset release --target "${targets[@]}"

cmake --preset mingw >/dev/null
cmake --build --preset mingw --target Lorvane1 bench_win32_hand_window

build=build/release
results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"

# glibc gives a freed 1.5 MB window backing store back to the kernel or keeps it,
# depending on the order of the frees before it, and a window whose store is
# faulted in afresh costs half a millisecond more. Fixed thresholds take that
# lottery out of the in-process figures; the memory figure runs with the defaults.
allocator="glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=268435456"

echo "== Form load, reading, navigation round trip (offscreen, medians of $repetitions repetitions)"
GLIBC_TUNABLES=$allocator QT_QPA_PLATFORM=offscreen "$build/bench/bench_figures" \
    --benchmark_repetitions="$repetitions" --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/figures.json" --benchmark_out_format=json >"$results/figures.txt"
echo "(Google Benchmark's own report: $results/figures.txt)"

echo "== Resident growth from $early to $late round trips (offscreen)"
for program in project hand; do
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_memory" "$program" "$early" "$late" | tee "$results/memory-$program.json"
done

echo "== Start-up to the first frame ($rounds interleaved rounds on Xvfb, no window manager)"
xvfb_pid=
wine_prefix=
# Stops the X server that this script started, by its id, and the wineserver of
# this script's Wine prefix (which serves that prefix alone).
stop_display() {
    if [[ -n "$wine_prefix" ]]; then
        WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    return 0
}
trap stop_display EXIT
for number in $(seq 150 199); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        display=":$number"
        break
    fi
    stop_display
    xvfb_pid=
done
[[ -n "${display:-}" ]] || { echo "bench: no X display could be started" >&2; exit 1; }
DISPLAY=$display "$build/bench/bench_startup_probe" "$rounds" 3 613x629 "$build/app/Lorvane1" \
    "$build/bench/bench_one_line_window" "$build/bench/bench_hand_written_window" | tee "$results/startup.json"

echo "== Start-up of Lorvane1.exe on Wine to the first frame ($rounds interleaved rounds)"
# One wineserver stays up for every run, as Windows itself is up before a
# program starts; without it each run would also pay the server's start.
export WINEPREFIX=$PWD/build/wine-bench-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_prefix=$WINEPREFIX
wineserver -k 2>/dev/null || true  # the server of an interrupted earlier run
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    DISPLAY=$display wineboot -i >/dev/null 2>&1
    wineserver -w
fi
DISPLAY=$display wineserver -p
windows_programs=(build/mingw/app/Lorvane1.exe build/mingw/bench/win32/bench_win32_hand_window.exe)
DISPLAY=$display /usr/bin/python3 bench/same_wine_windows.py "$results/wine-windows" "${windows_programs[@]}"
DISPLAY=$display "$build/bench/bench_startup_probe" --run-with wine "$rounds" 3 613x629 "${windows_programs[@]}" |
    tee "$results/startup-wine.json"

echo
/usr/bin/python3 bench/summarise.py "$results" | tee "$results/table.md"
