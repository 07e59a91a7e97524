#!/usr/bin/python3
"""The keyboard on the main form: the focus starts on Command1, Tab runs
Command1, Command3, Command4, Space and Enter press the focused button, and
Alt with a letter does nothing. Which form opens shows which button was pressed."""

import time

from formtest import FormsTestCase
from xsession import main

# Time given to keys that should do nothing to show that they do something.
SETTLE_SECONDS = 0.5

# Keys typed into a freshly started main form, and the form that must open.
CASES = [
    (["space"], "frm1"),
    (["Return"], "frm1"),
    (["KP_Enter"], "frm1"),
    (["Tab", "space"], "frm3"),
    (["Tab", "Tab", "space"], "frm2"),
    (["Tab", "Tab", "Tab", "space"], "frm1"),
    (["Tab", "Tab", "Return"], "frm2"),
    (["shift+Tab", "space"], "frm2"),
    (["shift+Tab", "shift+Tab", "space"], "frm3"),
    (["shift+Tab", "shift+Tab", "shift+Tab", "space"], "frm1"),
    (["Tab", "shift+Tab", "space"], "frm1"),
    # A form is no dialog: Escape neither closes the main form nor presses a button.
    (["Escape", "Tab", "space"], "frm3"),
]

# Alt with the letters and digits of the captions. Followed by Space, a press of Command3 or
# Command4 or a moved focus would open another form than frm1; followed by Tab and Space, a
# press of Command1 or Command4 or a moved focus would open another form than frm3.
ALT_KEYS = ["alt+u", "alt+r", "alt+n", "alt+o", "alt+f", "alt+1", "alt+2", "alt+3"]
ALT_CASES = [
    (ALT_KEYS + ["space"], "frm1"),
    (ALT_KEYS + ["Tab", "space"], "frm3"),
    (["Tab"] + ALT_KEYS + ["space"], "frm3"),
]


class Keyboard(FormsTestCase):

    def check_cases(self, cases):
        for number, (keys, form) in enumerate(cases):
            with self.subTest(keys=" ".join(keys), opens=form):
                if number:
                    self.restart_program()
                self.session.keys(self.main, *keys)
                window = self.session.wait_for_form(form)
                self.close_secondary(window)

    def test_space_and_enter_press_the_focused_button_in_tab_order(self):
        self.check_cases(CASES)

    def test_alt_with_a_letter_presses_nothing_and_moves_no_focus(self):
        self.check_cases(ALT_CASES)

    def test_keys_on_a_secondary_form_do_nothing(self):
        window = self.click_button("Command1")
        self.session.keys(window, "space", "Return", "Tab", "space", "alt+u", "alt+f", "Escape")
        time.sleep(SETTLE_SECONDS)
        self.assertEqual(self.session.form_windows(only_visible=False), [(window, "frm1")],
                         "a key closed frm1 or opened a form")
        self.close_secondary(window)


if __name__ == "__main__":
    main(__doc__)
