"""A private virtual X display: Xvfb, and the openbox window manager if asked.

The one way this project starts an X server, for the scripts, the tests and
the benchmarks.

From Python (the tests; put this folder on sys.path):

    from virtual_display import VirtualDisplay

    with VirtualDisplay(width=800, height=600, window_manager=False) as display:
        display.spawn(["some-program"], "program.log")  # runs in display.env
        display.start_window_manager()
        display.stop_window_manager()   # the windows stay; start it again to restart
        display.window_manager_running()

From a shell script, a command runs on a display of its own and the display
ends with it; the exit status is the command's:

    python3 scripts/virtual_display.py [--size WIDTHxHEIGHT] [--no-window-manager] -- COMMAND [ARG...]

What a display gives:
- a display number that Xvfb finds free itself (-displayfd), so displays
  started at the same time never collide;
- a screen of the asked size at 24 bits a pixel (Qt paints an 8-bit screen
  black);
- `env`: this process's environment with DISPLAY set, a private
  XDG_RUNTIME_DIR (Qt wants one; a bare root shell has none), Qt on its X11
  platform, and nothing left that points at another display or session;
- stopping, newest first, exactly the processes it started, by the ids it
  started them with: at stop(), at the end of the with-block, when this
  Python process exits, and (through the kernel) when it dies.
"""

import argparse
import atexit
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEFAULT_WIDTH, DEFAULT_HEIGHT = 1280, 1024

# Long enough for a busy machine; a wait ends as soon as what it waits for is there.
START_SECONDS = 20.0
STOP_SECONDS = 5.0
POLL_SECONDS = 0.05

_PR_SET_PDEATHSIG = 1
_OPEN_DISPLAYS = set()


def die_with_parent(sig):
    """A preexec_fn: the child gets `sig` when the process that started it goes away."""
    libc = ctypes.CDLL(None, use_errno=True)

    def arm():
        libc.prctl(_PR_SET_PDEATHSIG, sig)

    return arm


