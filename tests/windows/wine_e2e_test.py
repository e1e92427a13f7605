"""End-to-end under Wine: the Windows program in a real window under Xvfb, driven as a new user would.

The scenarios mirror tests/e2e; they run one at a time on one Wine session (its display is shared).
"""

import os
import sys
import time
import unittest

import wine_harness
from wine_harness import harness

EXECUTABLE = os.environ.get("MARROWICK_EXECUTABLE", "")
SESSION = os.environ.get("MARROWICK_WINE_SESSION", "")
CAPTION, DEFAULT_OPTIONS = harness.CAPTION, harness.DEFAULT_OPTIONS
MUSIC_OFF, FIRST_EPISODE = harness.MUSIC_OFF, harness.FIRST_EPISODE


def text_box(image):
    """The text box's first line at 640x480, which changes with every page."""
    return bytes(image[2][(360 * 640 + 90) * 3:(380 * 640 + 540) * 3])


class WineEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = harness.fresh_folder()
        self.players = []

    def tearDown(self):
        for player in self.players:
            player.stop()
        harness.remove_folder(self.folder)

    def start(self):
        player = wine_harness.WinePlayer(EXECUTABLE, SESSION, self.folder)
        self.players.append(player)
        time.sleep(1.0)  # the first title frames
        return player

    def assertSameBlock(self, shot, picture, left, top, size, what):
        """A square of the screen is the picture's, pixel for pixel."""
        for y in range(top, top + size):
            for x in range(left, left + size):
                self.assertEqual(harness.pixel(shot, x, y), harness.pixel(picture, x, y), f"{what} at {x},{y}")

    def test_caption_and_client_size_for_each_window_size_mode(self):
        for mode, size in enumerate([(640, 480), (960, 720), (1280, 960)]):
            with self.subTest(mode=mode):
                harness.write_option_fields(self.folder, [mode, 0, 0, 0, 0, 0, 0, 0, 1000])
                player = self.start()
                self.assertEqual(player.title(), CAPTION)
                self.assertEqual(player.size(), size)
                player.key("Escape")
                self.assertEqual(player.wait(), 0)

    def test_title_picture_is_the_embedded_one_and_escape_ends_with_the_defaults(self):
        player = self.start()
        shot = player.screenshot()
        self.assertEqual(shot[:2], (640, 480))
        title = wine_harness.embedded_picture(EXECUTABLE, 110)
        # Away from the buttons and the speed line: the picture itself.
        self.assertSameBlock(shot, title, 300, 80, 40, "title picture")
        self.assertSameBlock(shot, title, 40, 380, 40, "title picture")
        player.key("Escape")
        self.assertEqual(player.wait(), 0)
        self.assertEqual(harness.option_file(self.folder), DEFAULT_OPTIONS)
        self.assertGreater(os.path.getsize(os.path.join(self.folder, "Log.txt")), 0)

    def test_an_option_click_is_saved_at_exit(self):
        player = self.start()
        player.click(*MUSIC_OFF)
        player.key("Escape")
        self.assertEqual(player.wait(), 0)
        self.assertEqual(harness.option_fields(self.folder), (0, 0, 0, 0, 0, 1, 0, 0, 1000))

    def test_an_episode_starts_and_a_page_turns(self):
        player = self.start()
        player.click(*FIRST_EPISODE, pause=1.2)
        shot = player.screenshot()
        self.assertSameBlock(shot, wine_harness.embedded_picture(EXECUTABLE, 111), 300, 80, 40,
                             "the episode's first picture")
        first_page = text_box(shot)
        player.click(320, 200, pause=0.8)
        self.assertNotEqual(text_box(player.screenshot()), first_page, "the next page's lines")
        player.key("Escape")
        self.assertEqual(player.wait(), 0)


if __name__ == "__main__":
    if not EXECUTABLE and len(sys.argv) > 2:
        EXECUTABLE, SESSION = os.path.abspath(sys.argv.pop(1)), os.path.abspath(sys.argv.pop(1))
    unittest.main()
