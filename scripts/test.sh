#!/usr/bin/env bash
# Installs what is missing, builds everything (the Linux program under
# AddressSanitizer and UndefinedBehaviorSanitizer, the release build with the
# benchmarks, the fuzz targets, and Lorvane1.exe for 32-bit Windows) and runs
# every test. Exits non-zero when any build or test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Leaks inside the system libraries that Qt loads are not ours to mend.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

bash scripts/install-deps.sh build qt display windows wine fuzz bench

echo "== Fuzzing the form description reader"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_description_reader
ctest --test-dir build/fuzz -L fuzz --output-on-failure

echo "== Release build, benchmarks included (built, not run)"
cmake --preset release >/dev/null
cmake --build --preset release

echo "== Every test, under the sanitizers; the same tree cross-builds Lorvane1.exe and tests it"
cmake --preset asan -DLORVANE_TEST_WINDOWS_EXE=ON >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs"

echo "== Two fresh cross builds give the same Lorvane1.exe"
ctest --preset reproducible
