"""Lorvane1.exe and the Win32 back end under Wine where the forms do not show it
yet, on a screen of 640 by 480 pixels, smaller than a form:
- each form keeps its title bar on the screen, centred along the side where it fits;
- a label's text stays on one line, cut at the label's edge, as on Qt;
- a window shows the icon group its form names, and no icon for a number that
  names no group, as on Qt;
- the report of a run-time error stands wholly in its box, each line on one line
  of it (screenshots report-refused.png and report-broken.png stay in OUT_DIR).

usage: e2e_wine_edges.py EXE PROBE OUT_DIR"""

import os
import subprocess
import sys
import unittest

from desktop_session import WineSession
from xsession import placement_problem, wait_until

SCREEN = (640, 480)
BUTTONS = {'frm1': (160 + 148, 272 + 16), 'frm2': (160 + 148, 336 + 16), 'frm3': (160 + 148, 400 + 16)}
PLACEMENT_SECONDS = 5
RUN_SECONDS = 60
EXE, PROBE, OUT = None, None, None


class Edges(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.session = WineSession(os.path.join(OUT, 'session'), *SCREEN).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def probe(self, *args):
        """Runs the probe to its end and returns what it printed, {name: [numbers]}."""
        done = subprocess.run(['wine', PROBE, *args], env=self.session.env, capture_output=True, text=True,
                              timeout=RUN_SECONDS)
        self.assertEqual(done.returncode, 0, f'probe {args}: {done.stderr}')
        return parse(done.stdout)

    # ---- the forms on a small screen

    def only_form(self, unlike=None):
        def one():
            windows = [window for window, _ in self.session.form_windows()]
            return windows[0] if len(windows) == 1 and windows[0] != unlike else None
        return wait_until(one, 'one form on the screen')

    def placement_problem(self, window, what):
        return placement_problem(self.session.frame_rect(window), self.session.work_area(), what)

    def assertTitleBarOnTheScreen(self, window, what):
        try:
            wait_until(lambda: self.placement_problem(window, what) is None, f'{what} to be placed',
                       timeout=PLACEMENT_SECONDS)
        except AssertionError:
            self.fail(self.placement_problem(window, what))

    def test_every_form_keeps_its_title_bar_on_a_small_screen(self):
        program = self.session.start_program(EXE)
        try:
            main = self.only_form()
            self.assertTitleBarOnTheScreen(main, 'FGlavni at start')
            for form, (x, y) in BUTTONS.items():
                with self.subTest(form=form):
                    self.session.click(main, x, y)
                    secondary = self.only_form(unlike=main)
                    self.assertTitleBarOnTheScreen(secondary, form)
                    self.session.close_window(secondary)
                    main = self.only_form(unlike=secondary)
                    self.assertTitleBarOnTheScreen(main, f'FGlavni back from {form}')
            self.session.close_window(main)
            self.assertEqual(program.wait(), 0)
        finally:
            program.stop()

    # With no window manager Wine draws the frame itself, so the window that the
    # back end placed is the one on the screen, frame and all.
    def test_the_back_end_places_a_window_too_tall_for_the_work_area_at_its_top(self):
        self.session.virtual_display.stop_window_manager()
        try:
            seen = self.probe('place')
        finally:
            self.session.virtual_display.start_window_manager()
        self.assertIsNone(placement_problem(seen['window'], seen['work-area'], 'the window as Windows has it'))

    # ---- where the back ends agree

    def test_a_label_keeps_its_text_on_one_line(self):
        seen = self.probe('label')
        self.assertGreater(seen['inked-rows'][0], 0, 'the label drew nothing')
        self.assertLessEqual(seen['inked-rows'][0], seen['line-height'][0],
                             f'a text far longer than its label takes more than one line: {seen}')

    def test_a_window_shows_the_icon_group_its_form_names(self):
        for group, shown in (('1', 1), ('0', 0), ('2', 0)):
            with self.subTest(group=group):
                seen = self.probe('icon', group)
                self.assertEqual((seen['big-icon'][0], seen['small-icon'][0]), (shown, shown))

    # ---- the report of a run-time error

    def test_the_report_stands_wholly_in_its_box(self):
        for case in ('refused', 'broken'):
            with self.subTest(case=case):
                seen = self.report(case)
                box_x, box_y, box_width, box_height = seen['box']
                area_x, area_y, area_width, area_height = seen['work-area']
                self.assertTrue(area_x <= box_x and area_y <= box_y and box_x + box_width <= area_x + area_width
                                and box_y + box_height <= area_y + area_height, f'the box is off the screen: {seen}')
                given_width, given_height = seen['text-given']
                self.assertLessEqual(seen['widest-line'][0], given_width, f'a line is wider than the box: {seen}')
                self.assertLessEqual(seen['text-needs'][1], given_height, f'the text is cut at the bottom: {seen}')

    def report(self, case):
        """Shows the report, keeps a screenshot of it, dismisses it as a user would, returns the probe's figures."""
        with open(os.path.join(OUT, f'probe-{case}.log'), 'w+') as log:
            process = subprocess.Popen(['wine', PROBE, 'report', case], env=self.session.env, stdout=log,
                                       stderr=subprocess.STDOUT)
            try:
                box = wait_until(lambda: self.session.x('xdotool', 'search', '--onlyvisible', '--name',
                                                        '^Lorvane1$', check=False).split(), 'the report box')[0]
                wait_until(lambda: 'widest-line' in read(log), 'the probe to measure the box')
                self.session.save_screenshot(os.path.join(OUT, f'report-{case}.png'), box)
                self.session.close_window(int(box))
                self.assertEqual(process.wait(timeout=RUN_SECONDS), 0, read(log))
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
            return parse(read(log))


def read(log):
    log.flush()
    log.seek(0)
    return log.read()


def parse(text):
    values = {}
    for line in text.replace('\r', '').splitlines():
        name, *numbers = line.split()
        if numbers and all(n.lstrip('-').isdigit() for n in numbers):
            values[name] = [int(n) for n in numbers]
    return values


def main():
    global EXE, PROBE, OUT
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    EXE, PROBE, OUT = (os.path.abspath(path) for path in sys.argv[1:4])
    for path in (EXE, PROBE):
        if not os.path.isfile(path):
            sys.exit(f'{path} is missing: build it first with cmake --preset mingw && cmake --build --preset mingw')
    os.makedirs(OUT, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)


if __name__ == '__main__':
    main()
