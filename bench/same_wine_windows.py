"""Checks that Windows programs show the same first window on Wine, pixel for
pixel, before their start-up is timed against each other: each is started on
the X display in $DISPLAY, its window is captured once it has stopped changing,
and the program is ended. Exits 1, naming the images, when any two differ.

usage: same_wine_windows.py OUT_DIR EXE EXE..."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'tests', 'win32'))

from screen_images import differing_pixels  # noqa: E402

TITLE = '^Form1$'
WAIT_SECONDS = 30


def shown_window():
    """The id of the one visible window titled Form1, or None."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', TITLE],
                           capture_output=True, text=True).stdout.split()
    return found[0] if len(found) == 1 else None


def settled_capture(window, path):
    """Captures the window until two captures in a row are the same image."""
    previous = path + '.previous.png'
    subprocess.run(['import', '-window', window, previous], check=True, timeout=WAIT_SECONDS)
    for _ in range(20):
        time.sleep(0.2)
        subprocess.run(['import', '-window', window, path], check=True, timeout=WAIT_SECONDS)
        if differing_pixels(previous, path) == 0:
            os.remove(previous)
            return
        os.replace(path, previous)
    raise RuntimeError(f'the window {window} kept changing')


def capture(exe, out_dir):
    path = os.path.join(out_dir, os.path.basename(exe) + '.png')
    program = subprocess.Popen(['wine', exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + WAIT_SECONDS
        while (window := shown_window()) is None:
            if time.monotonic() > deadline or program.poll() is not None:
                raise RuntimeError(f'{exe} showed no window titled Form1')
            time.sleep(0.1)
        settled_capture(window, path)
    finally:
        program.terminate()
        program.wait(timeout=WAIT_SECONDS)
    return path


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out_dir, programs = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    images = [capture(exe, out_dir) for exe in programs]
    for image in images[1:]:
        if (count := differing_pixels(images[0], image)) != 0:
            print(f'bench: {image} differs from {images[0]} in {count} pixels', file=sys.stderr)
            return 1
    print('bench: the Windows programs show the same window on Wine')
    return 0


if __name__ == '__main__':
    sys.exit(main())
