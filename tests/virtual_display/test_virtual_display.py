"""The virtual display that scripts, tests and benchmarks share
(scripts/virtual_display.py): the screen it gives, its window manager, and
that it stops what it started and nothing else."""

import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts")
sys.path.insert(0, SCRIPTS)

from virtual_display import VirtualDisplay  # noqa: E402

COMMAND_LINE = [sys.executable, os.path.join(SCRIPTS, "virtual_display.py")]
WAIT_SECONDS = 20


def display_answers(display):
    return subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0


def screen_of(display):
    """(width, height, depth) of the display's screen, as xdpyinfo tells them."""
    info = subprocess.run(["xdpyinfo", "-display", display], capture_output=True, text=True, check=True).stdout
    width, height = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", info).groups()
    depth = re.search(r"depth of root window:\s+(\d+) planes", info).group(1)
    return int(width), int(height), int(depth)


def wait_for(probe, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while not probe():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def running(pid):
    """Whether the process runs (a zombie that nobody has waited for does not)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


class ScreenTest(unittest.TestCase):
    def test_the_screen_has_the_asked_size_at_24_bits(self):
        for width, height in ((1280, 1024), (800, 600), (640, 480)):
            with self.subTest(size=f"{width}x{height}"), VirtualDisplay(width, height, window_manager=False) as display:
                self.assertEqual(screen_of(display.display), (width, height, 24))

    def test_displays_started_together_get_their_own_numbers(self):
        with VirtualDisplay(window_manager=False) as first, VirtualDisplay(window_manager=False) as second:
            self.assertNotEqual(first.display, second.display)
            self.assertTrue(display_answers(first.display) and display_answers(second.display))

    def test_programs_run_on_the_display_with_a_private_runtime_folder(self):
        with VirtualDisplay(window_manager=False) as display:
            env = display.env
            self.assertEqual(env["DISPLAY"], display.display)
            self.assertEqual(env["QT_QPA_PLATFORM"], "xcb")
            self.assertNotIn("WAYLAND_DISPLAY", env)
            runtime_dir = env["XDG_RUNTIME_DIR"]
            self.assertNotEqual(runtime_dir, os.environ.get("XDG_RUNTIME_DIR"))
            self.assertEqual(os.stat(runtime_dir).st_mode & 0o777, 0o700)
        self.assertFalse(os.path.exists(runtime_dir), "the runtime folder outlives the display")


class WindowManagerTest(unittest.TestCase):
    def test_a_window_manager_only_when_asked(self):
        for wanted in (True, False):
            with self.subTest(window_manager=wanted), VirtualDisplay(window_manager=wanted) as display:
                self.assertEqual(display.window_manager_running(), wanted)

    def test_the_window_manager_stops_and_starts_again(self):
        with VirtualDisplay() as display:
            display.stop_window_manager()
            self.assertFalse(display.window_manager_running())
            self.assertTrue(display_answers(display.display), "the server went with the window manager")
            display.start_window_manager()
            self.assertTrue(display.window_manager_running())
            with self.assertRaises(RuntimeError):
                display.start_window_manager()


class StopTest(unittest.TestCase):
    def test_stop_ends_what_the_display_started_and_nothing_else(self):
        outsider = subprocess.Popen(["sleep", "60"])
        self.addCleanup(outsider.wait)
        self.addCleanup(outsider.kill)
        display = VirtualDisplay().start()
        program = display.spawn(["sleep", "60"], "program.log")
        name = display.display
        display.stop()
        self.assertFalse(running(program.pid), "a program on the display outlives it")
        self.assertFalse(display_answers(name), "the server outlives the display")
        self.assertFalse(os.path.exists(f"/tmp/.X11-unix/X{name[1:]}"))
        self.assertTrue(running(outsider.pid), "stopping the display ended a process it did not start")


class CommandLineTest(unittest.TestCase):
    def run_command_line(self, *args):
        return subprocess.run(COMMAND_LINE + list(args), capture_output=True, text=True, timeout=WAIT_SECONDS)

    def test_the_command_runs_on_its_display_and_its_status_is_the_exit_status(self):
        done = self.run_command_line("--size", "640x480", "--no-window-manager", "--",
                                     "sh", "-c", 'echo "$DISPLAY"; xdpyinfo | grep dimensions; exit 3')
        self.assertEqual(done.returncode, 3, done.stderr)
        display, dimensions = done.stdout.splitlines()
        self.assertIn("640x480 pixels", dimensions)
        self.assertFalse(display_answers(display), "the display outlives its command")

    def test_a_window_manager_runs_unless_told_otherwise(self):
        for options, managed in (((), True), (("--no-window-manager",), False)):
            with self.subTest(options=options):
                done = self.run_command_line(*options, "--", "xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual("window id" in done.stdout, managed, done.stdout)

    def test_wrong_use_is_refused(self):
        for args, message in ((("--",), "no COMMAND"), (("--size", "big", "--", "true"), "not WIDTHxHEIGHT"),
                              (("--size", "0x480", "--", "true"), "not WIDTHxHEIGHT")):
            with self.subTest(args=args):
                done = self.run_command_line(*args)
                self.assertEqual(done.returncode, 2)
                self.assertIn(message, done.stderr)

    def test_the_display_ends_when_the_script_is_stopped_or_killed(self):
        for sig, status in ((signal.SIGTERM, 128 + signal.SIGTERM), (signal.SIGHUP, 128 + signal.SIGHUP),
                            (signal.SIGKILL, -signal.SIGKILL)):
            with self.subTest(signal=sig.name):
                command = ["sh", "-c", 'echo "$DISPLAY $XDG_RUNTIME_DIR"; exec sleep 60']
                script = subprocess.Popen(COMMAND_LINE + ["--"] + command, stdout=subprocess.PIPE, text=True)
                display, runtime_dir = script.stdout.readline().split()
                # Killed, the script cannot remove its folder.
                self.addCleanup(shutil.rmtree, os.path.dirname(runtime_dir), ignore_errors=True)
                self.assertTrue(display_answers(display))
                script.send_signal(sig)
                self.assertEqual(script.wait(timeout=WAIT_SECONDS), status)
                script.stdout.close()
                wait_for(lambda: not display_answers(display), f"{display} to end after {sig.name}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
