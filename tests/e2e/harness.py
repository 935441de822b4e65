"""End-to-end harness: runs the Windows build of the tool under Wine on a
private Xvfb display and drives it the way a user would (xdotool, xclip).

Each test gets its own copy of a pristine Wine prefix, its own X server and
its own wineserver, so tests can run in parallel (ctest -j).  Everything a
session starts is stopped in close(), also when a test fails half-way.

Environment (set by run.py from the build's e2e-programs.json, and by ctest):
  E2E_ARCH                        x86_64 or i686: the build under test
  TOOL_EXE, NO_START_WINDOW_EXE  programs under test
  GDI_LEAKER_EXE                  a program that leaks GDI objects on clicks
  PROBE_EXE                       the console probe (tests/probe), 64-bit
  E2E_WORK_DIR                    build-tree folder for the prefix cache,
                                  scratch copies and screenshots
  FILE_HOST, FORUM_HOST           the host names built into the tool
  SHDOCVW_*                       shdocvw.dll test doubles (tests/doubles)
"""

import ctypes
import fcntl
import json
import os
import queue
import re
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

# wine64 also starts 32-bit programs: it hands them to the 32-bit loader
# beside it, which is there only where 32-bit Wine is installed.
WINE = "/usr/lib/wine/wine64"
WINE32 = "/usr/lib/wine/wine"
WINESERVER = "/usr/lib/wine/wineserver"
RUNS_32_BIT_CODE = Path(__file__).resolve().parents[2] / "scripts" / "runs-32-bit-code.sh"

# Window classes the tool registers: its program windows (the main window,
# and the instructions window too) and the hidden window that owns modal ones.
MAIN_CLASS = "HalvenmoorProgramWindow"
TOOL_WINDOW_CLASS = "HalvenmoorToolWindow"
MESSAGE_BOX_CLASS = "#32770"

# The title the instructions window's skin draws: it tells that window from
# the main window (both are windows of the program's own class).
INSTRUCTIONS_TITLE = "使用说明："

# The box that turns away a text without a usable attachment number.
INPUT_MESSAGE_TEXT = "请输入正确的附件ID~~~"
INPUT_MESSAGE_TITLE = "提示"

# Window style bits the tests look at.
WS_CAPTION = 0x00C00000
WS_DLGFRAME = 0x00400000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WS_CLIPCHILDREN = 0x02000000
WS_POPUP = 0x80000000
WS_EX_TOPMOST = 0x00000008
WS_EX_TOOLWINDOW = 0x00000080
WS_EX_APPWINDOW = 0x00040000

# Exit code of the tool's run-time error end, read as unsigned.
ERROR_EXIT = 0xFFFFFFFF

# Disabled, so that Wine never offers to install Mono or Gecko.
DEFAULT_DLL_OVERRIDES = "mscoree,mshtml="


class HarnessError(AssertionError):
    """Raised when the environment, not the tool, is the problem (or a wait
    ran out); an AssertionError so unittest reports it as a failure."""


def _env_path(name, must_exist=True):
    value = os.environ.get(name)
    if not value:
        raise unittest.SkipTest(f"{name} is not set; run the tests through ctest")
    path = Path(value)
    if must_exist and not path.exists():
        raise HarnessError(f"{name}={path} does not exist; build it first")
    return path


def cannot_run_reason(suite):
    """Why the tests of this build cannot run on this machine, or None."""
    if suite != "i686":
        return None
    if subprocess.run(["bash", str(RUNS_32_BIT_CODE)], capture_output=True, timeout=60).returncode != 0:
        return "this kernel runs no 32-bit code, so the shipped 32-bit program cannot run on this machine"
    try:
        subprocess.run([WINE32, "--version"], capture_output=True, timeout=30, check=True)
    except (OSError, subprocess.CalledProcessError):
        return "32-bit Wine (wine32:i386) is not installed; scripts/setup-machine.sh installs it"
    return None