class VirtualDisplay:
    """Xvfb on a free display number, with openbox unless window_manager is False."""

    def __init__(self, width=DEFAULT_WIDTH, height=DEFAULT_HEIGHT, window_manager=True):
        self.width, self.height = width, height
        self._with_window_manager = window_manager
        self._processes = []
        self._window_manager = None
        self.folder = None  # logs of what runs here, and the runtime folder
        self.display = None  # ":N"
        self.env = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        """Starts the server, and the window manager if one was asked for; returns self."""
        _OPEN_DISPLAYS.add(self)
        try:
            self.folder = tempfile.mkdtemp(prefix="lorvane-display-")
            runtime_dir = os.path.join(self.folder, "runtime")
            os.mkdir(runtime_dir, 0o700)
            self.display = ":" + self._start_server()
            env = dict(os.environ)
            for name in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_QPA_PLATFORM", "XAUTHORITY"):
                env.pop(name, None)
            env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime_dir, QT_QPA_PLATFORM="xcb")
            self.env = env
            if self._with_window_manager:
                self.start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def _start_server(self):
        """Starts Xvfb and returns the display number it found free, once it accepts clients."""
        read_end, write_end = os.pipe()
        try:
            self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                        f"{self.width}x{self.height}x24", "-nolisten", "tcp"],
                       "xvfb.log", env=os.environ, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + START_SECONDS
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise RuntimeError(f"Xvfb reported no display number (see {self.folder}/xvfb.log)")
                chunk = os.read(read_end, 32)
                if not chunk:
                    raise RuntimeError(f"Xvfb ended before reporting a display number: {self._log('xvfb.log')}")
                number += chunk
            return number.decode().strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def stop(self):
        """Stops every process started here, newest first, and removes the display's folder."""
        for popen in reversed(self._processes):
            _end(popen)
        self._processes.clear()
        self._window_manager = None
        _OPEN_DISPLAYS.discard(self)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    # ---- the window manager

    def start_window_manager(self):
        """Starts openbox and waits until it manages the screen."""
        if self._window_manager is not None:
            raise RuntimeError("the window manager runs already")
        self._window_manager = self.spawn(["openbox", "--sm-disable"], "openbox.log")
        self._wait(self.window_manager_running, "openbox to manage the screen")

    def stop_window_manager(self):
        """Stops openbox and waits until the screen has no window manager; the windows stay."""
        if self._window_manager is None:
            raise RuntimeError("no window manager runs")
        _end(self._window_manager)
        self._processes.remove(self._window_manager)
        self._window_manager = None
        self._wait(lambda: not self.window_manager_running(), "the window manager to leave the screen")

    def window_manager_running(self):
        """Whether a window manager manages the screen, by its EWMH check window.

        The root's _NET_SUPPORTING_WM_CHECK outlives the window manager; the check
        window it names, which must name itself, does not.
        """
        check = self._check_window("-root")
        return check is not None and self._check_window("-id", check) == check

    def _check_window(self, *which):
        done = subprocess.run(["xprop", *which, "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                              capture_output=True, text=True, timeout=START_SECONDS)
        words = done.stdout.split()
        return words[-1] if done.returncode == 0 and "window" in words else None

    # ---- processes on the display

    def spawn(self, args, log_name, death_signal=signal.SIGTERM, env=None, **popen_args):
        """Starts a process on this display (in `env`, this display's by default), its stdout
        and stderr going to log_name in the display's folder. stop() ends it if it still runs."""
        with open(os.path.join(self.folder, log_name), "w") as log:
            popen = subprocess.Popen(args, preexec_fn=die_with_parent(death_signal), stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=subprocess.STDOUT,
                                     env=self.env if env is None else env, **popen_args)
        self._processes.append(popen)
        return popen

    def _log(self, name):
        try:
            with open(os.path.join(self.folder, name), errors="replace") as log:
                return log.read().strip()
        except OSError:
            return ""

    def _wait(self, probe, what):
        deadline = time.monotonic() + START_SECONDS
        while not probe():
            if time.monotonic() > deadline:
                raise RuntimeError(f"timed out after {START_SECONDS:.0f} s waiting for {what}")
            time.sleep(POLL_SECONDS)


def _end(popen):
    if popen.poll() is None:
        popen.terminate()
        try:
            popen.wait(timeout=STOP_SECONDS)
        except subprocess.TimeoutExpired:
            popen.kill()
            popen.wait()


@atexit.register
def _stop_open_displays():
    for display in list(_OPEN_DISPLAYS):
        display.stop()


def _size(text):
    try:
        width, height = (int(part) for part in text.split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"'{text}' is not WIDTHxHEIGHT") from None
    if width <= 0 or height <= 0:
        raise argparse.ArgumentTypeError(f"'{text}' is not WIDTHxHEIGHT")
    return width, height


def main(argv):
    parser = argparse.ArgumentParser(
        description="Runs COMMAND on a virtual X display of its own; the display ends with it.",
        usage="%(prog)s [--size WIDTHxHEIGHT] [--no-window-manager] -- COMMAND [ARG...]")
    parser.add_argument("--size", type=_size, default=(DEFAULT_WIDTH, DEFAULT_HEIGHT),
                        help=f"the screen's size in pixels (default {DEFAULT_WIDTH}x{DEFAULT_HEIGHT})")
    parser.add_argument("--no-window-manager", action="store_true", help="run no window manager")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args(argv)
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no COMMAND given")

    # Stopped from outside, the command is stopped and the display with it.
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, lambda number, _: sys.exit(128 + number))
    width, height = options.size
    try:
        with VirtualDisplay(width, height, window_manager=not options.no_window_manager) as display:
            child = subprocess.Popen(command, env=display.env, preexec_fn=die_with_parent(signal.SIGTERM))
            try:
                status = child.wait()
            finally:
                _end(child)
    except (OSError, RuntimeError) as error:
        print(f"virtual_display: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 128 + signal.SIGINT
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
