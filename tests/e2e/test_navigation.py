#!/usr/bin/python3
"""Start, the three buttons, the road back and the end of the run, with the mouse."""

from formtest import (BUTTON_SIZE, BUTTONS, MAIN, SECONDARY_FORMS, FormsTestCase, opener_of)
from xsession import main


class StartAndNavigation(FormsTestCase):

    def test_start_shows_the_main_form_alone_centred_at_its_designed_size(self):
        # Not just the only visible form: the only form window at all (frmSlike is never built).
        self.assertEqual(self.session.form_windows(only_visible=False), [(self.main, MAIN)])
        self.assertCentredAtDesignedSize(self.main, MAIN)

    def test_each_button_opens_its_own_form_in_place_of_the_main_form(self):
        for button in ("Command1", "Command4", "Command3"):
            form = BUTTONS[button][2]
            with self.subTest(button=button, form=form):
                main_before = self.main
                with self.opened(button) as window:
                    self.assertGone(main_before, f"{MAIN} after {button} opened {form}")
                    self.assertEqual(self.session.form_windows(only_visible=False), [(window, form)])
                    self.assertCentredAtDesignedSize(window, form)
                self.assertGone(window, f"{form} after it was closed")
                self.assertEqual(self.session.form_windows(only_visible=False), [(self.main, MAIN)])

    def test_main_form_comes_back_centred_with_the_focus_on_command1(self):
        for form in SECONDARY_FORMS:
            with self.subTest(closed=form):
                self.close_secondary(self.click_button(opener_of(form)))
                self.assertCentredAtDesignedSize(self.main, f"{MAIN} after closing {form}")
                # Space presses the focused button: Command1, which opens frm1.
                self.session.keys(self.main, "space")
                self.close_secondary(self.session.wait_for_form("frm1"))

    def test_a_button_answers_anywhere_on_it_and_nowhere_beside_it(self):
        width, height = BUTTON_SIZE
        left, top, _ = BUTTONS["Command1"]
        beside = [
            (200, 60),                      # the logo
            (300, 140),                     # Label1
            (300, 190),                     # Label2
            (left - 1, top + 16),           # just left of Command1
            (left + width, top + 16),       # just right of it
            (left + 100, top - 1),          # just above it
            (left + 100, top + height),     # just below it, between Command1 and Command4
            (left + 100, 433),              # just below Command3
            (300, 600),                     # the empty bottom of the form
        ]
        for x, y in beside:
            self.session.click(self.main, x, y)
        # Events are handled in order: had any click above opened a form, this click would not
        # land on Command4 and frm2 would not be the one form on the screen.
        left4, top4, _ = BUTTONS["Command4"]
        self.session.click(self.main, left4, top4)
        self.close_secondary(self.session.wait_for_form("frm2"))

        # A pixel in from each corner: a style may round the very corner off.
        corners = [("Command1", 1, 1), ("Command4", width - 2, height - 2),
                   ("Command3", width - 2, 1), ("Command1", 1, height - 2)]
        for button, dx, dy in corners:
            with self.subTest(button=button, corner=(dx, dy)):
                left, top, form = BUTTONS[button]
                self.session.click(self.main, left + dx, top + dy)
                self.close_secondary(self.session.wait_for_form(form))

    def test_closing_the_main_form_at_start_ends_the_run_with_status_0(self):
        self.close_main_and_expect_end()

    def test_closing_a_secondary_form_never_ends_the_run_closing_the_main_form_does(self):
        for form in SECONDARY_FORMS:
            self.close_secondary(self.click_button(opener_of(form)))
            self.assertTrue(self.program.running(), f"Lorvane1 ended when {form} was closed")
        self.close_main_and_expect_end()


if __name__ == "__main__":
    main(__doc__)
