#!/usr/bin/python3
"""Every form is shown centred at its designed size each time it opens, wherever
the user had moved or resized an earlier window of it."""

import time

from formtest import MAIN, FormsTestCase, opener_of
from xsession import main, wait_until

# Where the user drags each window, and to what size: smaller, larger and partly off the
# screen, and moved only. Each shrunken size still shows the three buttons.
MOVES = {
    "frm1": (0, 0, 500, 450),
    "frm2": (700, 420, 900, 800),
    "frm3": (40, 500, 613, 629),
}


class PlacementAfterMoves(FormsTestCase):

    def drag(self, window, what, rect):
        """Moves and resizes the window through the window manager and waits until it has moved."""
        before = self.session.client_rect(window)
        self.session.move_resize(window, *rect)
        wait_until(lambda: self.session.client_rect(window) != before, f"{what} to move")

    def test_a_window_the_user_moved_stays_where_the_user_put_it(self):
        # The program centres a window when it shows it, not again when the user moves it.
        for rect in MOVES.values():
            self.drag(self.main, MAIN, rect)
            placed = self.session.client_rect(self.main)
            time.sleep(0.5)
            self.assertEqual(self.session.client_rect(self.main), placed)
            self.assertEqual(placed[2:], rect[2:], "size the user gave the window")

    def test_forms_come_back_centred_after_being_moved_and_resized(self):
        for form, rect in MOVES.items():
            with self.subTest(form=form):
                self.drag(self.main, MAIN, rect)
                window = self.click_button(opener_of(form))
                self.assertCentredAtDesignedSize(window, f"{form} opened from a moved {MAIN}")

                self.drag(window, form, rect)
                self.close_secondary(window)
                self.assertCentredAtDesignedSize(self.main, f"{MAIN} after a moved {form} was closed")

                # The second opening of the same form, after its first window had been moved.
                window = self.click_button(opener_of(form))
                self.assertCentredAtDesignedSize(window, f"{form} opened a second time")
                self.close_secondary(window)


if __name__ == "__main__":
    main(__doc__)
