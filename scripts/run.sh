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
exec /usr/bin/python3 scripts/virtual_display.py -- bash scripts/screenshot-main-form.sh "$program"
