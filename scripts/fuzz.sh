#!/usr/bin/env bash
# Fuzzes the form description reader on every core for a chosen time, then
# merges what the run learnt into the corpus kept in the repository
# (fuzz/corpus/description_reader), which the bounded run of scripts/test.sh
# starts from. Commit the changed corpus to keep it.
#
#   bash scripts/fuzz.sh [--workers N] [SECONDS]    (default: every core, 600 s)
#
# Exits non-zero when the fuzzer finds a fault; the input that shows it is left
# in build/fuzz/findings/ and the corpus is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: bash scripts/fuzz.sh [--workers N] [SECONDS]"
workers=$(nproc)
seconds=600
while [[ $# -gt 0 ]]; do
    case "$1" in
        --workers) [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
                   workers=$2; shift 2 ;;
        *) [[ "$1" =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
           seconds=$1; shift ;;
    esac
done

bash scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_description_reader

fuzzer=build/fuzz/fuzz/fuzz_description_reader
kept=fuzz/corpus/description_reader
run=build/fuzz/fuzz-run
findings=build/fuzz/findings
rm -rf "$run"
mkdir -p "$run/corpus" "$run/merged" "$findings" "$kept"
# The kept corpus, and the five forms around a one-pixel logo: the real
# descriptions' structure in a few hundred bytes, cheap to mutate.
find "$kept" -maxdepth 1 -type f -exec cp {} "$run/corpus/" \;
build/fuzz/fuzz/write-fuzz-seeds "$run/corpus"

echo "== Fuzzing the reader with $workers workers for $seconds s"
status=0
"$fuzzer" -fork="$workers" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
    -artifact_prefix="$PWD/$findings/" "$run/corpus" 2>&1 | tee "$run/fuzz.log" || status=$?
executions=$(grep -oE '^#[0-9]+' "$run/fuzz.log" | tail -n 1 | tr -d '#')
if [[ $status -ne 0 ]]; then
    echo "The fuzzer found a fault after ${executions:-?} executions (exit $status): see $findings/" >&2
    exit 1
fi

echo "== Merging into $kept"
"$fuzzer" -merge=1 -max_len=4096 "$run/merged" "$run/corpus" >"$run/merge.log" 2>&1 ||
    { cat "$run/merge.log" >&2; exit 1; }
find "$kept" -maxdepth 1 -type f -delete
cp "$run/merged"/* "$kept/"
echo "$(date -u +%F): ${executions:-?} executions with $workers workers in $seconds s, no finding;" \
     "the kept corpus has $(find "$kept" -type f | wc -l) inputs, $(cat "$kept"/* | wc -c) bytes"
