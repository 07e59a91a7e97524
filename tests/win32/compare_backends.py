#!/usr/bin/python3
"""The main form drawn by both back ends puts its controls at the same rectangles.

Usage: compare_backends.py QT_CLIENT.png WIN32_CLIENT.png LOGO.bmp

Both images are screenshots of the main form's client area (613 by 629). Text is
rendered by different font engines, so only what has edges is compared: the
logo's rectangle must hold the bitmap's pixels exactly in both, and each button's
outline, found by scanning for its border around the place it should stand, must
enclose the same rectangle in both.
"""

import subprocess
import sys

CLIENT = (613, 629)
LOGO = (8, 0, 383, 124)
BUTTONS = {'Command1': (160, 272, 297, 33), 'Command4': (160, 336, 297, 33), 'Command3': (160, 400, 297, 33)}
SEARCH = 6  # pixels around a button's rectangle in which its border is looked for


class Image:
    def __init__(self, path):
        size = subprocess.run(['identify', '-format', '%w %h', path], capture_output=True, text=True,
                              check=True, timeout=30).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], capture_output=True, check=True,
                                  timeout=30).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])


def bitmap_pixels(path):
    """The 24-bit bottom-up bitmap's pixels as rows of (r, g, b), top row first."""
    data = open(path, 'rb').read()
    offset = int.from_bytes(data[10:14], 'little')
    width = int.from_bytes(data[18:22], 'little', signed=True)
    height = int.from_bytes(data[22:26], 'little', signed=True)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(height):
        start = offset + (height - 1 - row) * stride
        rows.append([(data[start + 3 * x + 2], data[start + 3 * x + 1], data[start + 3 * x]) for x in range(width)])
    return rows


def logo_matches(image, logo):
    x0, y0, width, height = LOGO
    return all(image.pixel(x0 + x, y0 + y) == logo[y][x] for y in range(height) for x in range(width))


def button_outline(image, rect):
    """The bounding box of the pixels around `rect` that differ from the form's background."""
    x0, y0, width, height = rect
    background = image.pixel(x0 - SEARCH - 2, y0 + height // 2)
    xs, ys = [], []
    for y in range(y0 - SEARCH, y0 + height + SEARCH):
        for x in range(x0 - SEARCH, x0 + width + SEARCH):
            if image.pixel(x, y) != background:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def main():
    qt, win32, logo_path = sys.argv[1:4]
    images = {'Qt': Image(qt), 'Win32': Image(win32)}
    logo = bitmap_pixels(logo_path)
    failures = []
    for name, image in images.items():
        if (image.width, image.height) != CLIENT:
            failures.append(f'{name}: client area {image.width}x{image.height}, not {CLIENT[0]}x{CLIENT[1]}')
            continue
        if not logo_matches(image, logo):
            failures.append(f'{name}: the logo rectangle does not hold the bitmap')
    if not failures:
        for button, rect in BUTTONS.items():
            outlines = {name: button_outline(image, rect) for name, image in images.items()}
            if outlines['Qt'] != outlines['Win32'] or outlines['Qt'] != rect:
                failures.append(f'{button}: outline Qt {outlines["Qt"]}, Win32 {outlines["Win32"]}, designed {rect}')
    for failure in failures:
        print('FAIL', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
