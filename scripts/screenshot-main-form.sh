#!/usr/bin/env bash
# Runs PROGRAM on the X display in $DISPLAY, saves a screenshot of its main
# form, prints the screenshot's path and ends the run by closing the main form
# as a user would. Exits with the program's status. scripts/run.sh runs this on
# a virtual display where there is no display.
#   bash scripts/screenshot-main-form.sh PROGRAM
# Needs a window manager on the display (for the close), xdotool, wmctrl and
# imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$1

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