def arch():
    """The build under test: x86_64 or i686."""
    return os.environ.get("E2E_ARCH", "x86_64")


def system_dir_name():
    """The folder a process of the build under test sees as its system
    directory: a 32-bit process in a WoW64 prefix is sent to syswow64."""
    return "syswow64" if arch() == "i686" else "system32"


def work_dir():
    path = _env_path("E2E_WORK_DIR", must_exist=False)
    path.mkdir(parents=True, exist_ok=True)
    return path


def tool_exe():
    return _env_path("TOOL_EXE")


def no_start_window_exe():
    return _env_path("NO_START_WINDOW_EXE")


def probe_exe():
    return _env_path("PROBE_EXE")


def gdi_leaker_exe():
    return _env_path("GDI_LEAKER_EXE")


def build_constant(name):
    """A value the tool was built with (FILE_HOST, FORUM_HOST)."""
    value = os.environ.get(name)
    if not value:
        raise unittest.SkipTest(f"{name} is not set; run the tests through ctest")
    return value


def shdocvw_double(kind):
    """Path of a shdocvw.dll test double: 'system', 'planted' or 'without_export'."""
    return _env_path("SHDOCVW_" + kind.upper())


def forum_address(number):
    """An attachment address as the forum gives it (and the help text shows it)."""
    return f"http://{build_constant('FORUM_HOST')}/job.php?action=download&aid={number}"


def download_address(number):
    """What the tool hands to DoFileDownload for this attachment number."""
    return f"http://{build_constant('FILE_HOST')}/Home/Ajax/download?id={number}"


def download_env(log, planted_log=None):
    """Environment for the tool under which Wine uses the shdocvw.dll in the
    system folder (see Session.install_system_dll) and the doubles write to
    these host files."""
    env = {"WINEDLLOVERRIDES": native_dlls("shdocvw"), "DOWNLOAD_LOG": windows_path(log)}
    if planted_log is not None:
        env["PLANTED_LOG"] = windows_path(planted_log)
    return env


def native_dlls(*names):
    """A WINEDLLOVERRIDES value that keeps the defaults and makes Wine load
    these libraries from their files instead of its built-in ones."""
    return f"{DEFAULT_DLL_OVERRIDES};{','.join(names)}=n"


def log_lines(path):
    """Lines of a text log written by a test double; [] while it is absent."""
    try:
        return Path(path).read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        return []


def download_lines(path):
    """The "download <address>" lines of a double's log."""
    return [line for line in log_lines(path) if line.startswith("download ")]


def wait_log_lines(path, count, timeout=10):
    """Waits until the log has at least `count` lines and returns them all."""
    def enough():
        lines = log_lines(path)
        return lines if len(lines) >= count else None
    return wait_until(enough, timeout, interval=0.02, what=f"{count} lines in {Path(path).name}")


def wait_until(predicate, timeout, interval=0.1, what="condition"):
    """Polls predicate() until it returns a truthy value, which is returned;
    raises HarnessError after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise HarnessError(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def windows_path(path):
    """Linux path -> the Z: drive path Wine maps it to."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


# --------------------------------------------------------------------------
# X server

# Looked up once here: between fork and exec only a plain call is safe.
_prctl = ctypes.CDLL(None, use_errno=True).prctl
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # If ctest kills the test on its timeout, no teardown runs; the X server
    # then goes down with the test, and Wine with the X server.
    _prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Xvfb:
    def __init__(self, width=1920, height=1080):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_parent)
        os.close(write_fd)
        try:
            self.display = ":" + self._read_display(read_fd, timeout=10)
            # -displayfd reports the number once the server listens; make
            # sure it also answers requests before Wine connects.
            wait_until(lambda: subprocess.run(["xdpyinfo", "-display", self.display],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                              timeout=5).returncode == 0,
                       timeout=10, what="Xvfb to answer")
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_fd)

    def _read_display(self, fd, timeout):
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self.proc.poll() is not None:
                break
            ready, _, _ = select.select([fd], [], [], remaining)
            if ready:
                chunk = os.read(fd, 64)
                if not chunk:
                    break
                data += chunk
        number = data.decode().strip()
        if not number.isdigit():
            raise HarnessError("Xvfb did not report a display number")
        return number

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(timeout=5)


