"""Comparisons of screenshots with ImageMagick."""

import subprocess


def differing_pixels(first, second, region=None):
    """How many pixels differ between two images, or within one region (x, y, width, height) of both."""
    def source(path):
        if region is None:
            return path
        x, y, width, height = region
        return f'{path}[{width}x{height}+{x}+{y}]'
    result = subprocess.run(['compare', '-metric', 'AE', source(first), source(second), 'null:'],
                            capture_output=True, text=True, timeout=30)
    if result.returncode not in (0, 1):
        raise RuntimeError(f'compare failed: {result.stderr.strip()}')
    return int(float(result.stderr.split()[0]))
