"""The failure path of Lorvane1.exe on Wine, end to end, on test builds of the
program whose Win32 back end refuses a window. When the window of the form that
the first press of a button opens is refused, the report box titled "Lorvane1"
comes up while the main form stays on the screen and answers no input; after OK
every window is gone and the run's status is 1. When the main form's window is
refused at the start, the same box comes up with no form at all, and the run
ends the same way. Screenshots of the boxes stay in OUT_DIR.

usage: e2e_wine_failure.py FAULT_AT_PRESS_EXE FAULT_AT_START_EXE OUT_DIR"""

import os
import sys
import time

from desktop_session import run_in_wine_session
from screen_images import differing_pixels
from xsession import wait_until

REPORT_TITLE = 'Lorvane1'
EXIT_AFTER_ERROR = 1
# Client positions of two buttons of the main form, a few pixels inside them. The report box
# stands in the screen's centre over Command4; Command3, the lowest, stays in sight.
COMMAND1 = (170, 280)
COMMAND3 = (170, 408)
COMMAND3_BUTTON = (160, 400, 297, 33)
# How long a form that takes input would need to answer a click: a window appears about
# a second after it is asked for on Wine.
ANSWER_SECONDS = 3


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def report_boxes(session):
    return [int(w) for w in session.x('xdotool', 'search', '--onlyvisible', '--name', f'^{REPORT_TITLE}$',
                                      check=False).split()]


def wait_for_report(session, what):
    boxes = wait_until(lambda: report_boxes(session), f'the report box after {what}')
    check(len(boxes) == 1, f'{len(boxes)} report boxes after {what}')
    return boxes[0]


def dismiss_and_check_the_end(session, program, box, what):
    session.keys(box, 'Return')  # OK is the box's one button, and it has the focus
    status = wait_until(lambda: not program.running() and [program.popen.returncode],
                        f'the program to end after OK on the report of {what}')
    check(status == [EXIT_AFTER_ERROR], f'after {what} the run ended with status {status[0]}, not 1')
    check(session.form_windows(only_visible=False) == [], f'a form window is left after {what}')
    check(report_boxes(session) == [], f'the report box is left after {what}')


def failure_at_press(session, exe, out_dir):
    program = session.start_program(exe)
    main = session.wait_for_form('')
    session.click(main, *COMMAND1)
    box = wait_for_report(session, 'the refused window of the form that Command1 opens')
    session.save_screenshot(os.path.join(out_dir, 'report-at-press.png'))
    check([w for w, _ in session.form_windows()] == [main], 'the main form is not alone on the screen under the report')

    # The forms answer no input while the report is up: a press of another button neither takes
    # the focus to it nor opens anything.
    before = os.path.join(out_dir, 'main-under-report.png')
    after = os.path.join(out_dir, 'main-after-press-under-report.png')
    session.save_screenshot(before, main)
    session.click(main, *COMMAND3)
    time.sleep(ANSWER_SECONDS)
    session.save_screenshot(after, main)
    check(differing_pixels(before, after, COMMAND3_BUTTON) == 0, 'Command3 answered a press under the report')
    check([w for w, _ in session.form_windows()] == [main], 'a press on the main form was answered under the report')
    check(report_boxes(session) == [box], 'the report box went away without its OK')
    check(program.running(), 'the run ended before the report was dismissed')
    dismiss_and_check_the_end(session, program, box, 'a refused window at the press of a button')


def failure_at_start(session, exe, out_dir):
    program = session.start_program(exe)
    box = wait_for_report(session, "the refused window of the main form at the start")
    session.save_screenshot(os.path.join(out_dir, 'report-at-start.png'))
    check(session.form_windows(only_visible=False) == [], 'a form window stands under the report of the start')
    dismiss_and_check_the_end(session, program, box, 'a refused window at the start')


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    at_press, at_start, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    for exe in (at_press, at_start):
        if not os.path.isfile(exe):
            sys.exit(f'{exe} is missing: build the tree that cross-builds it first (cmake --build)')
    os.makedirs(out_dir, exist_ok=True)

    def both(session):
        failure_at_press(session, at_press, out_dir)
        failure_at_start(session, at_start, out_dir)

    return run_in_wine_session(out_dir, both)


if __name__ == '__main__':
    sys.exit(main())