# --------------------------------------------------------------------------
# Wine prefix

def _wine_env(prefix, display):
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": str(prefix),
        "WINELOADER": WINE,
        "WINESERVER": WINESERVER,
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": DEFAULT_DLL_OVERRIDES,
        "LANG": "zh_CN.UTF-8",
        "LC_ALL": "zh_CN.UTF-8",
        "DISPLAY": display,
    })
    return env


def _wine_version():
    out = subprocess.run([WINE, "--version"], capture_output=True, text=True, timeout=30)
    return out.stdout.strip()


def pristine_prefix():
    """The build tree's ready-made prefix, created on first use.  ctest runs
    tests in parallel, so creation is serialised with a file lock; the marker
    file is written last, so a half-made prefix is never used."""
    root = work_dir()
    prefix = root / "prefix"
    marker = root / "prefix.ready"
    version = _wine_version() + " with its own fonts" + (" and WoW64" if arch() == "i686" else "")
    with open(root / "prefix.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if marker.exists() and marker.read_text() == version and prefix.is_dir():
            return prefix
        marker.unlink(missing_ok=True)
        shutil.rmtree(prefix, ignore_errors=True)
        xvfb = Xvfb()
        env = _wine_env(prefix, xvfb.display)
        try:
            subprocess.run([WINE, "wineboot", "-i"], env=env, check=True, timeout=180,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # A crash must end the process, not wait for someone to close winedbg's dialog.
            subprocess.run([WINE, "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog",
                            "/t", "REG_DWORD", "/d", "0", "/f"], env=env, check=True, timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run([WINESERVER, "-w"], env=env, check=True, timeout=120)
            # Debian keeps Wine's own fonts apart; without Marlett the frame buttons show letters.
            fonts = prefix / "drive_c" / "windows" / "Fonts"
            for font in Path("/usr/share/wine/fonts").glob("*"):
                shutil.copy(font, fonts / font.name)
            if not (prefix / "drive_c" / "windows" / system_dir_name()).is_dir():
                raise HarnessError(f"the new prefix has no {system_dir_name()} folder for {arch()} programs")
        finally:
            subprocess.run([WINESERVER, "-k"], env=env, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            xvfb.stop()
        # Debian's Wine names the prefix's private /tmp folder in this file; a
        # copy without it gets a folder of its own, which close() removes.
        server_tmp = _server_tmp(prefix)
        if server_tmp:
            shutil.rmtree(server_tmp, ignore_errors=True)
        (prefix / "wineserver").unlink(missing_ok=True)
        marker.write_text(version)
        return prefix


def _server_tmp(prefix):
    """The /tmp folder Debian's Wine made for this prefix's wineserver."""
    try:
        name = (prefix / "wineserver").read_text().strip()
    except OSError:
        return None
    return Path("/tmp") / name if re.fullmatch(r"wine-[A-Za-z0-9]+", name) else None


def _registry_desktop(width, height):
    stamp = int(time.time())
    return (f"\n[Software\\\\Wine\\\\Explorer] {stamp}\n"
            f"\"Desktop\"=\"Default\"\n"
            f"\n[Software\\\\Wine\\\\Explorer\\\\Desktops] {stamp}\n"
            f"\"Default\"=\"{width}x{height}\"\n")


# --------------------------------------------------------------------------
# A running program

class Launched:
    """A program started through the probe's `launch` command: the probe
    prints the pid at once and the exit code when the program ends."""

    def __init__(self, session, proc):
        self.session = session
        self.proc = proc
        self.lines = queue.Queue()
        self._pump_thread = threading.Thread(target=self._pump, daemon=True)
        self._pump_thread.start()
        first = self._next(timeout=30, what="the probe to report the pid")
        if "pid" not in first:
            raise HarnessError(f"launch failed: {first}")
        self.pid = first["pid"]
        self._exit_code = None

    def close(self):
        """Called by Session.close() once the probe has been stopped."""
        self._pump_thread.join(timeout=5)
        if not self._pump_thread.is_alive():
            self.proc.stdout.close()

    def _pump(self):
        for line in self.proc.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def _next(self, timeout, what):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise HarnessError(f"timed out after {timeout} s waiting for {what}") from None
        if line is None:
            raise HarnessError(f"the probe ended before {what}")
        return json.loads(line)

    def exit_code(self, timeout=15):
        """Waits for the program to end and returns its 32-bit exit code."""
        if self._exit_code is None:
            self._exit_code = self._next(timeout, "the program to exit")["exit_code"]
        return self._exit_code

    def running(self):
        if self._exit_code is not None:
            return False
        try:
            line = self.lines.get_nowait()
        except queue.Empty:
            return True
        if line is not None:
            self._exit_code = json.loads(line)["exit_code"]
        return False

    def windows(self):
        return self.session.probe("windows", self.pid)["windows"]

    def visible_windows(self):
        return [w for w in self.windows() if w["visible"]]

    def window(self, hwnd):
        """The top-level window with this handle, as it is now."""
        for w in self.windows():
            if w["hwnd"] == hwnd:
                return w
        raise AssertionError(f"window {hwnd} is gone")

    def wait_no_window(self, cls, timeout=10):
        """Waits until no visible top-level window of this class is left."""
        wait_until(lambda: all(w["class"] != cls for w in self.visible_windows()), timeout,
                   what=f"the {cls} window to close")

    def wait_window(self, cls, timeout=15, active=True):
        """The first visible top-level window of this class ('*': any).  With
        `active`, also waits until it is the foreground window, so that keys
        sent next reach it and not whatever was active before."""
        out = self.session.probe("wait-window", self.pid, cls, int(timeout * 1000), timeout=timeout + 10)
        if not out.get("found"):
            if not self.running():
                raise HarnessError(f"the program ended (exit code {self._exit_code}) "
                                   f"without showing a window of class {cls!r}")
            shown = [w["class"] for w in self.visible_windows()]
            raise HarnessError(f"no visible window of class {cls!r} within {timeout} s; shown: {shown}")
        window = out["window"]
        if active:
            wait_until(lambda: self.focus()["foreground"] == window["hwnd"], timeout=5,
                       what=f"the {cls} window to become the foreground window")
        return window

    def bring_to_front(self, window):
        """Makes a top-level window the foreground window again, as the user
        would through the taskbar, and waits until it is."""
        self.session.probe("activate", window["hwnd"])
        wait_until(lambda: self.focus()["foreground"] == window["hwnd"], timeout=5,
                   what=f"the {window['class']} window to come to the front")

    def main_window(self, timeout=15):
        return self.wait_window(MAIN_CLASS, timeout)

    def message_box(self, timeout=15):
        return self.wait_window(MESSAGE_BOX_CLASS, timeout)

    def window_with_child_text(self, text):
        """Visible top-level window that has a child with this text, or None."""
        for w in self.visible_windows():
            if any(c["text"] == text for c in w["children"]):
                return w
        return None

    def cwd(self):
        return self.session.probe("cwd", self.pid)["cwd"]

    def focus(self):
        return self.session.probe("focus", self.pid)

    def resources(self):
        return self.session.probe("resources", self.pid)


def instructions_windows(tool):
    """The visible instructions windows of the tool."""
    return [w for w in tool.visible_windows() if any(c["text"] == INSTRUCTIONS_TITLE for c in w["children"])]


def child(window, cls=None, text=None):
    """The first child of a window (from the probe's JSON) that matches."""
    for c in window["children"]:
        if (cls is None or c["class"] == cls) and (text is None or c["text"] == text):
            return c
    raise AssertionError(f"no child class={cls!r} text={text!r} in {window['class']}")


def edit_text(window):
    """What the edit control inside the window holds."""
    return child(window, cls="Edit")["edit_text"]


def centre(rect):
    return ((rect["left"] + rect["right"]) // 2, (rect["top"] + rect["bottom"]) // 2)


def apart(rect):
    """Two points inside the rect, left and right of its centre: clicks that
    take turns between them are never taken for a double click (which the
    kit turns into one click), however quickly they follow each other."""
    x, y = centre(rect)
    step = max(1, min(20, rect["width"] // 4))
    return (x - step, y), (x + step, y)


def inside(point, rect):
    x, y = point
    return rect["left"] <= x < rect["right"] and rect["top"] <= y < rect["bottom"]


def point_clear_of(rect, cover):
    """A point inside rect that a window with the rect `cover` does not hide."""
    for y in range(rect["bottom"] - 4, rect["top"] + 3, -4):
        for x in range(rect["left"] + 4, rect["right"] - 3, 4):
            if not inside((x, y), cover):
                return x, y
    raise AssertionError("the window covers the whole button")


# --------------------------------------------------------------------------
# One test's environment

class Session:
    """Xvfb + a private prefix copy + input helpers.  Use as a context manager
    or call close(); close() is safe to call twice."""

    def __init__(self, name, desktop=(1920, 1080)):
        self.name = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
        self._children = []   # Popen objects to stop at close()
        self._launched = []
        self._closed = False
        self.tmp = Path(tempfile.mkdtemp(prefix=f"run-{os.getpid()}-", dir=self._scratch_root()))
        try:
            self.prefix = self.tmp / "prefix"
            subprocess.run(["cp", "-a", str(pristine_prefix()), str(self.prefix)], check=True, timeout=120)
            with open(self.prefix / "user.reg", "a", encoding="utf-8") as reg:
                reg.write(_registry_desktop(*desktop))
            self.desktop = desktop
            self.xvfb = Xvfb()
            self.display = self.xvfb.display
            self.env = _wine_env(self.prefix, self.display)
        except BaseException:
            self.close()
            raise

    @staticmethod
    def _scratch_root():
        root = work_dir() / "scratch"
        root.mkdir(exist_ok=True)
        # Copies left by a test run that was killed (its pid is gone).
        for old in root.glob("run-*"):
            pid = old.name.split("-")[1]
            if pid.isdigit() and not Path(f"/proc/{pid}").exists():
                server_tmp = _server_tmp(old / "prefix")
                if server_tmp:
                    shutil.rmtree(server_tmp, ignore_errors=True)
                shutil.rmtree(old, ignore_errors=True)
        return root

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- Wine ---------------------------------------------------------------

    def probe(self, *args, timeout=20):
        """Runs one probe command and returns its JSON document.  Its output
        goes to a file, read once the probe has ended: a pipe is inherited by
        any Wine process started meanwhile (wineserver, when the probe is the
        first of the prefix), which then holds it open past the probe's end."""
        with tempfile.TemporaryFile(dir=self.tmp) as stdout, tempfile.TemporaryFile(dir=self.tmp) as stderr:
            done = subprocess.run([WINE, str(probe_exe()), *map(str, args)], env=self.env,
                                  stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr, timeout=timeout)
            stdout.seek(0)
            stderr.seek(0)
            text = stdout.read().decode("utf-8").strip()
            if not text:
                raise HarnessError(f"probe {args} printed nothing (exit code {done.returncode}): "
                                   f"{stderr.read().decode(errors='replace')}")
        doc = json.loads(text.splitlines()[-1])
        if "error" in doc:
            raise HarnessError(f"probe {args}: {doc['error']}")
        return doc

    def launch(self, exe, cwd=None, env=None):
        """Starts a Windows program (a Linux path or a Windows path) and
        returns a Launched once the probe has reported its pid.  `env` adds
        or replaces environment variables for this program only (the probe
        that starts it passes its environment on)."""
        exe_arg = exe if isinstance(exe, str) and ":" in exe else windows_path(exe)
        args = [WINE, str(probe_exe()), "launch", exe_arg]
        if cwd is not None:
            args.append(cwd)
        proc = subprocess.Popen(args, env={**self.env, **(env or {})}, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True, encoding="utf-8")
        self._children.append(proc)
        launched = Launched(self, proc)
        self._launched.append(launched)
        return launched

    def use_locale(self, locale):
        """Runs the session's later Wine processes (the probe and what it
        launches) under this Unix locale instead of zh_CN.UTF-8; Wine takes
        a process's ANSI code page from it (C.UTF-8: 1252), which
        probe("screen")["acp"] shows."""
        self.env.update({"LANG": locale, "LC_ALL": locale})

    def drive_c(self):
        return self.prefix / "drive_c"

    def install_system_dll(self, path):
        """Puts a library into the system folder of the build under test in
        place of Wine's file of that name; launch with native_dlls(name) to
        have it used."""
        shutil.copy(path, self.drive_c() / "windows" / system_dir_name() / Path(path).name)

    def screen_size(self):
        s = self.probe("screen")
        return s["width"], s["height"]

    # -- input --------------------------------------------------------------
    # The virtual desktop's X window sits at the X root's origin, so Windows
    # screen coordinates are X root coordinates.

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=10)

    def key(self, *keys):
        """xdotool key names, e.g. key('Escape'), key('ctrl+v'), key('alt+F4')."""
        self.xdotool("key", "--delay", "50", *keys)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def press(self, button=1):
        self.xdotool("mousedown", button)

    def release(self, button=1):
        self.xdotool("mouseup", button)

    def click(self, x, y, button=1):
        # One xdotool run, and no `click`: that one sleeps 100 ms after
        # releasing, which adds up over many clicks.
        self.xdotool("mousemove", x, y, "mousedown", button, "mouseup", button)

    def type(self, text):
        """Types ASCII text key by key."""
        self.xdotool("type", "--delay", "50", text)

    def paste(self, text):
        """Puts text on the X clipboard and presses Ctrl+V, as a user would."""
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=self.env,
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        self._children.append(clip)
        clip.stdin.write(text.encode("utf-8"))
        clip.stdin.close()
        # xclip owns the selection once it has read its input; wait for that.
        wait_until(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                                          capture_output=True, timeout=5).stdout == text.encode("utf-8"),
                   timeout=5, what="the X clipboard to hold the text")
        self.key("ctrl+v")

    # -- evidence -----------------------------------------------------------

    def screenshot(self, name, rect=None):
        """Saves the screen, or the part inside a probe rect, as a PNG under
        <work dir>/screenshots and returns its path."""
        folder = work_dir() / "screenshots"
        folder.mkdir(exist_ok=True)
        path = folder / f"{self.name}-{name}.png"
        args = ["import", "-display", self.display, "-window", "root"]
        if rect is not None:
            args += ["-crop", f"{rect['width']}x{rect['height']}+{rect['left']}+{rect['top']}", "+repage"]
        subprocess.run(args + [str(path)], env=self.env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    # -- teardown -----------------------------------------------------------

    def close(self):
        if self._closed:
            return
        self._closed = True
        server_tmp = _server_tmp(self.prefix) if hasattr(self, "prefix") else None
        try:
            if hasattr(self, "env"):
                _run_quietly([WINESERVER, "-k"], self.env)
            for proc in self._children:
                _stop(proc)
            for launched in self._launched:
                launched.close()
            if hasattr(self, "env"):
                _run_quietly([WINESERVER, "-w"], self.env)
        finally:
            if hasattr(self, "xvfb"):
                self.xvfb.stop()
            shutil.rmtree(self.tmp, ignore_errors=True)
            if server_tmp:
                shutil.rmtree(server_tmp, ignore_errors=True)


def _run_quietly(args, env, timeout=15):
    try:
        subprocess.run(args, env=env, timeout=timeout, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        pass


def _stop(proc):
    if proc.poll() is None:
        try:
            if _own_group(proc):
                os.killpg(proc.pid, signal.SIGKILL)
            else:
                proc.kill()
        except ProcessLookupError:
            pass
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass


def _own_group(proc):
    try:
        return os.getpgid(proc.pid) == proc.pid
    except ProcessLookupError:
        return False


# --------------------------------------------------------------------------
# unittest glue

class ToolTestCase(unittest.TestCase):
    """Base class: self.session(desktop) opens a Session that is closed when
    the test ends, whatever happens."""

    def session(self, desktop=(1920, 1080)):
        s = Session(self.id(), desktop)
        self.addCleanup(s.close)
        return s

    def assert_stays_open(self, tool, seconds=1.5, shown=None):
        """Watches the tool for `seconds`: it must keep running with its main
        window as its only visible window (no message box, nothing new), or,
        given `shown` (window handles), with just those windows visible."""
        deadline = time.monotonic() + seconds
        while True:
            self.assertTrue(tool.running(), "the tool ended")
            visible = tool.visible_windows()
            if shown is None:
                self.assertEqual([w["class"] for w in visible], [MAIN_CLASS], "visible windows of the tool")
            else:
                self.assertEqual(sorted(w["hwnd"] for w in visible), sorted(shown),
                                 f"visible windows of the tool: {[w['class'] for w in visible]}")
            if time.monotonic() >= deadline:
                return
            time.sleep(0.2)

    def assert_error_box(self, s, box, text):
        """The run-time error box: exactly `text`, titled "错误", the red error
        icon, an OK button only and no owner. Saves a screenshot of it."""
        s.screenshot("error-box", box["rect"])
        mb = box["message_box"]
        self.assertEqual(mb["text"], text)
        self.assertEqual(mb["title"], "错误")
        self.assertTrue(mb["icon_shown"], "no icon in the box")
        self.assertGreater(mb["icon_red_share"], 200, "the icon is not the (red) error icon")
        buttons = [c for c in box["children"] if c["class"] == "Button" and c["visible"]]
        self.assertEqual([b["id"] for b in buttons], [1], "exactly one button, OK")
        self.assertEqual(mb["buttons"], ["确定"], "an OK button only")
        self.assertEqual(box["owner"], 0)

    def open_instructions(self, s, tool, main, point=None):
        """Clicks "使用说明" and returns the instructions window once it is
        the foreground window."""
        s.click(*(point or centre(child(main, text="使用说明")["rect"])))
        found = wait_until(lambda: instructions_windows(tool), timeout=10, what="the instructions window")
        self.assertEqual(len(found), 1, "more than one instructions window")
        w = found[0]
        wait_until(lambda: tool.focus()["foreground"] == w["hwnd"], timeout=5,
                   what="the instructions window to become the foreground window")
        return w

    def check_instructions_closed(self, tool, main):
        """The instructions window is gone and the main window takes input."""
        wait_until(lambda: not instructions_windows(tool), timeout=10, what="the instructions window to close")
        now = tool.main_window()
        self.assertEqual(now["hwnd"], main["hwnd"])
        self.assertTrue(now["enabled"], "the main window stays disabled")

    def start_with_download_double(self, double="system"):
        """A session whose system shdocvw.dll is the named recording double,
        with the tool started. Returns (session, launched, main window, log path)."""
        s = self.session()
        s.install_system_dll(shdocvw_double(double))
        log = s.tmp / "download.log"
        tool = s.launch(tool_exe(), env=download_env(log))
        return s, tool, tool.main_window(), log

    def start_tool(self, desktop=(1920, 1080), exe=None, cwd=None, env=None):
        """A session with the tool started and its main window shown.
        Returns (session, launched, main window JSON)."""
        s = self.session(desktop)
        tool = s.launch(exe or tool_exe(), cwd, env)
        return s, tool, tool.main_window()


if __name__ == "__main__":
    # ctest's fixture step: make the shared prefix before the tests need it.
    print(pristine_prefix())
