"""What every end-to-end test of Lorvane1 shares: the forms' layout as the user
sees it, and a test case that gives each class its own X session and each test
its own run of the program, with the main form already on the screen."""

import unittest

from xsession import ARGS, XSession, wait_until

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
WELCOME = "Dobrodosli u nas genijalni program!"

# Openbox places what the program asks for; a pixel or two of rounding is not a fault.
CENTRING_SLACK = 3
PLACEMENT_SECONDS = 3


def button_centre(name):
    left, top, _ = BUTTONS[name]
    return left + BUTTON_SIZE[0] // 2, top + BUTTON_SIZE[1] // 2


def opener_of(form):
    return next(name for name, (_, _, target) in BUTTONS.items() if target == form)


class FormsTestCase(unittest.TestCase):
    """One X session per class; one run of the program per test, started in setUp."""

    @classmethod
    def setUpClass(cls):
        cls.session = XSession().__enter__()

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

    def assertCentredAtDesignedSize(self, window, what):
        # The window manager may place the frame a moment after the window is mapped.
        def placed():
            dx, dy = self.session.centring_error(window)
            size = tuple(self.session.client_rect(window)[2:])
            return size == CLIENT_SIZE and max(abs(dx), abs(dy)) <= CENTRING_SLACK
        try:
            wait_until(placed, f"{what} to be centred", timeout=PLACEMENT_SECONDS)
        except AssertionError:
            pass  # the checks below say what is wrong
        _, _, width, height = self.session.client_rect(window)
        self.assertEqual((width, height), CLIENT_SIZE, f"client size of {what}")
        dx, dy = self.session.centring_error(window)
        self.assertLessEqual(abs(dx), CENTRING_SLACK, f"{what}: frame centre {dx:+} px across from the screen's")
        self.assertLessEqual(abs(dy), CENTRING_SLACK, f"{what}: frame centre {dy:+} px down from the screen's")

    def assertGone(self, window, what):
        self.assertFalse(self.session.window_exists(window), f"the X window of {what} still exists")
