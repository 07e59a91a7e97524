"""Builds Lorvane1.exe twice from the same sources, in two fresh cross build
trees at different paths, and checks that the two files are the same bytes.

usage: check_reproducible.py SOURCE_DIR WORK_DIR [extra cmake arguments]"""

import filecmp
import os
import shutil
import subprocess
import sys


def build(source, tree, extra):
    shutil.rmtree(tree, ignore_errors=True)
    toolchain = os.path.join(source, 'cmake', 'mingw-w64-i686.cmake')
    subprocess.run(['cmake', '-S', source, '-B', tree, '-G', 'Ninja', '--toolchain', toolchain,
                    '-DCMAKE_BUILD_TYPE=Release', *extra], check=True, stdout=subprocess.DEVNULL)
    if extra:  # the nested build of the host tools takes the same arguments
        subprocess.run(['cmake', '-S', source, '-B', os.path.join(tree, 'host-tools'), '-G', 'Ninja',
                        '-DLORVANE_TOOLS_ONLY=ON', '-DCMAKE_BUILD_TYPE=Release', *extra],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', tree, '--target', 'Lorvane1'], check=True, stdout=subprocess.DEVNULL)
    return os.path.realpath(os.path.join(tree, 'app', 'Lorvane1.exe'))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    source, work, extra = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    first = build(source, os.path.join(work, 'first'), extra)
    second = build(source, os.path.join(work, 'second-tree-at-another-path'), extra)
    if not filecmp.cmp(first, second, shallow=False):
        print(f'FAILED: {first} and {second} differ', file=sys.stderr)
        return 1
    print(f'the two builds are identical ({os.path.getsize(first)} bytes)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
