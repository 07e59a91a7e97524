"""What every end-to-end test of Lorvane1 shares: the forms' layout as the user
sees it, and a test case that gives each class its own X session and each test
its own run of the program, with the main form already on the screen."""

import contextlib
import time
import unittest

from xsession import ARGS, SCREEN_HEIGHT, SCREEN_WIDTH, XSession

MAIN = "FGlavni"
SECONDARY_FORMS = ("frm1", "frm2", "frm3")

# Sizes and places in pixels from the top left of a form's client area.
CLIENT_SIZE = (613, 629)
LOGO = (8, 0, 383, 124)
LABEL1 = (16, 128, 577, 25)
LABEL2 = (8, 168, 593, 49)
BUTTON_SIZE = (297, 33)
BUTTONS = {  # name: (left, top, the form it opens)
    "Command1": (160, 272, "frm1"),
    "Command4": (160, 336, "frm2"),
    "Command3": (160, 400, "frm3"),
}

# Openbox places what the program asks for; a pixel or two of rounding is not a fault.
CENTRING_SLACK = 3
PLACEMENT_SECONDS = 5
STILL_SECONDS = 1


def button_centre(name):
    left, top, _ = BUTTONS[name]
    return left + BUTTON_SIZE[0] // 2, top + BUTTON_SIZE[1] // 2


def opener_of(form):
    return next(name for name, (_, _, target) in BUTTONS.items() if target == form)


class FormsTestCase(unittest.TestCase):
    """One X session per class; one run of the program per test, started in setUp.

    A class may ask for another screen, no window manager, or more in the
    program's environment (such as a Qt scale factor)."""

    SCREEN = (SCREEN_WIDTH, SCREEN_HEIGHT)
    WINDOW_MANAGER = True
    PROGRAM_ENV = {}

    @classmethod
    def setUpClass(cls):
        cls.session = XSession(*cls.SCREEN, window_manager=cls.WINDOW_MANAGER).__enter__()
        cls.session.env.update(cls.PROGRAM_ENV)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.program = None
        self.addCleanup(self._stop_program)
        self.restart_program()

    def restart_program(self):
        """Ends the program if it runs and starts it anew; the main form must come up alone."""
        if self.program:
            self.program.stop()
        self.program = self.session.start_program(ARGS["program"])
        self.main = self.session.wait_for_form(MAIN)

    def _stop_program(self):
        if not self.program:
            return
        self.program.stop()
        outcome = getattr(self, "_outcome", None)
        failed = outcome is not None and not getattr(outcome, "success", True)
        output = self.program.output().strip()
        if failed and output:
            print(f"\n--- output of Lorvane1 in {self.id()} ---\n{output}\n---")

    # ---- moves of the user

    def click_button(self, name):
        """Clicks a button of the main form and returns the window of the form it opened."""
        self.session.click(self.main, *button_centre(name))
        return self.session.wait_for_form(BUTTONS[name][2])

    @contextlib.contextmanager
    def opened(self, button):
        """Opens a secondary form with a click on the button and closes it again afterwards,
        also when a check on it failed, so the next case starts from the main form."""
        window = self.click_button(button)
        try:
            yield window
        finally:
            self.close_secondary(window)

    def close_secondary(self, window):
        """Closes a secondary form; the main form must come back alone. Returns its window."""
        self.session.close_window(window)
        self.main = self.session.wait_for_form(MAIN)
        return self.main

    def close_main_and_expect_end(self):
        self.session.close_window(self.main)
        status = self.program.wait()
        self.assertEqual(status, 0, f"exit status of Lorvane1\n{self.program.output()}")
        self.assertEqual(self.session.form_windows(only_visible=False), [], "windows left after the end")

    # ---- checks

    def placement_problem(self, window, what, slack=CENTRING_SLACK):
        """None when the window is centred at its designed size, else what is wrong with it."""
        def check():
            _, _, width, height = self.session.client_rect(window)
            if (width, height) != CLIENT_SIZE:
                return f"{what}: client size {width}x{height}"
            dx, dy = self.session.centring_error(window)
            if max(abs(dx), abs(dy)) > slack:
                return f"{what}: frame centre {dx:+} px across and {dy:+} px down from the screen's, frame at " \
                       f"{self.session.frame_rect(window)}"
            return None

        return self.settled_problem(window, check)

    def settled_problem(self, window, check):
        """What check() finds wrong with the window once it is placed: None as soon as nothing is,
        else what is wrong once the window has stood still for a while, or time is up."""
        # The window manager may place the frame a moment after the window is mapped.
        deadline = time.monotonic() + PLACEMENT_SECONDS
        rect, still_since = None, time.monotonic()
        while True:
            problem = check()
            now = time.monotonic()
            if problem is None or now > deadline or now - still_since > STILL_SECONDS:
                return problem
            current = self.session.frame_rect(window)
            if current != rect:
                rect, still_since = current, now
            time.sleep(0.05)

    def assertCentredAtDesignedSize(self, window, what):
        problem = self.placement_problem(window, what)
        if problem:
            self.fail(problem)

    def assertGone(self, window, what):
        self.assertFalse(self.session.window_exists(window), f"the X window of {what} still exists")
