#!/usr/bin/python3
"""A small tray application: a status item with a popover (text, a button,
a toggle, a slider, a picker), a right-click menu and a settings window. It
prints every event it gets; the button counts its taps with a patch, the menu
opens the settings or ends the runtime.

Start the runtime first (scripts/run prints its socket path), then:

    /usr/bin/python3 examples/tray_demo.py /tmp/zuv-1234.sock

or leave the path out and set ZUV_SOCKET (`scripts/run --demo` does both).
Stop it with Ctrl-C, or choose "Quit" in the item's right-click menu.
"""

import os
import sys

from hello import collector_paused, connect, receive, send


def text(node_id, content):
    return {"id": node_id, "type": "Text", "props": {"content": content}}


def popover():
    return {
        "id": "root",
        "type": "VStack",
        "props": {"spacing": 10.0, "alignment": "leading"},
        "modifiers": [{"type": "padding", "args": {"value": 16.0}}],
        "children": [
            {"id": "title", "type": "Markdown", "props": {"content": "## Zuv demo"}},
            text("count", "Not tapped yet"),
            {"id": "tap", "type": "Button", "props": {"label": "Tap me"}},
            {"id": "wifi", "type": "Toggle", "props": {"label": "Wi-Fi", "isOn": True}},
            {"id": "volume", "type": "Slider",
             "props": {"value": 40.0, "minValue": 0.0, "maxValue": 100.0, "step": 1.0}},
            {"id": "mode", "type": "Picker",
             "props": {"label": "Mode", "selection": "auto", "options": [
                 {"value": "auto", "label": "Automatic"},
                 {"value": "light", "label": "Light"},
                 {"value": "dark", "label": "Dark"}]}},
            {"id": "name", "type": "TextField", "props": {"placeholder": "Your name", "text": ""}},
        ],
    }


MENU = [
    {"id": "settings", "title": "Settings…", "icon": "gearshape", "shortcut": "cmd+,"},
    {"id": "more", "title": "More", "children": [
        {"id": "about", "title": "About", "badge": "v1"},
        {"id": "beta", "title": "Beta features", "state": "mixed"},
    ]},
    {"id": "divider", "divider": True},
    {"id": "quit", "title": "Quit", "shortcut": "cmd+q"},
]

SETTINGS = {
    "title": "Zuv demo settings",
    "window": {"width": 420.0, "height": 260.0},
    "tabs": [
        {"title": "General", "icon": "gearshape", "content": {
            "id": "general", "type": "VStack", "children": [
                {"id": "launch", "type": "Toggle", "props": {"label": "Start at login", "isOn": False}},
                {"id": "nickname", "type": "TextField", "props": {"placeholder": "Nickname", "text": ""}},
            ]}},
        {"title": "About", "icon": "info.circle", "content": text("aboutText", "A demo driver for zuv-runtime.")},
    ],
}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("ZUV_SOCKET")
    if not path:
        sys.exit("usage: tray_demo.py SOCKET_PATH (or set ZUV_SOCKET)")
    taps = 0
    with connect(path) as sock:
        with collector_paused():
            send(sock, {"type": "render", "payload": {
                "root": popover(),
                "statusBar": {"icon": "star", "title": "Demo"},
                "window": {"width": 320.0, "height": 380.0},
                "menu": MENU,
            }})
        send(sock, {"type": "settingsRender", "payload": SETTINGS})
        print("rendered; click the status item, right-click it for the menu", flush=True)
        while True:
            message = receive(sock)
            print(f"event: {message.get('nodeId')} {message.get('event')}", flush=True)
            node, event = message.get("nodeId"), message.get("event")
            if node == "tap" and event == "tap":
                taps += 1
                send(sock, {"type": "patch", "payload": {
                    "statusBar": {"icon": "star", "title": f"Demo {taps}"},
                    "patches": [{"op": "replace", "id": "count",
                                 "node": text("count", f"Tapped {taps} times")}],
                }})
            elif node == "settings" and event == "menu:tap":
                send(sock, {"type": "settingsOpen"})
            elif node == "quit" and event == "menu:tap":
                send(sock, {"type": "quit"})
                return


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
