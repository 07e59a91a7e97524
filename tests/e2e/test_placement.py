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


# Time given to a window that should stay put to show that it moves on by itself.
SETTLE_SECONDS = 0.5


class PlacementAfterMoves(FormsTestCase):

    def drag(self, window, what, rect):
        """Moves and resizes the window through the window manager; waits until it has both
        moved and taken the new size, and returns where it then stands. Like a user, it drags
        a window that has settled, not one that the program is still placing."""
        time.sleep(SETTLE_SECONDS)
        before = self.session.client_rect(window)
        self.session.move_resize(window, *rect)

        def moved_and_resized():
            now = self.session.client_rect(window)
            return now if now[:2] != before[:2] and now[2:] == rect[2:] else None

        return wait_until(moved_and_resized, f"{what} to move and take the size {rect[2]}x{rect[3]}")

    def test_a_window_the_user_moved_stays_where_the_user_put_it(self):
        # The program centres a window when it shows it, not again when the user moves it.
        self.placement_problem(self.main, MAIN)
        for rect in MOVES.values():
            placed = self.drag(self.main, MAIN, rect)
            time.sleep(SETTLE_SECONDS)
            self.assertEqual(self.session.client_rect(self.main), placed, f"where {MAIN} stands after the move")

    def test_forms_come_back_centred_after_being_moved_and_resized(self):
        for form, rect in MOVES.items():
            with self.subTest(form=form):
                self.drag(self.main, MAIN, rect)
                with self.opened(opener_of(form)) as window:
                    self.assertCentredAtDesignedSize(window, f"{form} opened from a moved {MAIN}")
                    self.drag(window, form, rect)
                self.assertCentredAtDesignedSize(self.main, f"{MAIN} after a moved {form} was closed")

                # The second opening of the same form, after its first window had been moved.
                with self.opened(opener_of(form)) as window:
                    self.assertCentredAtDesignedSize(window, f"{form} opened a second time")


if __name__ == "__main__":
    main(__doc__)
