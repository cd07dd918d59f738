"""The driver side of the whole-road benchmark: builds the scenes as a Python
app would, sends them over the runtime's socket and reports when.

Usage: driver.py SOCKET. Commands come one a line on standard input:
  send SCENE SUFFIX        build, encode and send the scene; answers
                           "sent ENCODE_MS BYTES T_START T_END"
  bare SCENE SUFFIX PATH   the same bytes to a plain socket at PATH
  dump SCENE SUFFIX FILE   the frame body into FILE
  quit
Scenes: tiny, list, patch (every list label as one patch message), stack
(the list's rows in a ScrollView + VStack). Times are CLOCK_MONOTONIC
seconds, the clock the benchmark reads. Events from the runtime are
printed as "event NODE_ID EVENT".
"""

import gc
import socket
import struct
import sys
import threading
import time

import msgpack

ROWS = 4000
COLOURS = ["#E53935", "#43A047", "#1E88E5", "#FDD835"]
STATUS_BAR = {"icon": "gearshape", "title": "Road"}
WINDOW = {"width": 320.0, "height": 480.0}


def row(i, suffix):
    rid = str(i)
    return {"id": rid, "type": "HStack", "props": {"spacing": 8.0}, "children": [
        {"id": rid + ".c", "type": "Rectangle", "props": {}, "modifiers": [
            {"type": "fill", "args": {"color": COLOURS[i % 4]}},
            {"type": "frame", "args": {"width": 16.0, "height": 16.0}}]},
        {"id": rid + ".l", "type": "Text", "props": {"content": "Row %d%s" % (i, suffix)}},
        {"id": rid + ".p", "type": "Spacer", "props": {}},
        {"id": rid + ".d", "type": "Text", "props": {"content": "detail " + rid}, "modifiers": [
            {"type": "foregroundColor", "args": {"color": "#8E8E93"}}]}]}


def render(root):
    return {"type": "render",
            "payload": {"root": root, "statusBar": STATUS_BAR, "window": WINDOW}}


def scene(name, suffix):
    if name == "tiny":
        return render({"id": "tiny", "type": "VStack", "props": {}, "children": [
            {"id": "tiny.t", "type": "Text", "props": {"content": "Waiting" + suffix}}]})
    if name == "list":
        return render({"id": "list", "type": "List", "props": {},
                       "children": [row(i, suffix) for i in range(ROWS)]})
    if name == "stack":
        return render({"id": "scroll", "type": "ScrollView", "props": {}, "children": [
            {"id": "rows", "type": "VStack", "props": {"spacing": 0.0},
             "children": [row(i, suffix) for i in range(ROWS)]}]})
    if name == "patch":
        return {"type": "patch", "payload": {"statusBar": STATUS_BAR, "patches": [
            {"op": "props", "id": "%d.l" % i, "props": {"content": "Row %d%s" % (i, suffix)}}
            for i in range(ROWS)]}}
    raise ValueError(name)


def encode(name, suffix):
    """The frame and the time it took to build and pack, the collector paused
    as the driver guide advises."""
    start = time.monotonic()
    gc.disable()
    try:
        body = msgpack.packb(scene(name, suffix), use_bin_type=True)
    finally:
        gc.enable()
    return struct.pack(">I", len(body)) + body, (time.monotonic() - start) * 1000


def send(sock, frame):
    start = time.monotonic()
    sock.sendall(frame)
    return start, time.monotonic()


def connect(path):
    for _ in range(600):
        try:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            sock.connect(path)
            return sock
        except OSError:
            sock.close()
            time.sleep(0.05)
    raise SystemExit("no runtime at " + path)


def read_exactly(sock, count):
    data = b""
    while len(data) < count:
        piece = sock.recv(count - len(data))
        if not piece:
            return None
        data += piece
    return data


def report_events(sock):
    while True:
        head = read_exactly(sock, 4)
        body = head and read_exactly(sock, struct.unpack(">I", head)[0])
        if body is None:
            return
        message = msgpack.unpackb(body, raw=False)
        if message.get("type") == "event":
            say("event %s %s" % (message.get("nodeId"), message.get("event")))


lock = threading.Lock()


def say(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def main():
    sock = connect(sys.argv[1])
    threading.Thread(target=report_events, args=(sock,), daemon=True).start()
    say("ready")
    for line in sys.stdin:
        words = line.split()
        if not words or words[0] == "quit":
            break
        frame, encode_ms = encode(words[1], words[2] if len(words) > 2 else "")
        if words[0] == "send":
            start, end = send(sock, frame)
        elif words[0] == "bare":
            with connect(words[3]) as bare:
                start, end = send(bare, frame)
        else:
            with open(words[3], "wb") as out:
                out.write(frame[4:])
            start = end = time.monotonic()
        say("sent %.3f %d %.6f %.6f" % (encode_ms, len(frame), start, end))


if __name__ == "__main__":
    main()
