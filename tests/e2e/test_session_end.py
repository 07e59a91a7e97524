#!/usr/bin/python3
"""SIGTERM and SIGINT end the session: the program unloads its forms, leaves no
window and exits with status 0, whichever form is on the screen."""

import signal

from formtest import FormsTestCase, opener_of
from xsession import main

CASES = [  # the signal, and the secondary form open when it comes (None: the main form alone)
    (signal.SIGTERM, "frm1"),
    (signal.SIGTERM, "frm3"),
    (signal.SIGINT, "frm2"),
    (signal.SIGINT, "frm1"),
    (signal.SIGTERM, None),
    (signal.SIGINT, None),
]


class SessionEnd(FormsTestCase):

    def test_a_signal_ends_the_run_with_status_0_and_no_window(self):
        for number, (sig, form) in enumerate(CASES):
            with self.subTest(signal=sig.name, open=form or "FGlavni"):
                if number:
                    self.restart_program()
                if form:
                    self.click_button(opener_of(form))
                self.program.signal(sig)
                status = self.program.wait()
                self.assertEqual(status, 0, f"exit status after {sig.name}\n{self.program.output()}")
                self.assertEqual(self.session.form_windows(only_visible=False), [], "windows left")


if __name__ == "__main__":
    main(__doc__)
