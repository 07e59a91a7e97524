"""A private X display with a window manager and a fresh Wine prefix, for
running Lorvane1.exe the way a user would, and the X tools that look at and
act on its windows. Every process it starts, it ends by its id."""

import os
import shutil
import signal
import subprocess
import time
from dataclasses import dataclass


@dataclass
class Geometry:
    x: int        # the client area on the screen
    y: int
    width: int
    height: int
    frame: tuple  # the window manager's frame: left, right, top, bottom


def wait_for(what, predicate, timeout=20.0, interval=0.1):
    """Polls until predicate gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'timed out after {timeout:.0f} s waiting for {what}')
        time.sleep(interval)


class DesktopSession:
    SCREEN = (1280, 1024)

    def __init__(self, work_dir):
        self.work_dir = work_dir
        self.prefix = os.path.join(work_dir, 'wineprefix')
        self.display = None
        self.started = []  # (name, Popen), ended in reverse order
        self.env = None

    # -- life of the session --------------------------------------------------

    def __enter__(self):
        os.makedirs(self.work_dir, exist_ok=True)
        try:
            self._start_display()
            self._start_window_manager()
            self._make_prefix()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for name, process in reversed(self.started):
            self._end(process)
        self.started.clear()
        self._wait_for_wineserver()
        shutil.rmtree(self.prefix, ignore_errors=True)  # some 600 MB, made anew by every session

    def _start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', f'{self.SCREEN[0]}x{self.SCREEN[1]}x24',
             '-nolisten', 'tcp'],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.started.append(('Xvfb', xvfb))
        os.close(write_end)
        with os.fdopen(read_end) as chosen:
            number = chosen.readline().strip()
        if not number:
            raise RuntimeError('Xvfb did not start')
        self.display = f':{number}'
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=self.prefix, WINEDEBUG='-all',
                        WINEDLLOVERRIDES='mscoree,mshtml=')

    def _start_window_manager(self):
        openbox = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.started.append(('openbox', openbox))
        wait_for('the window manager', lambda: self._run_ok(['wmctrl', '-m']))

    def _make_prefix(self):
        shutil.rmtree(self.prefix, ignore_errors=True)
        subprocess.run(['wineboot', '-i'], env=self.env, check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _end(self, process):
        if process.poll() is not None:
            return
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    # The prefix's wineserver leaves by itself a few seconds after its last
    # process; only if it does not is it told to end, which ends this prefix's
    # processes alone.
    def _wait_for_wineserver(self):
        if self.env is None or not os.path.isdir(self.prefix):
            return
        try:
            subprocess.run(['wineserver', '-w'], env=self.env, timeout=30)
        except subprocess.TimeoutExpired:
            subprocess.run(['wineserver', '-k'], env=self.env, timeout=30)

    # -- the program -----------------------------------------------------------

    def start_program(self, exe):
        process = subprocess.Popen(['wine', exe], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.started.append(('wine', process))
        return process

    def end_session(self):
        """As Windows ends the session: every window is asked and told (WM_QUERYENDSESSION, WM_ENDSESSION)."""
        subprocess.run(['wineboot', '--end-session'], env=self.env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # -- X tools ---------------------------------------------------------------

    def _run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)

    def _run_ok(self, command):
        return self._run(command).returncode == 0

    def windows(self, title):
        """The ids of the managed windows with this title."""
        listing = self._run(['wmctrl', '-l']).stdout.splitlines()
        return [int(line.split()[0], 16) for line in listing if line.split(None, 3)[3:] == [title]]

    def geometry(self, window):
        info = self._run(['xwininfo', '-id', str(window)]).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(':')
            values[key] = value.strip()
        extents = self._run(['xprop', '-id', str(window), '_NET_FRAME_EXTENTS']).stdout
        frame = tuple(int(v) for v in extents.partition('=')[2].split(',')) if '=' in extents else (0, 0, 0, 0)
        return Geometry(int(values['Absolute upper-left X']), int(values['Absolute upper-left Y']),
                        int(values['Width']), int(values['Height']), frame)

    def window_icons(self, window):
        """The window's icons as the window manager gets them: {(width, height): ARGB values by row}."""
        out = self._run(['xprop', '-id', str(window), '-notype', '-f', '_NET_WM_ICON', '32c', ' $0+',
                         '_NET_WM_ICON']).stdout
        values = [int(v) for v in out.partition(' ')[2].replace(',', ' ').split()]
        icons = {}
        while len(values) >= 2:
            width, height = values[0], values[1]
            icons[(width, height)] = values[2:2 + width * height]
            values = values[2 + width * height:]
        return icons

    def screenshot(self, window, path):
        subprocess.run(['import', '-window', str(window), path], env=self.env, check=True, timeout=30)

    def screenshot_screen(self, path):
        subprocess.run(['import', '-window', 'root', path], env=self.env, timeout=30)

    def click(self, window, x, y):
        subprocess.run(['xdotool', 'mousemove', '--window', str(window), str(x), str(y), 'click', '1'],
                       env=self.env, check=True, timeout=30)

    def key(self, *keys):
        subprocess.run(['xdotool', 'key', '--delay', '50', *keys], env=self.env, check=True, timeout=30)

    def close(self, window):
        """As the user closes a window: the window manager asks it (WM_DELETE_WINDOW)."""
        subprocess.run(['wmctrl', '-i', '-c', hex(window)], env=self.env, check=True, timeout=30)
