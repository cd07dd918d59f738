#pragma once

// A stand-in for the desktop's location service: it takes GeoClue2's bus
// name on the bus it is given (as the system bus) and offers the manager,
// one client and one location object. It prints what it is asked ("client",
// "set DesktopId <id>", "set RequestedAccuracyLevel <n>", "start", "stop")
// and answers in one of three ways:
//   answer  – Start succeeds and the position it was given follows
//   refuse  – Start is refused, as when the user denies the application
//   silent  – Start succeeds but no position ever comes
// Like the real service, it refuses Start from a client with no DesktopId.

#include <filesystem>
#include <string>

#include "support/BusStandIn.h"

namespace zuv::testing {

inline constexpr const char* kGeoClueScript = R"PY(
import sys
import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MODE, LATITUDE, LONGITUDE = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
ROOT = "/org/freedesktop/GeoClue2"
CLIENT = "org.freedesktop.GeoClue2.Client"
PROPERTIES = "org.freedesktop.DBus.Properties"
DBusGMainLoop(set_as_default=True)
bus = dbus.SystemBus()


class Location(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, ROOT + "/Location/1")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"Latitude": dbus.Double(LATITUDE), "Longitude": dbus.Double(LONGITUDE),
                "Accuracy": dbus.Double(25.0), "Altitude": dbus.Double(-1.7976931348623157e308)}


class Client(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, ROOT + "/Client/1")
        self.properties = {"DesktopId": "", "RequestedAccuracyLevel": dbus.UInt32(0)}
        self.location = None

    @dbus.service.method(PROPERTIES, in_signature="ssv")
    def Set(self, interface, name, value):
        self.properties[name] = value
        print("set %s %s" % (name, value), flush=True)

    @dbus.service.method(CLIENT)
    def Start(self):
        print("start", flush=True)
        if MODE == "refuse" or not self.properties["DesktopId"]:
            raise dbus.exceptions.DBusException(
                "Geolocation disabled for this application",
                name="org.freedesktop.DBus.Error.AccessDenied")
        if MODE == "answer":
            GLib.idle_add(self.locate)

    def locate(self):
        if self.location is None:
            self.location = Location()
        self.LocationUpdated(dbus.ObjectPath("/"), dbus.ObjectPath(self.location.__dbus_object_path__))
        return False

    @dbus.service.method(CLIENT)
    def Stop(self):
        print("stop", flush=True)

    @dbus.service.signal(CLIENT, signature="oo")
    def LocationUpdated(self, old, new):
        pass


class Manager(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, ROOT + "/Manager")
        self.client = Client()

    @dbus.service.method("org.freedesktop.GeoClue2.Manager", out_signature="o")
    def GetClient(self):
        print("client", flush=True)
        return dbus.ObjectPath(self.client.__dbus_object_path__)


manager = Manager()
name = dbus.service.BusName("org.freedesktop.GeoClue2", bus)
print("ready", flush=True)
GLib.MainLoop().run()
)PY";

class GeoClueStandIn : public BusStandIn {
  public:
    // `mode` is "answer", "refuse" or "silent".
    GeoClueStandIn(const std::filesystem::path& folder, const std::string& busAddress,
                   const std::string& mode, double latitude = 0, double longitude = 0)
        : BusStandIn(folder, "geoclue_stand_in.py", kGeoClueScript,
                     {mode, std::to_string(latitude), std::to_string(longitude)},
                     "DBUS_SYSTEM_BUS_ADDRESS", busAddress) {}

    [[nodiscard]] bool waitUntilReady() { return waitForLine("ready"); }
};

}  // namespace zuv::testing
