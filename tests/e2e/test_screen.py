#!/usr/bin/python3
"""What the forms look like on the X server: the logo pixel for pixel, the
welcome line on one line in its large bold font, nothing drawn outside the
controls, and secondary forms that cannot be told apart. Saves a screenshot of
each form as shown."""

import os

from formtest import (BUTTON_SIZE, BUTTONS, CLIENT_SIZE, LABEL1, LABEL2, LOGO, MAIN, SECONDARY_FORMS,
                      FormsTestCase, opener_of)
from xsession import ARGS, SCREEN_HEIGHT, SCREEN_WIDTH, crop, main, read_bmp_rgb, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LOGO = os.path.join(HERE, "..", "..", "resources", "logo.bmp")

# "Dobrodosli u nas genijalni program!" is 549 px wide in Liberation Sans Bold 32 px (Arial 24 pt
# bold at 96 dpi); glyph bearings move the inked columns by a few pixels either way. A smaller
# font, a wrapped line or another font entirely lands outside.
WELCOME_INK_WIDTH = range(535, 566)
# One line of that font; two lines would fill the label's 49 px.
WELCOME_INK_MAX_HEIGHT = 40

PAINT_SECONDS = 5


class Picture:
    """RGB pixels of a rectangle, rows top to bottom."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return self.data[at:at + 3]

    def part(self, x, y, width, height):
        stride = self.width * 3
        return b"".join(self.data[(y + row) * stride + x * 3:(y + row) * stride + (x + width) * 3]
                        for row in range(height))

    def differing_pixels(self, x, y, other):
        """How many pixels of `other` differ from this picture's pixels at (x, y)."""
        mine = self.part(x, y, other.width, other.height)
        return sum(1 for i in range(0, len(mine), 3) if mine[i:i + 3] != other.data[i:i + 3])

    def ink(self, rect, background):
        """The bounding box (left, top, right, bottom) of the pixels in rect that are not background."""
        x0, y0, width, height = rect
        xs, ys = [], []
        for y in range(y0, y0 + height):
            for x in range(x0, x0 + width):
                if self.pixel(x, y) != background:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def inside(x, y, rects):
    return any(left <= x < left + width and top <= y < top + height for left, top, width, height in rects)


class WhatTheScreenShows(FormsTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        width, height, data = read_bmp_rgb(ARGS.get("logo") or DEFAULT_LOGO)
        cls.logo = Picture(width, height, data)

    def client_picture(self, window):
        x, y, width, height = self.session.client_rect(window)
        if x < 0 or y < 0 or x + width > SCREEN_WIDTH or y + height > SCREEN_HEIGHT:
            self.fail(f"client area {width}x{height} at {x},{y} is not wholly on the screen")
        return Picture(width, height, crop(self.session.screen_rgb(), x, y, width, height))

    def painted(self, window, what):
        """The window's client area once the logo is on the screen and the picture holds still."""
        self.session.x("xdotool", "mousemove", "0", "0")  # no button drawn as hovered
        self.client_picture(window)  # a window not wholly on the screen fails here, once

        def steady():
            first = self.client_picture(window)
            if first.differing_pixels(LOGO[0], LOGO[1], self.logo):
                return None
            second = self.client_picture(window)
            return second if second.data == first.data else None

        try:
            return wait_until(steady, f"{what} to be painted", timeout=PAINT_SECONDS)
        except AssertionError:
            return self.client_picture(window)  # the checks say what is wrong with it

    def save_screenshot(self, form):
        folder = ARGS.get("screenshots")
        if folder:
            self.session.save_screenshot(os.path.join(folder, f"e2e-{form}.png"))

    def look_at(self, window, form):
        """Saves a screenshot of the form on the screen and returns its painted client area."""
        picture = self.painted(window, form)
        self.save_screenshot(form)
        return picture

    def assertDrawnOnlyInside(self, picture, controls, what):
        self.assertEqual((picture.width, picture.height), CLIENT_SIZE, f"client size of {what}")
        background = picture.pixel(CLIENT_SIZE[0] - 1, CLIENT_SIZE[1] - 1)
        stray = [(x, y) for y in range(picture.height) for x in range(picture.width)
                 if not inside(x, y, controls) and picture.pixel(x, y) != background]
        self.assertEqual(stray[:10], [], f"{what}: {len(stray)} pixels drawn outside every control")
        return background

    def assertWelcomeLine(self, picture, background, what):
        ink = picture.ink(LABEL2, background)
        self.assertIsNotNone(ink, f"{what}: nothing drawn in Label2")
        left, top, right, bottom = ink
        self.assertIn(right - left + 1, WELCOME_INK_WIDTH, f"{what}: width of the welcome line, ink at {ink}")
        self.assertLessEqual(bottom - top + 1, WELCOME_INK_MAX_HEIGHT, f"{what}: height of the welcome line")
        self.assertIsNotNone(picture.ink(LABEL1, background), f"{what}: nothing drawn in Label1")

    def test_every_form_shows_the_logo_pixel_for_pixel(self):
        def check(window, form):
            picture = self.look_at(window, form)
            self.assertEqual(picture.differing_pixels(LOGO[0], LOGO[1], self.logo), 0,
                             f"pixels of {form}'s logo at {LOGO[:2]} that differ from the bitmap")

        check(self.main, MAIN)
        for form in SECONDARY_FORMS:
            with self.subTest(form=form), self.opened(opener_of(form)) as window:
                check(window, form)

    def test_main_form_draws_its_controls_where_they_stand_and_nothing_else(self):
        picture = self.look_at(self.main, MAIN)
        buttons = [(left, top) + BUTTON_SIZE for left, top, _ in BUTTONS.values()]
        background = self.assertDrawnOnlyInside(picture, [LOGO, LABEL1, LABEL2] + buttons, MAIN)
        self.assertWelcomeLine(picture, background, MAIN)
        for name, rect in zip(BUTTONS, buttons):
            self.assertIsNotNone(picture.ink(rect, background), f"nothing drawn for {name}")

    def test_main_form_comes_back_as_it_was_first_shown(self):
        at_start = self.look_at(self.main, MAIN)
        for button in ("Command4", "Command3"):
            with self.subTest(back_from=button):
                with self.opened(button):
                    pass
                self.assertTrue(self.painted(self.main, MAIN).data == at_start.data,
                                f"{MAIN} back after {button} differs from {MAIN} at start")

    def test_secondary_forms_show_the_main_forms_logo_and_labels_and_look_alike(self):
        # Everything above the buttons: the logo and the two labels.
        top_height = LABEL2[1] + LABEL2[3]
        main_top = self.look_at(self.main, MAIN).part(0, 0, CLIENT_SIZE[0], top_height)
        first = None
        for form in SECONDARY_FORMS:
            with self.subTest(form=form), self.opened(opener_of(form)) as window:
                picture = self.look_at(window, form)
                background = self.assertDrawnOnlyInside(picture, [LOGO, LABEL1, LABEL2], form)
                self.assertWelcomeLine(picture, background, form)
                self.assertTrue(picture.part(0, 0, CLIENT_SIZE[0], top_height) == main_top,
                                f"{form}'s logo and labels differ from {MAIN}'s")
                if first is None:
                    first = (form, picture)
                else:
                    self.assertTrue(picture.data == first[1].data, f"{form} and {first[0]} can be told apart")

if __name__ == "__main__":
    main(__doc__)
