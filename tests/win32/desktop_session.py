"""The X session of the end-to-end tests (tests/e2e/xsession.py) with what Wine
adds: a fresh Wine prefix, Lorvane1.exe run by wine, and Windows' end of the
session. The prefix's wineserver is waited for, and the prefix removed, when
the session closes."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'e2e'))

from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, XSession  # noqa: E402


class WineSession(XSession):
    """The display and window manager of an XSession, plus a Wine prefix in work_dir."""

    def __init__(self, work_dir, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        super().__init__(width, height)
        self.prefix = os.path.join(work_dir, 'wineprefix')

    def _start(self):
        super()._start()
        shutil.rmtree(self.prefix, ignore_errors=True)
        os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
        self.env.update(WINEPREFIX=self.prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=')
        subprocess.run(['wineboot', '-i'], env=self.env, check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        super().close()
        self._wait_for_wineserver()
        shutil.rmtree(self.prefix, ignore_errors=True)  # some 600 MB, made anew by every session

    # The prefix's wineserver leaves by itself a few seconds after its last
    # process; only if it does not is it told to end, which ends this prefix's
    # processes alone.
    def _wait_for_wineserver(self):
        if not self.env or self.env.get('WINEPREFIX') != self.prefix or not os.path.isdir(self.prefix):
            return
        try:
            subprocess.run(['wineserver', '-w'], env=self.env, timeout=30)
        except subprocess.TimeoutExpired:
            subprocess.run(['wineserver', '-k'], env=self.env, timeout=30)

    def start_program(self, exe):
        return super().start_program('wine', exe)

    def end_session(self):
        """As Windows ends the session: every window is asked and told (WM_QUERYENDSESSION, WM_ENDSESSION)."""
        subprocess.run(['wineboot', '--end-session'], env=self.env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_in_wine_session(out_dir, steps):
    """Runs steps(session) in a fresh WineSession with its prefix under out_dir. A failed
    check is printed and the screen kept as failure-screen.png; returns the exit status."""
    with WineSession(os.path.join(out_dir, 'session')) as session:
        try:
            steps(session)
        except AssertionError as failure:
            print(f'FAILED: {failure}', file=sys.stderr)
            session.save_screenshot(os.path.join(out_dir, 'failure-screen.png'))
            return 1
    print(f'passed; screenshots in {out_dir}')
    return 0
