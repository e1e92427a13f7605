"""Runs the real program under its own Xvfb and drives it as a user would, with xdotool."""

import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest


class Display:
    """A private X server; closed with the object. It does not reset when its last client leaves:
    a reset between xdotool's polls and the program's connection would refuse the program."""

    def __init__(self, width=1600, height=1200):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            self.name = ":" + numbers.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Player:
    """The program started in a working folder of its own on a display; `launcher`, if given, is a
    command that starts it as its one child (a debugger)."""

    def __init__(self, executable, display, folder, extra_env=None, launcher=()):
        self.display = display
        self.folder = folder
        env = dict(os.environ, DISPLAY=display.name, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   XDG_RUNTIME_DIR=folder)
        env.update(extra_env or {})
        self.env = env
        self.process = subprocess.Popen([*launcher, executable], cwd=folder, env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.pid = self._program_pid() if launcher else self.process.pid
        self.window = self._find_window()

    def _program_pid(self, timeout=20):
        children = f"/proc/{self.process.pid}/task/{self.process.pid}/children"
        deadline = time.time() + timeout
        while time.time() < deadline and self.process.poll() is None:
            with open(children) as listed:
                pids = listed.read().split()
            if pids:
                return int(pids[0])
            time.sleep(0.05)
        raise RuntimeError("the launcher started no program")

    def _xdotool(self, *args, check=True, window_may_close=False):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        # A key that ends the run can close the window between its press and its release.
        closed = window_may_close and "BadWindow" in result.stderr
        if check and result.returncode != 0 and not closed:
            raise RuntimeError(f"xdotool {args}: {result.stderr}")
        return result.stdout.strip()

    def _find_window(self, timeout=20):
        # xdotool cannot search a Japanese title: find the window by the process id.
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                log_path = os.path.join(self.folder, "Log.txt")
                log = read_log(self.folder) if os.path.exists(log_path) else "(no Log.txt)"
                raise RuntimeError(f"the program ended with status {self.process.returncode} before its window "
                                   f"appeared; output: {self.process.stdout.read().decode(errors='replace')!r}; "
                                   f"Log.txt: {log!r}")
            found = self._xdotool("search", "--onlyvisible", "--pid", str(self.pid), check=False)
            if found:
                return found.splitlines()[0]
            time.sleep(0.1)
        raise RuntimeError("no window")

    def title(self):
        return self._xdotool("getwindowname", self.window)

    def icon(self, timeout=5):
        """The window's first _NET_WM_ICON image as (width, height, ARGB values); the icon is set
        once the first frame is on screen, so it is waited for."""
        deadline = time.monotonic() + timeout
        while True:
            out = subprocess.run(["xprop", "-len", "1048576", "-id", self.window, "-f", "_NET_WM_ICON", "32c", "=$0+",
                                  "_NET_WM_ICON"], env=self.env, capture_output=True, text=True, check=True).stdout
            if "=" in out or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        values = [int(v) for v in out.split("=", 1)[1].split(",")]
        width, height = values[0], values[1]
        return width, height, values[2:2 + width * height]

    def size(self):
        out = self._xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=") for line in out.splitlines())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, x, y, button=1, pause=0.35):
        self._xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.1)
        self._xdotool("click", "--window", self.window, str(button))
        time.sleep(pause)

    def move(self, x, y, pause=0.3):
        self._xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(pause)

    def key(self, name, pause=0.35):
        self._xdotool("key", "--window", self.window, name, window_may_close=True)
        time.sleep(pause)

    def screenshot(self):
        """The window's pixels as (width, height, bytes of RGB)."""
        ppm = subprocess.run(["import", "-silent", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True)
        return parse_ppm(ppm.stdout)

    def wait(self, timeout=20):
        return self.process.wait(timeout=timeout)


def parse_ppm(data):
    """Width, height and RGB bytes of a binary PPM (P6, maxval 255)."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1
    assert fields[0] == b"P6" and fields[3] == b"255"
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position:position + width * height * 3]


def decoded_resource(dump_tool, type_name, resource_id):
    """A picture of the catalogue decoded to (width, height, RGB bytes)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "picture.png")
        subprocess.run([dump_tool, type_name, str(resource_id), path], check=True)
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True)
        return parse_ppm(ppm.stdout)


CAPTION = "Marrowick 体験版 Ver1.0"
DEFAULT_OPTIONS = bytes(32) + bytes([0xE8, 0x03, 0, 0])


def centre(left, top, right, bottom):
    return (left + right) // 2, (top + bottom) // 2


# Buttons of the title screen at 640x480.
MUSIC_ON = centre(440, 330, 530, 350)
MUSIC_OFF = centre(535, 330, 625, 350)
AUTOMATIC = centre(535, 380, 625, 400)
FASTER = centre(535, 405, 578, 425)
END = centre(440, 405, 530, 425)
SIZE_960 = centre(105, 0, 205, 20)
FIRST_EPISODE = centre(20, 305, 100, 325)
SECOND_EPISODE = centre(105, 305, 185, 325)
MENU = centre(540, 0, 640, 20)


def pixel(image, x, y):
    width, _, rgb = image
    offset = (y * width + x) * 3
    return tuple(rgb[offset:offset + 3])


def option_file(folder):
    with open(os.path.join(folder, "Option.Dat"), "rb") as f:
        return f.read()


def option_fields(folder):
    return struct.unpack("<9i", option_file(folder))


def write_option_fields(folder, fields):
    with open(os.path.join(folder, "Option.Dat"), "wb") as f:
        f.write(struct.pack("<9i", *fields))


def read_log(folder):
    """The run's Log.txt in the folder."""
    with open(os.path.join(folder, "Log.txt"), encoding="utf-8", errors="replace") as log:
        return log.read()


def fresh_folder():
    return tempfile.mkdtemp(prefix="marrowick-e2e-")


def remove_folder(folder):
    shutil.rmtree(folder, ignore_errors=True)


class PlayerTestCase(unittest.TestCase):
    """A test with a display and a working folder of its own; the processes it lists in
    self.processes are killed at its end if still running."""

    def setUp(self):
        self.display = Display()
        self.folder = fresh_folder()
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.display.close()
        remove_folder(self.folder)
