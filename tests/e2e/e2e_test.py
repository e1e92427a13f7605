"""End-to-end: the real program in a real window under Xvfb, driven as a new user would."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import harness

EXECUTABLE = os.environ.get("MARROWICK_EXECUTABLE", "")
DUMP_TOOL = os.environ.get("MARROWICK_DUMP_RESOURCE", "")
from harness import (AUTOMATIC, CAPTION, DEFAULT_OPTIONS, END, FASTER, FIRST_EPISODE, MENU, MUSIC_OFF, MUSIC_ON,
                     SECOND_EPISODE, SIZE_960)


def blend(under, over, weight=128):
    return tuple(u + (o - u) * weight // 255 for u, o in zip(under, over))


class EndToEnd(harness.PlayerTestCase):
    def start(self):
        player = harness.Player(EXECUTABLE, self.display, self.folder)
        self.processes.append(player.process)
        time.sleep(0.6)  # the first title frames
        return player

    def assertClose(self, actual, expected, tolerance=2, what=""):
        self.assertTrue(all(abs(a - e) <= tolerance for a, e in zip(actual, expected)),
                        f"{what}: {actual} is not {expected} (±{tolerance})")

    def picture(self, resource_id):
        return harness.decoded_resource(DUMP_TOOL, "CG", resource_id)

    def test_starts_with_its_caption_and_size_and_ends_on_escape(self):
        player = self.start()
        self.assertEqual(player.title(), CAPTION)
        self.assertEqual(player.size(), (640, 480))
        player.key("Escape")
        self.assertEqual(player.wait(), 0)
        self.assertEqual(harness.option_file(self.folder), DEFAULT_OPTIONS)
        self.assertTrue(os.path.getsize(os.path.join(self.folder, "Log.txt")) > 0)

    def test_opens_at_the_size_the_options_file_chooses(self):
        harness.write_option_fields(self.folder, [1, 0, 0, 0, 0, 0, 0, 0, 1000])
        player = self.start()
        self.assertEqual(player.size(), (960, 720))
        player.key("Escape")
        self.assertEqual(player.wait(), 0)

    def test_title_screen_options_are_kept(self):
        player = self.start()
        player.click(*MUSIC_OFF)
        player.click(*MUSIC_ON)
        for _ in range(3):
            player.click(*FASTER)
        player.click(*AUTOMATIC)
        player.click(*END)
        self.assertEqual(player.wait(), 0)
        fields = harness.option_fields(self.folder)
        self.assertEqual(fields[5], 0, "music on")
        self.assertEqual(fields[7], 1, "automatic turning on")
        self.assertEqual(fields[8], 700, "interval")

    def test_window_size_change_is_confirmed_saved_and_used_at_the_next_start(self):
        player = self.start()
        player.click(*SIZE_960, pause=1.0)
        player.key("Return")
        self.assertEqual(player.wait(), 0)
        self.assertEqual(harness.option_fields(self.folder)[0], 1)

        player = self.start()
        self.assertEqual(player.size(), (960, 720))
        time.sleep(0.5)
        shot = player.screenshot()
        title = self.picture(1110)
        # Inside the episode button 1 box (20..100 x 305..325 scaled by 1.5), away from its label:
        # the blue box blended at 128 over the title picture.
        x, y = 33, 462
        self.assertClose(harness.pixel(shot, x, y), blend(harness.pixel(title, x, y), (0, 0, 255)), what="scaled box")
        # Outside every button: the title picture itself.
        self.assertClose(harness.pixel(shot, 700, 120), harness.pixel(title, 700, 120), tolerance=0, what="picture")
        player.key("Escape")
        self.assertEqual(player.wait(), 0)

    def test_an_episode_plays_turns_hides_returns_and_passes_on(self):
        player = self.start()
        player.click(*FIRST_EPISODE, pause=0.8)
        shot = player.screenshot()
        first = self.picture(111)
        self.assertClose(harness.pixel(shot, 320, 100), harness.pixel(first, 320, 100), tolerance=0,
                         what="the episode's first picture")
        # The text box's white frame at its top-left edge, blended at 128 over the picture.
        self.assertClose(harness.pixel(shot, 81, 353), blend(harness.pixel(first, 81, 353), (255, 255, 255)),
                         what="text box frame")
        box = lambda image: bytes(image[2][(360 * 640 + 90) * 3:(380 * 640 + 540) * 3])

        # Forward with a click, Z, the wheel toward the user, then one back with the wheel away.
        pages = [box(shot)]
        player.click(320, 200)
        pages.append(box(player.screenshot()))
        player.key("z")
        pages.append(box(player.screenshot()))
        player.click(320, 200, button=5)
        pages.append(box(player.screenshot()))
        for a, b in zip(pages, pages[1:]):
            self.assertNotEqual(a, b, "each turn shows another page's lines")
        player.click(320, 200, button=4)
        self.assertEqual(box(player.screenshot()), pages[2], "one page back")

        # Right click hides the text box: the picture shows where the box was.
        player.click(320, 200, button=3)
        hidden = player.screenshot()
        self.assertNotEqual(box(hidden), pages[2])
        player.click(320, 200, button=3)

        # The menu button returns to the title screen (its cool-down is long over).
        player.click(*MENU, pause=0.6)
        title = player.screenshot()
        self.assertClose(harness.pixel(title, 320, 100), harness.pixel(self.picture(110), 320, 100), tolerance=0,
                         what="title picture")

        # Episode 1 played through its last page passes on to episode 4.
        player.click(*SECOND_EPISODE, pause=0.8)
        for _ in range(29):
            player.key("z", pause=0.3)
        time.sleep(0.6)
        self.assertClose(harness.pixel(player.screenshot(), 320, 100), harness.pixel(self.picture(156), 320, 100),
                         tolerance=0, what="episode 4's first picture")

        # A leaves for the title screen; Escape ends the program.
        player.key("a", pause=0.6)
        self.assertClose(harness.pixel(player.screenshot(), 320, 100), harness.pixel(self.picture(110), 320, 100),
                         tolerance=0, what="title picture after A")
        player.key("Escape")
        self.assertEqual(player.wait(), 0)
        self.assertEqual(harness.option_file(self.folder), DEFAULT_OPTIONS)
        self.assertIn("640", harness.read_log(self.folder))

    def test_automatic_turning_turns_pages(self):
        harness.write_option_fields(self.folder, [0, 0, 0, 0, 0, 0, 0, 1, 300])
        player = self.start()
        player.click(*FIRST_EPISODE, pause=0.8)
        box = lambda image: bytes(image[2][(360 * 640 + 90) * 3:(380 * 640 + 540) * 3])
        seen = {box(player.screenshot())}
        for _ in range(4):
            time.sleep(0.4)
            seen.add(box(player.screenshot()))
        self.assertGreaterEqual(len(seen), 3, "pages turn by themselves")
        player.key("Escape")
        self.assertEqual(player.wait(), 0)

    def test_window_carries_the_embedded_icon(self):
        player = self.start()
        width, height, argb = player.icon()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "icon.ico")
            subprocess.run([DUMP_TOOL, "ICON", "101", path], check=True)
            # The largest image of the icon file, the one the window shows.
            rgba = subprocess.run(["convert", path + "[3]", "-depth", "8", "rgba:-"], capture_output=True,
                                  check=True).stdout
        self.assertEqual((width, height), (256, 256))
        expected = [a << 24 | r << 16 | g << 8 | b for r, g, b, a in zip(*[iter(rgba)] * 4)]
        self.assertEqual(argb, expected)
        player.key("Escape")
        self.assertEqual(player.wait(), 0)


if __name__ == "__main__":
    if not EXECUTABLE and len(sys.argv) > 2:
        EXECUTABLE, DUMP_TOOL = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
