"""Sends every message example of docs/DRIVER.md to the real runtime, in the
order written, and checks that each is taken (nothing refused), that a frame
the document shows as refused prints exactly what it states, and that each
documented answer comes back in the documented shape.

    run_driver_examples.py RUNTIME_BINARY DOCUMENT...

Runs the runtime on a private X server, with a keyring daemon on the session
bus it is started under (dbus-run-session) and its own home in a temp dir.
"""

import os
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

import msgpack

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver_examples import examples, shape_mismatch  # noqa: E402

TIMEOUT = 30.0
KEY_CHECK_LINE = '"UserDefaults - action:" "containsKey"'


def wait_until(condition, timeout=TIMEOUT, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Runtime:
    """The binary, its printed lines, and one driver connection."""

    def __init__(self, binary, environment, socket_path):
        self.socket_path = socket_path
        self.lines = []
        self.key_checks = 0  # containsKey requests sent, each printing one line
        self.process = subprocess.Popen([binary], env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()
        wait_until(lambda: self.printed("Socket server listening on"), what="the socket")
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(socket_path)
        self.sock.settimeout(TIMEOUT)
        self.buffer = b""

    def _read(self):
        for raw in self.process.stdout:
            self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def printed(self, text, since=0):
        return any(text in line for line in self.lines[since:])

    def send(self, message):
        if message.get("type") == "userDefaults" and \
                message.get("payload", {}).get("action") == "containsKey":
            self.key_checks += 1
        body = msgpack.packb(message, use_bin_type=True)
        self.sock.sendall(struct.pack(">I", len(body)) + body)

    def receive(self):
        while True:
            if len(self.buffer) >= 4:
                (length,) = struct.unpack(">I", self.buffer[:4])
                if len(self.buffer) >= 4 + length:
                    body, self.buffer = self.buffer[4:4 + length], self.buffer[4 + length:]
                    return msgpack.unpackb(body, raw=False)
            chunk = self.sock.recv(65536)
            if not chunk:
                raise AssertionError("the runtime closed the connection")
            self.buffer += chunk

    def sync(self, tag):
        """Every frame sent before has been handled once this returns; gives the
        frames that arrived meanwhile."""
        self.send({"type": "userDefaults",
                   "payload": {"action": "containsKey", "key": "sync", "requestId": tag}})
        frames = []
        while True:
            frame = self.receive()
            if frame.get("nodeId") == tag:
                break
            frames.append(frame)
        # Standard output comes through a pipe and a thread, behind the socket:
        # the line of this very check follows every line of the frames before.
        wait_until(lambda: sum(KEY_CHECK_LINE in line for line in self.lines) >= self.key_checks,
                   what="the runtime's lines up to the sync")
        return frames

    def stop(self):
        self.sock.close()
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(TIMEOUT)


def identity(answer):
    return answer.get("requestId", answer.get("nodeId"))


def answer_frame(runtime, answer, frames):
    wanted = identity(answer)
    for frame in frames:
        if identity(frame) == wanted and frame.get("type") == answer.get("type"):
            return frame
    while True:
        frame = runtime.receive()
        if identity(frame) == wanted and frame.get("type") == answer.get("type"):
            return frame


def xdotool(display, *arguments):
    return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, timeout=TIMEOUT).stdout


def choose_file(display, path):
    """Types `path` into the open dialog, as a user would, and confirms it."""
    window = wait_until(
        lambda: xdotool(display, "search", "--onlyvisible", "--classname", "zuv-runtime").split(),
        what="the file dialog")[-1]
    xdotool(display, "windowfocus", "--sync", window)
    time.sleep(0.5)  # the dialog's name field takes focus once it is mapped
    xdotool(display, "type", "--delay", "20", path)
    xdotool(display, "key", "Return")


def start_x(home):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    return server, ":" + number


def start_keyring(environment):
    daemon = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock",
                               "--components=secrets"], env=environment, stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    daemon.stdin.write(b"keyring-test-password")
    daemon.stdin.close()

    def owned():
        return "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"],
            env=environment, capture_output=True, text=True).stdout
    wait_until(owned, what="the keyring daemon")
    return daemon


def main():
    binary, documents = sys.argv[1], sys.argv[2:]
    failures = []
    with tempfile.TemporaryDirectory(prefix="zuv-doc-") as home:
        os.chmod(home, 0o700)
        x_server, display = start_x(home)
        environment = {**os.environ, "HOME": home, "XDG_CONFIG_HOME": home + "/config",
                       "XDG_DATA_HOME": home + "/data", "XDG_STATE_HOME": home + "/state",
                       "XDG_CACHE_HOME": home + "/cache", "XDG_RUNTIME_DIR": home,
                       "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
                       "ZUV_SOCKET": home + "/zuv.sock", "ZUV_LOG_FILE_ENABLED": "0"}
        keyring = start_keyring(environment)
        folder = os.path.join(home, "files")
        os.makedirs(folder)
        with open(os.path.join(folder, "a.png"), "wb") as file:
            file.write(b"\x89PNG\n")
        runtime = Runtime(binary, environment, environment["ZUV_SOCKET"])
        try:
            everything = [(os.path.basename(document), example)
                          for document in documents for example in examples(document)]
            for number, (name, example) in enumerate(everything):
                where = f"{name}:{example.line}"
                since = len(runtime.lines)
                runtime.send(example.message)
                if example.message.get("type") == "fileDialog":
                    choose_file(display, os.path.join(folder, "a.png"))
                if example.ends:
                    runtime.process.wait(TIMEOUT)
                    time.sleep(0.2)  # the reader thread takes the last lines
                    frames = []
                else:
                    frames = runtime.sync(f"sync-{number}")
                for text in example.prints:
                    if not runtime.printed(text, since):
                        failures.append(f"{where}: {text!r} was not printed")
                if not example.refused and runtime.printed("Failed to process message", since):
                    failures.append(f"{where}: refused: " + "\n".join(runtime.lines[since:]))
                if example.answer is not None:
                    expected = example.answer
                    if example.message.get("type") == "fileDialog":
                        expected = eval_folder(expected, folder)
                    problem = shape_mismatch(expected, answer_frame(runtime, expected, frames))
                    if problem:
                        failures.append(f"{where}: {problem}")
                if example.ends:
                    runtime.stop()
                    runtime = Runtime(binary, environment, environment["ZUV_SOCKET"])
                print(f"{where}: {example.message.get('type')} done", flush=True)
        finally:
            runtime.stop()
            keyring.terminate()
            x_server.terminate()
    for failure in failures:
        print("FAILED " + failure)
    print(f"{len(failures)} of the document's examples failed" if failures else
          "every example of the document was taken and answered as documented")
    return 1 if failures else 0


def eval_folder(value, folder):
    """The documented answer with "<folder>" standing for the test's folder."""
    if isinstance(value, dict):
        return {key: eval_folder(item, folder) for key, item in value.items()}
    if isinstance(value, list):
        return [eval_folder(item, folder) for item in value]
    if isinstance(value, str):
        return value.replace("<folder>", folder)
    return value


if __name__ == "__main__":
    sys.exit(main())
