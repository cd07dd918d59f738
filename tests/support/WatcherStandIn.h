#pragma once

// A StatusNotifierWatcher stand-in for the tray tests: it takes the
// watcher's bus name on the session bus it is started on, says it has a
// host, and prints "registered <bus name> <object path>" for every item that
// registers with it. Like a host, it then follows the item's signals, one
// line each: "signal <name>" and the arguments in Python's quoted form
// ("signal XAyatanaNewLabel 'Mail' 'Mail'").

#include <filesystem>
#include <string>

#include "support/BusStandIn.h"

namespace zuv::testing {

inline constexpr const char* kWatcherScript = R"PY(
import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def said(*args, member=None):
    print("signal", member, *[repr(str(a)) for a in args], flush=True)


class Watcher(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        name, path = (sender, service) if service.startswith("/") else (service, "/StatusNotifierItem")
        if name + path not in self.items:
            self.items.append(name + path)
            bus.add_signal_receiver(said, dbus_interface="org.kde.StatusNotifierItem",
                                    bus_name=name, path=path, member_keyword="member")
        print("registered", name, path, flush=True)
        self.StatusNotifierItemRegistered(name + path)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": True,
            "ProtocolVersion": dbus.Int32(0),
        }


    # dbus-python leaves properties out of its introspection data, and Qt
    # reads the watcher's properties through it.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  </interface>
</node>"""


watcher = Watcher()
name = dbus.service.BusName(WATCHER, bus)
print("watching", flush=True)
GLib.MainLoop().run()
)PY";

class WatcherStandIn : public BusStandIn {
  public:
    WatcherStandIn(const std::filesystem::path& folder, const std::string& busAddress)
        : BusStandIn(folder, "status_notifier_watcher.py", kWatcherScript, {},
                     "DBUS_SESSION_BUS_ADDRESS", busAddress) {}

    [[nodiscard]] bool waitUntilWatching() { return waitForLine("watching"); }
};

}  // namespace zuv::testing
