#!/usr/bin/python3
"""Without a display to open (DISPLAY unset, naming no X server, or not a
display name at all) the program says so in one line on standard error and
ends with status 1: no abort, no core dump, no advice to reinstall."""

import os
import subprocess
import unittest

from xsession import ARGS, main

# Long enough for a sanitizer build on a busy machine.
RUN_SECONDS = 20


def unused_display():
    """A display name that no X server on this machine listens at."""
    for number in range(937, 999):
        if not any(os.path.exists(path) for path in (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise unittest.SkipTest("every display number tried is in use")


class NoDisplay(unittest.TestCase):

    def run_with(self, display):
        """Runs the program with DISPLAY set to `display` (None: unset) and nothing else naming a window system."""
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
        if display is not None:
            env["DISPLAY"] = display
        return subprocess.run([ARGS["program"]], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=RUN_SECONDS)

    def assertRefusedWith(self, display, line):
        done = self.run_with(display)
        self.assertEqual(done.returncode, 1, f"exit status; standard error:\n{done.stderr}")
        self.assertEqual(done.stderr.splitlines(), [line])
        self.assertEqual(done.stdout, "")

    def test_display_unset(self):
        self.assertRefusedWith(None, "Lorvane1: no display could be opened: DISPLAY is not set")

    def test_display_where_no_server_answers(self):
        display = unused_display()
        self.assertRefusedWith(display, f'Lorvane1: no display could be opened: no X server answers at "{display}"')

    def test_display_name_that_is_no_display_name(self):
        self.assertRefusedWith("no display here",
                               'Lorvane1: no display could be opened: "no display here" is not a display name')


if __name__ == "__main__":
    main(__doc__)
