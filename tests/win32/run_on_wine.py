"""Runs a Windows test program on Wine, on a private X display with a window
manager (tests/win32/desktop_session.py), prints what it wrote and exits with
its status.

usage: run_on_wine.py EXE WORK_DIR [TIMEOUT_SECONDS]"""

import os
import sys

from desktop_session import WineSession


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    exe, work_dir = os.path.abspath(sys.argv[1]), sys.argv[2]  # the program runs in the session's folder
    timeout = float(sys.argv[3]) if len(sys.argv) == 4 else 240.0
    with WineSession(work_dir) as session:
        program = session.start_program(exe)
        try:
            status = program.wait(timeout=timeout)
        finally:
            print(program.output(), end='')
    return status


if __name__ == '__main__':
    sys.exit(main())
