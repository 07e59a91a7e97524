#!/usr/bin/env bash
# Builds the benchmarks in release mode, runs them and prints the table of
# figures against their floors, peers and targets. These are figures, not tests:
# a missed target does not fail the script; a benchmark that cannot run does.
#   bash scripts/bench.sh           build and run everything (about three minutes)
#   bash scripts/bench.sh --quick   fewer repetitions and round trips, to try it out
# Results: build/release/bench-results/ (the JSON of each benchmark, table.md).
# Lorvane1.exe and its hand-written Win32 peer run on Wine in a prefix of their
# own, build/wine-bench-prefix, made at the first run and kept (bench/wine_startup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=45 early=100 late=10000 rounds=30
if [[ "${1:-}" == "--quick" ]]; then
    repetitions=12 late=1000 rounds=8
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

# Many short repetitions in random order: the machine is shared, and a burst of
# someone else's work then falls on a few repetitions of each contender alike,
# which the median leaves out, instead of on the one long run of a single one.
echo "== Form load, reading, navigation round trip (offscreen, medians of $repetitions repetitions)"
GLIBC_TUNABLES=$allocator QT_QPA_PLATFORM=offscreen "$build/bench/bench_figures" \
    --benchmark_repetitions="$repetitions" --benchmark_min_time=0.03 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/figures.json" --benchmark_out_format=json >"$results/figures.txt"
echo "(Google Benchmark's own report: $results/figures.txt)"

echo "== Resident growth from $early to $late round trips (offscreen)"
for program in project hand; do
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_memory" "$program" "$early" "$late" | tee "$results/memory-$program.json"
done

echo "== Start-up to the first frame ($rounds interleaved rounds on Xvfb, no window manager)"
/usr/bin/python3 scripts/virtual_display.py --no-window-manager -- \
    "$build/bench/bench_startup_probe" "$rounds" 3 613x629 "$build/app/Lorvane1" "$build/bench/bench_one_line_window" \
    "$build/bench/bench_hand_written_window" | tee "$results/startup.json"

echo "== Start-up of Lorvane1.exe on Wine to the first frame ($rounds interleaved rounds on Xvfb, no window manager)"
/usr/bin/python3 scripts/virtual_display.py --no-window-manager -- \
    bash bench/wine_startup.sh "$rounds" "$results" build/mingw/app/Lorvane1.exe \
    build/mingw/bench/win32/bench_win32_hand_window.exe

echo
/usr/bin/python3 bench/summarise.py "$results" | tee "$results/table.md"
