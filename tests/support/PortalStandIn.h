#pragma once

// A desktop portal stand-in for tests: it takes the portal's bus name on the
// session bus it is started on and offers the Screenshot and GlobalShortcuts
// interfaces with the request and session objects a portal makes. It prints
// what it is asked ("screenshot interactive=False", "bound <id> <trigger>",
// "closed session", "closed request") and answers in one of three ways:
//   answer  – success; a screenshot is the picture file it was given
//   refuse  – every request answered with the portal's "other" failure
//   silent  – replies to the calls but never sends a Response
// The test makes it signal an activation with test.PortalStandIn.Activate(id).

#include <filesystem>
#include <string>

#include "support/BusStandIn.h"

namespace zuv::testing {

inline constexpr const char* kPortalScript = R"PY(
import sys
import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MODE, PICTURE = sys.argv[1], sys.argv[2]
PORTAL = "org.freedesktop.portal.Desktop"
ROOT = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def object_path(kind, sender, token):
    return "%s/%s/%s/%s" % (ROOT, kind, sender[1:].replace(".", "_"), token)


class Request(dbus.service.Object):
    def __init__(self, path):
        super().__init__(bus, path)

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass

    @dbus.service.method("org.freedesktop.portal.Request")
    def Close(self):
        print("closed request", flush=True)


class Session(dbus.service.Object):
    def __init__(self, path):
        super().__init__(bus, path)

    @dbus.service.method("org.freedesktop.portal.Session")
    def Close(self):
        print("closed session", flush=True)
        portal.sessions.remove(self.__dbus_object_path__)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, ROOT)
        self.sessions = []

    def request(self, sender, options, results):
        request = Request(object_path("request", sender, options["handle_token"]))
        if MODE != "silent":
            code = 0 if MODE == "answer" else 2
            GLib.idle_add(lambda: request.Response(dbus.UInt32(code), results if code == 0 else {}))
        return request.__dbus_object_path__

    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def Screenshot(self, parent, options, sender=None):
        print("screenshot interactive=%s" % bool(options.get("interactive")), flush=True)
        return self.request(sender, options, {"uri": "file://" + PICTURE})

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        session = object_path("session", sender, options["session_handle_token"])
        Session(session)
        self.sessions.append(session)
        return self.request(sender, options, {"session_handle": session})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent, options, sender=None):
        for shortcut_id, properties in shortcuts:
            print("bound %s %s" % (shortcut_id, properties.get("preferred_trigger")), flush=True)
        return self.request(sender, options, {"shortcuts": dbus.Array(shortcuts, signature="(sa{sv})")})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.method("test.PortalStandIn", in_signature="s")
    def Activate(self, shortcut_id):
        for session in self.sessions:
            self.Activated(session, shortcut_id, dbus.UInt64(0), {})


portal = Portal()
name = dbus.service.BusName(PORTAL, bus)
print("ready", flush=True)
GLib.MainLoop().run()
)PY";

class PortalStandIn : public BusStandIn {
  public:
    // `mode` is "answer", "refuse" or "silent"; `picture` is the file a
    // screenshot hands back.
    PortalStandIn(const std::filesystem::path& folder, const std::string& busAddress,
                  const std::string& mode, const std::filesystem::path& picture = {})
        : BusStandIn(folder, "portal_stand_in.py", kPortalScript, {mode, picture.string()},
                     "DBUS_SESSION_BUS_ADDRESS", busAddress) {}

    [[nodiscard]] bool waitUntilReady() { return waitForLine("ready"); }
};

}  // namespace zuv::testing
