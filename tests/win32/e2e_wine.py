"""End to end on Wine: starts Lorvane1.exe on a private X display with a window
manager, and goes through the program as a user would, by mouse and keyboard:
the main form centred with the focus on its first button and the application
icon, the tab order, each button opening a secondary form in place of the main
form, closing a secondary form bringing the main form back, closing the main
form ending the run with status 0; then a second run that the end of the
session ends. Screenshots stay in OUT_DIR (main-form.png, secondary-form.png).

usage: e2e_wine.py EXE OUT_DIR"""

import os
import sys

import pefile

from desktop_session import run_in_wine_session
from resource_readers import read_icon_image
from screen_images import differing_pixels
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, wait_until

CLIENT_SIZE = (613, 629)
CENTRING_TOLERANCE = 4  # pixels: window manager and Windows frames differ a little
BUTTON_SIZE = (297, 33)
# Client positions of the buttons, top to bottom on the screen.
COMMAND1, COMMAND4, COMMAND3 = (160, 272), (160, 336), (160, 400)
BUTTONS = {'Command1': COMMAND1, 'Command4': COMMAND4, 'Command3': COMMAND3}


def icons_of_executable(exe):
    """The 4-bit images of the executable's icon as ARGB, as a window manager shows them."""
    pe = pefile.PE(exe, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY['IMAGE_DIRECTORY_ENTRY_RESOURCE']])
    icons = {}
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.id != pefile.RESOURCE_TYPE['RT_ICON']:
            continue
        for name_entry in type_entry.directory.entries:
            data_entry = name_entry.directory.entries[0].data.struct
            image = read_icon_image(pe.get_data(data_entry.OffsetToData, data_entry.Size))
            if image.header['biBitCount'] != 4:
                continue
            argb = []
            for y in range(image.height):
                for x in range(image.width):
                    blue, green, red, _ = image.palette[image.colours[y][x]]
                    argb.append(0 if image.mask[y][x] else 0xFF000000 | red << 16 | green << 8 | blue)
            icons[(image.width, image.height)] = argb
    return icons


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Walkthrough:
    def __init__(self, session, exe, out_dir):
        self.session = session
        self.exe = exe
        self.out = out_dir
        self.process = None
        self.main_image = os.path.join(out_dir, 'main-form.png')
        self.secondary_image = os.path.join(out_dir, 'secondary-form.png')

    def path(self, name):
        return os.path.join(self.out, name)

    def forms(self):
        """The form windows on the screen."""
        return [window for window, _ in self.session.form_windows()]

    def only_window(self, what, unlike=None):
        """Waits until exactly one form window is open (and it is not `unlike`)."""
        def one():
            windows = self.forms()
            return windows[0] if len(windows) == 1 and windows[0] != unlike else None
        return wait_until(one, what)

    def check_placed(self, window, what):
        _, _, width, height = self.session.client_rect(window)
        check((width, height) == CLIENT_SIZE, f'{what}: client area {width}x{height}, not 613x629')
        frame_x, frame_y, frame_width, frame_height = self.session.frame_rect(window)
        centre_x = frame_x + frame_width / 2
        centre_y = frame_y + frame_height / 2
        screen_x, screen_y = SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2
        check(abs(centre_x - screen_x) <= CENTRING_TOLERANCE and abs(centre_y - screen_y) <= CENTRING_TOLERANCE,
              f'{what}: window centred at {centre_x:.0f},{centre_y:.0f}, not on the screen centre '
              f'{screen_x:.0f},{screen_y:.0f}')

    def shot(self, window, name):
        path = self.path(name)
        self.session.save_screenshot(path, window)
        return path

    def changed_buttons(self, image):
        """The buttons that look different from the first showing of the main form."""
        return {name for name, (x, y) in BUTTONS.items()
                if differing_pixels(self.main_image, image, (x, y, *BUTTON_SIZE)) > 0}

    # -- the steps -------------------------------------------------------------

    def start(self):
        self.process = self.session.start_program(self.exe)
        main = self.only_window('the main form')
        self.check_placed(main, 'main form at start')
        wait_until(lambda: self._drawn(main), 'the main form to be drawn')
        if os.path.exists(self.main_image):
            check(differing_pixels(self.main_image, self.shot(main, 'main-again.png')) == 0,
                  'the main form of a second run does not look as in the first')
        else:
            self.session.save_screenshot(self.main_image, main)
        return main

    def check_window_icon(self, main):
        expected = icons_of_executable(self.exe)
        shown = self.session.window_icons(main)
        check(sorted(shown) == sorted(expected), f'the window offers icons of {sorted(shown)}, not {sorted(expected)}')
        for size, pixels in expected.items():
            check(shown[size] == pixels, f'the window icon of {size[0]}x{size[1]} is not the application icon')

    def _drawn(self, window):
        # Drawn once two screenshots in a row agree.
        first, second = self.shot(window, 'settle-1.png'), self.shot(window, 'settle-2.png')
        return differing_pixels(first, second) == 0

    def check_tab_order(self, main):
        # The focus starts on Command1; Tab goes Command3, Command4, Command1, Shift+Tab back.
        steps = [
            ('Tab', {'Command1', 'Command3'}),
            ('Tab', {'Command1', 'Command4'}),
            ('Tab', set()),
            ('shift+Tab', {'Command1', 'Command4'}),
            ('shift+Tab', {'Command1', 'Command3'}),
            ('shift+Tab', set()),
        ]
        for number, (key, changed) in enumerate(steps, 1):
            self.session.press(key)
            image = wait_until(lambda: self._image_with_changes(main, changed),
                               f'the focus to move after {key} number {number}', timeout=5)
            check(image, f'after {key} number {number} the buttons that changed are not {sorted(changed)}')

    def _image_with_changes(self, window, changed):
        image = self.shot(window, 'keys.png')
        return image if self.changed_buttons(image) == changed else None

    def check_alt_keys_do_nothing(self, main):
        self.session.press('alt+u', 'alt+f', 'alt+d', 'alt+1')
        check(self.forms() == [main], 'an Alt combination opened or closed a window')
        check(differing_pixels(self.main_image, self.shot(main, 'after-alt.png')) == 0,
              'an Alt combination changed the main form')

    def open_secondary(self, main, press, what):
        """Presses a button of the main form; the main form goes and one secondary form comes."""
        press()
        secondary = self.only_window(f'the secondary form opened by {what}', unlike=main)
        self.check_placed(secondary, f'secondary form opened by {what}')
        wait_until(lambda: self._drawn(secondary), 'the secondary form to be drawn')
        image = self.shot(secondary, f'secondary-after-{what}.png')
        if not os.path.exists(self.secondary_image):
            os.replace(image, self.secondary_image)
            check(self.changed_buttons(self.secondary_image) == set(BUTTONS), 'a secondary form shows buttons')
        else:
            check(differing_pixels(self.secondary_image, image) == 0,
                  f'the secondary form opened by {what} does not look like the others')
        return secondary

    def return_to_main(self, secondary, what):
        self.session.close_window(secondary)
        main = self.only_window(f'the main form after closing the form of {what}', unlike=secondary)
        self.check_placed(main, f'main form after closing the form of {what}')
        wait_until(lambda: differing_pixels(self.main_image, self.shot(main, 'main-again.png')) == 0,
                   f'the main form after closing the form of {what} to look as at start')
        return main

    def check_ended(self, how):
        status = wait_until(lambda: not self.process.running() and [self.process.popen.returncode],
                            f'the program to end after {how}')
        check(status == [0], f'the program ended after {how} with status {status[0]}, not 0')
        # Any X window of a form counts, shown or not.
        check(self.session.form_windows(only_visible=False) == [], f'a window is left after {how}')


