#!/usr/bin/python3
"""Many round trips from the main form to the secondary forms and back: every
showing is centred at the designed size, and the program stays as it was at
start, one form window on the server, answering to keys and closing."""

from formtest import BUTTONS, MAIN, FormsTestCase
from xsession import main

ROUND_TRIPS = 50
BUTTON_CYCLE = ("Command1", "Command4", "Command3")
ENOUGH_MISPLACED = 3


class RoundTrips(FormsTestCase):

    def window_count(self):
        """Every window on the server: a window that is hidden instead of destroyed shows up here."""
        return len(self.session.x("xwininfo", "-root", "-tree").splitlines())

    def test_fifty_round_trips_over_the_three_buttons(self):
        windows_at_start = None
        misplaced = []
        for trip in range(1, ROUND_TRIPS + 1):
            button = BUTTON_CYCLE[(trip - 1) % len(BUTTON_CYCLE)]
            form = BUTTONS[button][2]
            # Past a few misplaced showings the fault is plain; waiting on every one would only take time.
            check_placement = len([problem for problem in misplaced if problem]) < ENOUGH_MISPLACED
            window = self.click_button(button)
            if check_placement:
                misplaced.append(self.placement_problem(window, f"{form} on trip {trip}"))
            self.close_secondary(window)
            if check_placement:
                misplaced.append(self.placement_problem(self.main, f"{MAIN} back from {form} on trip {trip}"))
            # Mapped or not, the main form's window is the only form window there is.
            self.assertEqual(self.session.form_windows(only_visible=False), [(self.main, MAIN)], f"trip {trip}")
            if windows_at_start is None:
                windows_at_start = self.window_count()
        self.assertEqual(self.window_count(), windows_at_start, "windows on the server after the last trip")
        self.session.keys(self.main, "space")
        self.close_secondary(self.session.wait_for_form("frm1"))
        self.close_main_and_expect_end()
        misplaced = [problem for problem in misplaced if problem]
        self.assertEqual(misplaced, [], "showings not centred")


if __name__ == "__main__":
    main(__doc__)
