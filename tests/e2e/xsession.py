"""A private X session for end-to-end tests of Lorvane1.

XSession starts a virtual display of its own (scripts/virtual_display.py: Xvfb
and, unless asked otherwise, openbox), starts the real program there, and
drives it only through the X server: xdotool for the mouse and the keyboard,
wmctrl to close, move and activate windows as a window manager's user would,
xprop and xwininfo to look at windows, import to read the screen.

Every process the session starts is stopped by the PID it was started with,
when the session ends and also when the test process itself dies.
"""

import atexit
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts"))

from virtual_display import DEFAULT_HEIGHT, DEFAULT_WIDTH, VirtualDisplay  # noqa: E402

FORM_TITLE = "Form1"
SCREEN_WIDTH, SCREEN_HEIGHT = DEFAULT_WIDTH, DEFAULT_HEIGHT

# Long enough for a sanitizer build on a busy machine; a wait ends as soon as
# what it waits for is there.
WAIT_SECONDS = 20.0
POLL_SECONDS = 0.05

_OPEN_SESSIONS = set()


def placement_problem(frame, work_area, what, slack=1):
    """None when the frame (x, y, width, height) is centred on the work area along
    each side where it fits, within `slack` pixels, and starts at the work area's
    edge where it does not, so that its title bar stays on the screen; else what
    is wrong. Both back ends are held to this one rule."""
    x, y, width, height = frame
    area_x, area_y, area_width, area_height = work_area
    for side, start, length, area_start, area_length in (("left", x, width, area_x, area_width),
                                                          ("top", y, height, area_y, area_height)):
        if length <= area_length:
            off_centre = (2 * start + length - 2 * area_start - area_length) / 2
            if abs(off_centre) > slack:
                return f"{what}: frame {x},{y} {width}x{height} fits but is {off_centre:+} px off centre " \
                       f"along its {side} in the work area {tuple(work_area)}"
        elif start != area_start:
            return f"{what}: frame {x},{y} {width}x{height} does not fit and its {side} edge is not " \
                   f"the work area's {tuple(work_area)}"
    return None


def wait_until(probe, what, timeout=WAIT_SECONDS):
    """Polls probe() until it returns something true and returns that.

    On timeout raises AssertionError naming `what` and the last value seen,
    so a failing test says what it was waiting for.
    """
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}; last seen: {last!r}")
        time.sleep(POLL_SECONDS)


class Program:
    """The program under test, started by an XSession."""

    def __init__(self, popen, log_path):
        self.popen = popen
        self.pid = popen.pid
        self.log_path = log_path

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout=WAIT_SECONDS):
        """Waits for the process to end and returns its exit status."""
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"Lorvane1 (pid {self.pid}) still running after {timeout:.0f} s") from None

    def signal(self, sig):
        if self.running():
            os.kill(self.pid, sig)

    def output(self):
        """What the program wrote on stdout and stderr (sanitizer reports land here)."""
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        """Ends the process if a test left it running."""
        if self.running():
            self.popen.kill()
        try:
            self.popen.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            pass


