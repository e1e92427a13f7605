"""End-to-end: the real program when its display hangs at the start or goes away mid-run."""

import os
import signal
import socket
import subprocess
import threading
import time
import unittest

import harness

EXECUTABLE = os.environ.get("MARROWICK_EXECUTABLE", "")
MUSIC_OFF, SIZE_960 = harness.MUSIC_OFF, harness.SIZE_960


class SilentXServer:
    """Accepts X clients on a display of its own and never answers them, as a hung server does."""

    def __init__(self):
        self.connected = threading.Event()
        self.clients = []
        for number in range(300, 400):
            lock = f"/tmp/.X{number}-lock"
            try:
                # The lock file keeps Xvfb -displayfd from choosing this number meanwhile.
                descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(descriptor, f"{os.getpid():10d}\n".encode())
            os.close(descriptor)
            path = f"/tmp/.X11-unix/X{number}"
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                os.makedirs("/tmp/.X11-unix", exist_ok=True)
                listener.bind(path)
            except OSError:
                listener.close()
                os.unlink(lock)
                continue
            listener.listen(4)
            listener.settimeout(0.2)
            self.name, self.lock, self.path, self.listener = f":{number}", lock, path, listener
            self.running = True
            self.thread = threading.Thread(target=self._accept, daemon=True)
            self.thread.start()
            return
        raise RuntimeError("no free display number")

    def _accept(self):
        while self.running:
            try:
                client, _ = self.listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            self.clients.append(client)
            self.connected.set()

    def close(self):
        self.running = False
        self.thread.join()
        for client in self.clients:
            client.close()
        self.listener.close()
        os.unlink(self.path)
        os.unlink(self.lock)


class DisplayTrouble(harness.PlayerTestCase):
    def test_a_display_that_never_answers_does_not_lock_out_the_next_start(self):
        silent = SilentXServer()
        self.addCleanup(silent.close)
        env = dict(os.environ, DISPLAY=silent.name, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   XDG_RUNTIME_DIR=self.folder)
        hung = subprocess.Popen([EXECUTABLE], cwd=self.folder, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.processes.append(hung)
        self.assertTrue(silent.connected.wait(20), "the program never connected")
        time.sleep(0.5)
        self.assertIsNone(hung.poll(), "the start waits for the display")

        # A start on a display that answers, with the same lock, runs while the first still hangs.
        player = harness.Player(EXECUTABLE, self.display, self.folder)
        self.processes.append(player.process)
        self.assertIsNone(hung.poll())
        player.key("Escape")
        self.assertEqual(player.wait(), 0)

        # Still waiting for its display, the first start ends on a termination signal.
        hung.send_signal(signal.SIGTERM)
        self.assertEqual(hung.wait(timeout=10), -signal.SIGTERM)

    def click_and_lose_the_display(self, button, pause):
        """Clicks a title button, takes the display away, and checks the run ended as a quit."""
        player = harness.Player(EXECUTABLE, self.display, self.folder)
        self.processes.append(player.process)
        time.sleep(0.6)
        player.click(*button, pause=pause)
        self.display.close()
        self.assertEqual(player.wait(), 0)
        log = harness.read_log(self.folder)
        self.assertIn("The display was lost", log)
        self.assertIn("End of run", log)

    def test_losing_the_display_ends_the_run_as_a_quit_and_keeps_the_options(self):
        self.click_and_lose_the_display(MUSIC_OFF, pause=0.35)
        self.assertEqual(harness.option_fields(self.folder)[5], 1, "music off, saved")

    def test_losing_the_display_while_the_question_box_waits_ends_the_run_too(self):
        self.click_and_lose_the_display(SIZE_960, pause=0.8)
        self.assertEqual(harness.option_fields(self.folder)[0], 0, "the size not changed")

    def test_losing_the_display_while_the_run_ends_still_ends_it(self):
        # The display goes away at moments of the ending: before the window is gone, while the
        # audio device closes, after it.
        for delay in (0.02, 0.06, 0.1, 0.13, 0.16, 0.2):
            with self.subTest(delay=delay):
                display, folder, player = self.start_and_turn_the_music_off()
                player.process.send_signal(signal.SIGTERM)
                time.sleep(delay)
                display.close()
                self.assertEqual(player.wait(), 0)
                self.assert_ended_with_the_music_off_saved(folder)

    def test_losing_the_display_inside_the_endings_display_calls_still_ends_it(self):
        # A debugger holds the program at a display call of its ending and the server is killed
        # there: at the window's unmapping, whose end SDL would wait for without end, and at SDL
        # closing its connections, the second of which would end the process through Xlib's
        # default handler before the options are saved.
        for call in ("XWithdrawWindow", "XCloseDisplay"):
            with self.subTest(call=call):
                display, folder, player = self.start_and_turn_the_music_off(lambda display: [
                    "gdb", "-batch", "-nx", "-ex", "set breakpoint pending on",
                    "-ex", "handle SIGTERM nostop noprint pass", "-ex", f"break {call}", "-ex", "run",
                    "-ex", f"shell kill {display.process.pid}; sleep 0.5", "-ex", "delete", "-ex", "continue",
                    "--args"])
                os.kill(player.pid, signal.SIGTERM)
                output = player.process.communicate(timeout=60)[0].decode(errors="replace")
                self.assertIn("Breakpoint 1, ", output)
                self.assertIn("exited normally", output)
                self.assertIn("The display was lost", harness.read_log(folder))
                self.assert_ended_with_the_music_off_saved(folder)

    def start_and_turn_the_music_off(self, debugger=None):
        """A display, a folder and a player of their own (for one of several runs in a test), the
        music turned off on the title screen; `debugger`, given the display, is the command that
        starts the player under a debugger."""
        display = harness.Display()
        self.addCleanup(display.close)
        folder = harness.fresh_folder()
        self.addCleanup(harness.remove_folder, folder)
        if debugger:
            # LeakSanitizer cannot work under a debugger; the other runs check for leaks.
            player = harness.Player(EXECUTABLE, display, folder, extra_env={"ASAN_OPTIONS": "detect_leaks=0"},
                                    launcher=debugger(display))
        else:
            player = harness.Player(EXECUTABLE, display, folder)
        self.processes.append(player.process)
        time.sleep(0.6)
        player.click(*MUSIC_OFF, pause=0.35)
        return display, folder, player

    def assert_ended_with_the_music_off_saved(self, folder):
        self.assertIn("End of run", harness.read_log(folder))
        self.assertEqual(harness.option_fields(folder)[5], 1, "music off, saved")


if __name__ == "__main__":
    unittest.main()
