#!/usr/bin/python3
"""The smallest driver: connect to the runtime, read the clipboard, print the
answer, and ask the runtime to quit.

Start the runtime first (scripts/run prints its socket path), then:

    /usr/bin/python3 examples/hello.py /tmp/zuv-1234.sock

or leave the path out and set ZUV_SOCKET. Needs python3-msgpack.
"""

import contextlib
import gc
import os
import socket
import struct
import sys
import time

import msgpack


def connect(path, attempts=100):
    """The runtime may still be starting: try for about ten seconds."""
    for _ in range(attempts):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(path)
            return sock
        except (FileNotFoundError, ConnectionRefusedError):
            sock.close()
            time.sleep(0.1)
    sys.exit(f"no runtime is listening on {path}")


@contextlib.contextmanager
def collector_paused():
    """Builds a large tree without Python's garbage collector running again
    and again as the new dicts pile up (see docs/DRIVER.md, Large frames)."""
    gc.disable()
    try:
        yield
    finally:
        gc.enable()


def send(sock, message):
    """One frame: a 4-byte big-endian length, then a MessagePack map."""
    body = msgpack.packb(message, use_bin_type=True)
    sock.sendall(struct.pack(">I", len(body)) + body)


def read_exactly(sock, count):
    data = b""
    while len(data) < count:
        chunk = sock.recv(count - len(data))
        if not chunk:
            sys.exit("the runtime closed the connection")
        data += chunk
    return data


def receive(sock):
    (length,) = struct.unpack(">I", read_exactly(sock, 4))
    return msgpack.unpackb(read_exactly(sock, length), raw=False)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("ZUV_SOCKET")
    if not path:
        sys.exit("usage: hello.py SOCKET_PATH (or set ZUV_SOCKET)")
    with connect(path) as sock:
        send(sock, {"type": "clipboard", "payload": {"action": "read", "requestId": "hello"}})
        event = receive(sock)
        print(f"event from the runtime: {event}")
        send(sock, {"type": "quit"})


if __name__ == "__main__":
    main()