class XSession:
    """A virtual display private to one test class; use as a context manager.

    `virtual_display` is the VirtualDisplay underneath, e.g. to stop and start
    the window manager; `env` is what programs on the display run in.
    """

    def __init__(self, width=SCREEN_WIDTH, height=SCREEN_HEIGHT, window_manager=True):
        self.virtual_display = VirtualDisplay(width, height, window_manager)
        self.width, self.height = width, height
        self.display = None
        self.env = None
        self._programs = 0

    # ---- the session itself

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        _OPEN_SESSIONS.add(self)
        self.virtual_display.start()
        self.display = self.virtual_display.display
        self.env = dict(self.virtual_display.env)

    def close(self):
        """Stops the processes this session started and removes its folder."""
        self.virtual_display.stop()
        _OPEN_SESSIONS.discard(self)

    def x(self, *args, check=True, timeout=WAIT_SECONDS):
        """Runs an X client on this display and returns its stdout."""
        done = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and done.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    # ---- the program

    def start_program(self, *command):
        """Starts the program (its path, or a launcher and its arguments) on this display."""
        self._programs += 1
        log_name = f"program-{self._programs}.log"
        folder = self.virtual_display.folder
        popen = self.virtual_display.spawn(list(command), log_name, death_signal=signal.SIGKILL,
                                           env=self.env, cwd=folder)
        return Program(popen, os.path.join(folder, log_name))

    # ---- finding windows

    def form_windows(self, only_visible=True):
        """Every window titled "Form1", as a list of (window id, WM_WINDOW_ROLE)."""
        args = ["xdotool", "search"] + (["--onlyvisible"] if only_visible else []) + ["--name", f"^{FORM_TITLE}$"]
        found = []
        for line in self.x(*args, check=False).split():
            window = int(line)
            role = self.role(window)
            if role is not None:
                found.append((window, role))
        return found

    def role(self, window):
        """The window's WM_WINDOW_ROLE, "" when it has none, None when the window is gone."""
        done = subprocess.run(["xprop", "-id", str(window), "WM_WINDOW_ROLE"], env=self.env,
                              capture_output=True, text=True, timeout=WAIT_SECONDS)
        if done.returncode != 0:
            return None
        match = re.search(r'= "(.*)"', done.stdout)
        return match.group(1) if match else ""

    def wait_for_forms(self, *roles, timeout=WAIT_SECONDS):
        """Waits until the visible "Form1" windows are exactly the named forms.

        Returns {role: window id}. Fails if the set never settles there, e.g. when
        a form that should be gone stays, or two windows share a role.
        """
        wanted = sorted(roles)

        def probe():
            seen = self.form_windows()
            return {role: window for window, role in seen} if sorted(r for _, r in seen) == wanted else None

        try:
            return wait_until(probe, f"the visible forms to be {wanted}", timeout)
        except AssertionError:
            seen = sorted(role for _, role in self.form_windows())
            raise AssertionError(f"visible forms are {seen}, expected {wanted}") from None

    def wait_for_form(self, role, timeout=WAIT_SECONDS):
        """Waits until `role` is the one visible form and returns its window id."""
        return self.wait_for_forms(role, timeout=timeout)[role]

    def window_exists(self, window):
        return self.role(window) is not None

    def window_icons(self, window):
        """The window's icons as the window manager gets them: {(width, height): ARGB values by row}."""
        out = self.x("xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c", " $0+",
                     "_NET_WM_ICON", check=False)
        values = [int(v) for v in out.partition(" ")[2].replace(",", " ").split()]
        icons = {}
        while len(values) >= 2:
            width, height = values[0], values[1]
            icons[(width, height)] = values[2:2 + width * height]
            values = values[2 + width * height:]
        return icons

    # ---- geometry

    def client_rect(self, window):
        """(x, y, width, height) of the window's client area in screen pixels."""
        info = self.x("xwininfo", "-id", str(window))

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame that the window manager draws around it."""
        out = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        if not match:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in match.groups())

    def frame_rect(self, window):
        x, y, width, height = self.client_rect(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def work_area(self):
        """The screen's available area, (x, y, width, height), as the window manager reports it."""
        out = self.x("xprop", "-root", "_NET_WORKAREA", check=False)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        if not match:
            return (0, 0, self.width, self.height)
        return tuple(int(v) for v in match.groups())

    def centring_error(self, window):
        """How far (dx, dy) the centre of the window's frame lies from the centre of the available area."""
        fx, fy, fw, fh = self.frame_rect(window)
        ax, ay, aw, ah = self.work_area()
        return ((2 * fx + fw) - (2 * ax + aw)) / 2, ((2 * fy + fh) - (2 * ay + ah)) / 2

    def move_resize(self, window, x, y, width, height):
        """Moves and resizes the window as a user would, through the window manager."""
        self.x("wmctrl", "-i", "-r", hex(window), "-e", f"0,{x},{y},{width},{height}")

    # ---- input

    def activate(self, window):
        """Makes the window the active one with the keyboard focus, as a click on its title would."""

        def focused():
            out = self.x("xdotool", "getwindowfocus", check=False).strip()
            return out.isdigit() and int(out) == window

        if not focused():
            self.x("wmctrl", "-i", "-a", hex(window))
            wait_until(focused, f"window {window:#x} to take the keyboard focus")

    def keys(self, window, *keys):
        """Types the keys (xdotool names, e.g. "Tab", "shift+Tab", "alt+u") into the window."""
        self.activate(window)
        self.press(*keys)

    def press(self, *keys):
        """Types the keys into whichever window has the keyboard focus now."""
        self.x("xdotool", "key", "--delay", "40", *keys)

    def click(self, window, x, y):
        """A left click at (x, y) of the window's client area.

        The button goes down only once the pointer is there and the window is what the
        pointer is over: a window just shown may still lie under the frame of one just closed.
        """
        def pointer_on_target():
            left, top, _, _ = self.client_rect(window)
            at_x, at_y, under = self.pointer()
            if (at_x, at_y) != (left + x, top + y):
                self.x("xdotool", "mousemove", str(left + x), str(top + y))
                return False
            return under == self.top_level(window)

        wait_until(pointer_on_target, f"the pointer to be over window {window:#x} at {x},{y}")
        self.x("xdotool", "click", "1")

    def pointer(self):
        """(x, y, the top-level window under the pointer)."""
        out = self.x("xdotool", "getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WINDOW"])

    def top_level(self, window):
        """The child of the root that holds the window: the window manager's frame around it."""
        while True:
            info = self.x("xwininfo", "-id", str(window), "-tree")
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", info).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", info).group(1), 16)
            if parent == root:
                return window
            window = parent

    def close_window(self, window):
        """Closes the window as a user does: the window manager sends WM_DELETE_WINDOW."""
        self.x("wmctrl", "-i", "-c", hex(window))

    # ---- the screen

    def screen_rgb(self):
        """The whole screen as rows of RGB bytes, the screen's width * 3 bytes a row."""
        done = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                              capture_output=True, timeout=WAIT_SECONDS)
        if done.returncode != 0 or len(done.stdout) != self.width * self.height * 3:
            raise AssertionError(f"screen grab failed: {done.stderr.decode(errors='replace')}")
        return done.stdout

    def save_screenshot(self, path, window="root"):
        """Saves the whole screen, or only the window with this id, as an image file."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.x("import", "-window", str(window), path)


def crop(screen, x, y, width, height):
    """The RGB bytes of a rectangle of a screen_rgb() grab, rows top to bottom."""
    stride = SCREEN_WIDTH * 3
    return b"".join(screen[(y + row) * stride + x * 3:(y + row) * stride + (x + width) * 3] for row in range(height))


def read_bmp_rgb(path):
    """Decodes an uncompressed 24-bit BMP into (width, height, RGB bytes top to bottom)."""
    with open(path, "rb") as bmp:
        data = bmp.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    bits = int.from_bytes(data[28:30], "little")
    compression = int.from_bytes(data[30:34], "little")
    if bits != 24 or compression != 0:
        raise ValueError(f"{path}: {bits} bits a pixel, compression {compression}; want 24 and none")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(abs(height)):
        stored = row if height < 0 else abs(height) - 1 - row  # positive height: bottom row first
        start = offset + stored * stride
        bgr = data[start:start + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return width, abs(height), b"".join(rows)


def main(description):
    """Runs the calling script's unittest cases.

    Usage: script PROGRAM [--logo BMP] [--screenshots DIR] [unittest options].
    The values are left in ARGS for the tests.
    """
    import argparse
    import unittest

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("program", help="the built Lorvane1 executable")
    parser.add_argument("--logo", help="the logo bitmap that every form shows")
    parser.add_argument("--screenshots", help="folder for the screenshots the tests save")
    known, rest = parser.parse_known_args()
    ARGS.update(vars(known))
    # Stopped from outside, the run ends at once (unittest would take a SystemExit for one
    # failed test and go on); the sessions still open are closed on the way out.
    signal.signal(signal.SIGTERM, _interrupt)
    unittest.main(module="__main__", argv=[sys.argv[0]] + rest, verbosity=2)


ARGS = {}


def _interrupt(*_):
    raise KeyboardInterrupt


@atexit.register
def _close_open_sessions():
    for session in list(_OPEN_SESSIONS):
        session.close()
