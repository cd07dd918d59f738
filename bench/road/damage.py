"""Prints each area the X server reports damaged on the screen, as
"damage X Y W H T" with T the CLOCK_MONOTONIC seconds of its arrival, until
standard input closes. Needs only the X libraries (through ctypes).

Usage: DISPLAY=:N damage.py
"""

import ctypes
import select
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
xdamage.XDamageQueryExtension.argtypes = [
    ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("area", Rectangle),
                ("geometry", Rectangle)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify),
                ("pad", ctypes.c_long * 24)]


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("no X display")
    base, error = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(base), ctypes.byref(error)):
        raise SystemExit("no DAMAGE extension")
    xdamage.XDamageCreate(display, x11.XDefaultRootWindow(display), REPORT_RAW_RECTANGLES)
    x11.XFlush(display)
    print("ready", flush=True)
    fd = x11.XConnectionNumber(display)
    event = Event()
    while True:
        ready, _, _ = select.select([fd, sys.stdin], [], [])
        if sys.stdin in ready and not sys.stdin.readline():
            return
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            arrived = time.monotonic()
            if event.type == base.value + DAMAGE_NOTIFY:
                area = event.damage.area
                print("damage %d %d %d %d %.6f" % (area.x, area.y, area.width, area.height,
                                                   arrived), flush=True)


if __name__ == "__main__":
    main()
