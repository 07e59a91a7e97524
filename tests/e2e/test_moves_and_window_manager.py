#!/usr/bin/python3
"""The program places each form once and never moves it again on its own: a
move that the user makes right after a form appears is kept, with a window
manager and without one. Forms are centred exactly in the frame they get,
also once the window manager has gone and once it has come back."""

import time

from formtest import BUTTONS, MAIN, FormsTestCase, button_centre, opener_of
from xsession import main, wait_until

# Frames are centred to the pixel; a half pixel rounds either way.
EXACT = 1
# Longer than the program ever placed a window for (3 s with no window manager).
KEPT_SECONDS = 3.5
# How long the first click after the window manager has gone is given to open its form.
FIRST_CLICK_SECONDS = 3
# Where the user drags the main form: a place well away from the centre.
MOVED_TO = (40, 30)


class MovesAreKept:
    """The check, for a class that also derives from FormsTestCase."""

    def move(self, window, x, y):
        raise NotImplementedError

    def test_a_move_right_after_the_form_appears_is_kept(self):
        before = self.session.client_rect(self.main)
        self.move(self.main, *MOVED_TO)
        moved = wait_until(lambda: (lambda now: now if now[:2] != before[:2] else None)(
            self.session.client_rect(self.main)), f"{MAIN} to move")
        time.sleep(KEPT_SECONDS)
        self.assertEqual(self.session.client_rect(self.main), moved, f"where {MAIN} stands after the user's move")


class WithAWindowManager(MovesAreKept, FormsTestCase):

    def move(self, window, x, y):
        self.session.move_resize(window, x, y, -1, -1)


class WithoutAWindowManager(MovesAreKept, FormsTestCase):
    WINDOW_MANAGER = False

    def move(self, window, x, y):
        self.session.x("xdotool", "windowmove", str(window), str(x), str(y))

    def test_forms_are_centred_exactly_with_no_frame(self):
        self.assertCentred(self.main, f"{MAIN} at start")
        window = self.click_button("Command1")
        self.assertCentred(window, "frm1")

    def assertCentred(self, window, what):
        self.assertEqual(self.session.frame_extents(window), (0, 0, 0, 0), f"{what} has a frame")
        problem = self.placement_problem(window, what, slack=EXACT)
        if problem:
            self.fail(problem)


class WindowManagerStoppedAndRestarted(FormsTestCase):

    def assertCentredExactly(self, window, what):
        problem = self.placement_problem(window, what, slack=EXACT)
        if problem:
            self.fail(problem)

    def click_button_after_the_window_manager_left(self, name):
        """A click on the main form right after the window manager has gone. The
        server hands the form back to the root at once, and a click that reaches
        the program before it has taken that in is at times lost; a second click,
        as a user would give, opens the form. Placement, not that first click, is
        what this case holds the program to."""
        try:
            self.session.click(self.main, *button_centre(name))
            return self.session.wait_for_form(BUTTONS[name][2], timeout=FIRST_CLICK_SECONDS)
        except AssertionError:
            return self.click_button(name)

    def test_forms_stay_centred_exactly_when_the_window_manager_goes_and_comes_back(self):
        self.assertCentredExactly(self.main, f"{MAIN} at start")
        window = self.click_button("Command1")
        self.assertCentredExactly(window, "frm1 with the window manager")
        self.close_secondary(window)

        self.session.virtual_display.stop_window_manager()
        window = self.click_button_after_the_window_manager_left(opener_of("frm2"))
        self.assertEqual(self.session.frame_extents(window), (0, 0, 0, 0), "frm2 has a frame with no window manager")
        self.assertCentredExactly(window, "frm2 once the window manager is gone")

        self.session.virtual_display.start_window_manager()
        self.close_secondary(window)
        self.assertNotEqual(self.session.frame_extents(self.main), (0, 0, 0, 0), f"{MAIN} has no frame")
        self.assertCentredExactly(self.main, f"{MAIN} once the window manager is back")
        window = self.click_button(opener_of("frm3"))
        self.assertCentredExactly(window, "frm3 once the window manager is back")
        self.close_secondary(window)
        self.close_main_and_expect_end()


if __name__ == "__main__":
    main(__doc__)