def walk(session, exe, out_dir):
    w = Walkthrough(session, exe, out_dir)
    main = w.start()
    w.check_window_icon(main)
    w.check_tab_order(main)
    w.check_alt_keys_do_nothing(main)
    for name, (x, y) in BUTTONS.items():
        secondary = w.open_secondary(main, lambda: session.click(main, x + BUTTON_SIZE[0] // 2,
                                                                  y + BUTTON_SIZE[1] // 2), f'click-{name}')
        main = w.return_to_main(secondary, f'click-{name}')
    # The keyboard presses the focused button: Enter on Command1, Space on Command3.
    secondary = w.open_secondary(main, lambda: session.press('Return'), 'enter-Command1')
    main = w.return_to_main(secondary, 'enter-Command1')
    secondary = w.open_secondary(main, lambda: session.press('Tab', 'space'), 'space-Command3')
    main = w.return_to_main(secondary, 'space-Command3')
    session.close_window(main)
    w.check_ended('closing the main form')
    # A second run ends with the session, while a secondary form is open.
    main = w.start()
    w.open_secondary(main, lambda: session.click(main, COMMAND4[0] + 5, COMMAND4[1] + 5), 'click-in-second-run')
    session.end_session()
    w.check_ended('the end of the session')


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe, out_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not os.path.isfile(exe):
        sys.exit(f'{exe} is missing: build the tree that cross-builds it first (cmake --build)')
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith('.png'):
            os.remove(os.path.join(out_dir, old))
    return run_in_wine_session(out_dir, lambda session: walk(session, exe, out_dir))


if __name__ == '__main__':
    sys.exit(main())
