#!/usr/bin/env bash
# Times Windows programs to their first frame on Wine, on the X display in
# $DISPLAY, after checking that they show the same window. Writes
# RESULTS/startup-wine.json and the checked images in RESULTS/wine-windows/.
#   bash bench/wine_startup.sh ROUNDS RESULTS EXE EXE...
# The programs run in a Wine prefix of their own, build/wine-bench-prefix, made
# at the first run and kept. One wineserver stays up for every run, as Windows
# itself is up before a program starts; without it each run would also pay the
# server's start. It is ended when the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -ge 4 ]] || { echo "usage: bash bench/wine_startup.sh ROUNDS RESULTS EXE EXE..." >&2; exit 2; }
rounds=$1 results=$2
shift 2

export WINEPREFIX=$PWD/build/wine-bench-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The wineserver of this prefix serves it alone: ending it ends nothing of anyone else's.
end_wineserver() { wineserver -k 2>/dev/null || true; }
end_wineserver  # one that an interrupted earlier run left
trap end_wineserver EXIT
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
wineserver -p

/usr/bin/python3 bench/same_wine_windows.py "$results/wine-windows" "$@"
build/release/bench/bench_startup_probe --run-with wine "$rounds" 3 613x629 "$@" | tee "$results/startup-wine.json"
