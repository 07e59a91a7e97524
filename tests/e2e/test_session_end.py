#!/usr/bin/python3
"""SIGTERM, SIGINT, SIGHUP (the terminal closing) and SIGQUIT end the session:
the program unloads its forms, leaves no window and exits with status 0,
whichever form is on the screen. Under nohup a hang-up leaves it running."""

import signal
import time

from formtest import MAIN, FormsTestCase, opener_of
from xsession import ARGS, main

CASES = [  # the signal, and the secondary form open when it comes (None: the main form alone)
    (signal.SIGTERM, "frm1"),
    (signal.SIGTERM, "frm3"),
    (signal.SIGINT, "frm2"),
    (signal.SIGINT, "frm1"),
    (signal.SIGTERM, None),
    (signal.SIGINT, None),
    (signal.SIGHUP, "frm2"),
    (signal.SIGHUP, None),
    (signal.SIGQUIT, "frm3"),
    (signal.SIGQUIT, None),
]

# Time that a program which ignores a signal is given to show that it does not.
IGNORED_SECONDS = 1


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

    def test_a_hang_up_under_nohup_leaves_the_program_running(self):
        self.program.stop()
        self.program = self.session.start_program("nohup", ARGS["program"])
        self.main = self.session.wait_for_form(MAIN)
        self.program.signal(signal.SIGHUP)
        time.sleep(IGNORED_SECONDS)
        self.assertTrue(self.program.running(), f"ended after SIGHUP under nohup\n{self.program.output()}")
        self.assertEqual(self.session.wait_for_form(MAIN), self.main)
        self.close_main_and_expect_end()


if __name__ == "__main__":
    main(__doc__)
