"""Runs the Windows program under Wine (through wine_run.sh) and drives it as tests/e2e does on Linux."""

import os
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402  (the Linux harness: screenshots, pixels, options file)

WINE_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine_run.sh")


class SessionDisplay:
    """The X display of a wine_run.sh session, read from its state file once the session exists."""

    def __init__(self, session, timeout):
        state = os.path.join(session, "state")
        deadline = time.time() + timeout
        while True:
            try:
                with open(state, encoding="utf-8") as f:
                    fields = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
                self.name = shlex.split(fields["display"])[0]
                return
            except (OSError, KeyError):
                if time.time() > deadline:
                    raise RuntimeError("the Wine session did not start")
                time.sleep(0.2)


def descendants(pid):
    """The process ids below pid."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, pending = [], [pid]
    while pending:
        for child in children.get(pending.pop(), []):
            found.append(child)
            pending.append(child)
    return found


class WinePlayer(harness.Player):
    """The Windows program started under Wine in a working folder of its own.

    Input goes through XTEST (as a user's would), so the window is focused first: Wine handles
    real events the same way whether or not a window manager runs.
    """

    def __init__(self, executable, session, folder, timeout=180):
        self.folder = folder
        env = dict(os.environ, MARROWICK_WINE_SESSION=session, MARROWICK_WINE_WORKDIR=folder)
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([WINE_RUN, executable], cwd=folder, env=env,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.display = SessionDisplay(session, timeout)
        self.env = dict(os.environ, DISPLAY=self.display.name)
        self.window = self._find_wine_window(timeout)
        self.origin = self._origin()

    def _find_wine_window(self, timeout):
        # The window belongs to the Wine process that wine_run.sh starts, not to the script.
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                self.output.seek(0)
                raise RuntimeError("the program ended before its window appeared: "
                                   + self.output.read().decode(errors="replace"))
            for pid in descendants(self.process.pid):
                found = self._xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
                if found:
                    return found.splitlines()[0]
            time.sleep(0.2)
        raise RuntimeError("no window")

    def _origin(self):
        out = self._xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=") for line in out.splitlines())
        return int(values["X"]), int(values["Y"])

    def move(self, x, y, pause=0.3):
        self._xdotool("mousemove", str(self.origin[0] + x), str(self.origin[1] + y))
        time.sleep(pause)

    def click(self, x, y, button=1, pause=0.35):
        self.move(x, y, pause=0.15)
        self._xdotool("click", str(button))
        time.sleep(pause)

    def key(self, name, pause=0.35):
        self._xdotool("windowfocus", self.window)
        self._xdotool("key", name)
        time.sleep(pause)

    def wait(self, timeout=60):
        return self.process.wait(timeout=timeout)

    def stop(self):
        if self.process.poll() is None:
            for pid in descendants(self.process.pid):
                try:
                    os.kill(pid, 9)
                except ProcessLookupError:
                    pass
            self.process.kill()
            self.process.wait()
        self.output.close()


def embedded_picture(executable, resource_id):
    """The "CG" picture the program carries, decoded to (width, height, RGB bytes)."""
    import pefile
    pe = pefile.PE(executable, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if str(type_entry.name) != "CG":
            continue
        for id_entry in type_entry.directory.entries:
            if id_entry.id == resource_id:
                data = id_entry.directory.entries[0].data.struct
                png = pe.get_data(data.OffsetToData, data.Size)
                ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png, capture_output=True,
                                     check=True)
                return harness.parse_ppm(ppm.stdout)
    raise KeyError(f"CG {resource_id}")
