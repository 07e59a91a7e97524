#!/usr/bin/python3
"""Many round trips from the main form to the secondary forms and back leave
the program as it was at start: one form window on the server, and answering."""

from formtest import MAIN, FormsTestCase
from xsession import main

ROUND_TRIPS = 50
BUTTON_CYCLE = ("Command1", "Command4", "Command3")


class RoundTrips(FormsTestCase):

    def window_count(self):
        """Every window on the server: a window that is hidden instead of destroyed shows up here."""
        return len(self.session.x("xwininfo", "-root", "-tree").splitlines())

    def test_fifty_round_trips_over_the_three_buttons(self):
        windows_at_start = None
        for trip in range(ROUND_TRIPS):
            button = BUTTON_CYCLE[trip % len(BUTTON_CYCLE)]
            with self.subTest(trip=trip + 1, button=button):
                self.close_secondary(self.click_button(button))
                # Mapped or not, the main form's window is the only form window there is.
                self.assertEqual(self.session.form_windows(only_visible=False), [(self.main, MAIN)])
                if windows_at_start is None:
                    windows_at_start = self.window_count()
        self.assertEqual(self.window_count(), windows_at_start, "windows on the server after the last trip")
        self.assertCentredAtDesignedSize(self.main, f"{MAIN} after {ROUND_TRIPS} round trips")
        self.session.keys(self.main, "space")
        self.close_secondary(self.session.wait_for_form("frm1"))
        self.close_main_and_expect_end()


if __name__ == "__main__":
    main(__doc__)
