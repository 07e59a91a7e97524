#!/usr/bin/python3
"""On a screen smaller than a form, or at a scale that makes the form larger
than the screen, each form is centred along the side where it fits, and where
it does not, its frame starts at the work area's edge: the title bar stays on
the screen, so the user can always move the window."""

from formtest import CLIENT_SIZE, MAIN, FormsTestCase, opener_of
from xsession import main, placement_problem

# Halves of pixels round either way.
CENTRING_SLACK = 1


class KeepsTheTitleBarOnTheScreen:
    """The checks, for a class that also derives from FormsTestCase and names its SCREEN."""

    SCALE = 1

    def placement_on_work_area_problem(self, window, what):
        def check():
            client_width, client_height = self.session.client_rect(window)[2:]
            if (client_width, client_height) != tuple(self.SCALE * side for side in CLIENT_SIZE):
                return f"{what}: client size {client_width}x{client_height}"
            return placement_problem(self.session.frame_rect(window), self.session.work_area(), what,
                                     CENTRING_SLACK * self.SCALE)

        return self.settled_problem(window, check)

    def assertPlacedOnTheWorkArea(self, window, what):
        problem = self.placement_on_work_area_problem(window, what)
        if problem:
            self.fail(problem)

    def test_the_main_form_keeps_its_title_bar_on_the_screen(self):
        self.assertPlacedOnTheWorkArea(self.main, f"{MAIN} at start")


class OnScreensTooSmallForAForm(KeepsTheTitleBarOnTheScreen):

    def test_every_form_keeps_its_title_bar_on_the_screen(self):
        for form in ("frm1", "frm2", "frm3"):
            with self.subTest(form=form):
                with self.opened(opener_of(form)) as window:
                    self.assertPlacedOnTheWorkArea(window, form)
                self.assertPlacedOnTheWorkArea(self.main, f"{MAIN} back from {form}")


class Screen640x480(OnScreensTooSmallForAForm, FormsTestCase):
    SCREEN = (640, 480)


class Screen800x600(OnScreensTooSmallForAForm, FormsTestCase):
    SCREEN = (800, 600)


class Scale2On1280x1024(KeepsTheTitleBarOnTheScreen, FormsTestCase):
    SCALE = 2
    PROGRAM_ENV = {"QT_SCALE_FACTOR": "2"}


if __name__ == "__main__":
    main(__doc__)
