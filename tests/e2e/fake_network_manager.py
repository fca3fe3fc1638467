#!/usr/bin/python3
"""A stand-in for NetworkManager on a private bus, for the end-to-end tests.

It answers the parts Linjemon asks for (ObjectManager.GetManagedObjects at /org/freedesktop,
Settings.ListConnections and Connection.GetSettings) and emits the signals NetworkManager emits
when a connection goes up or down. The test drives it through its own interface:

    linjemon.test.FakeNetworkManager.Activate(id, metered)    metered: NMMetered value (1 yes)
    linjemon.test.FakeNetworkManager.Deactivate(id)
    linjemon.test.FakeNetworkManager.Misbehave(how, count)
        the next `count` GetManagedObjects are answered "error", "late" (after 4 s) or in a
        wrong "shape" (a number where the map belongs); "" with any count answers well again

Started with --active=ID it has the connection ID (not metered) activated from the start, as
NetworkManager has after a restart.
"""
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NM = "org.freedesktop.NetworkManager"
ROOT = "/org/freedesktop"
NM_PATH = "/org/freedesktop/NetworkManager"
ACTIVE = NM + ".Connection.Active"
DEVICE = NM + ".Device"
PROPS = "org.freedesktop.DBus.Properties"
OM = "org.freedesktop.DBus.ObjectManager"
CONTROL = "linjemon.test.FakeNetworkManager"
ACTIVATED, DEACTIVATED = 2, 4


class Root(dbus.service.Object):
    """/org/freedesktop: the object manager, and the test's control."""

    def __init__(self, bus, profiles):
        super().__init__(bus, ROOT)
        self.bus = bus
        self.profiles = profiles
        self.active = {}   # id -> (active path, device path, metered)
        self.serial = 0
        self.how, self.misbehave = "", 0
        self.manager = Manager(bus, self)
        self.settings = [Profile(bus, n, p) for n, p in enumerate(profiles, 1)]
        Settings(bus, self.settings)

    def objects(self):
        objs = {NM_PATH: {NM: {"ActiveConnections": self.active_paths()}}}
        for cid, (apath, dpath, metered) in self.active.items():
            objs[apath] = {ACTIVE: active_props(cid, ACTIVATED, dpath)}
            objs[dpath] = {DEVICE: {"Metered": dbus.UInt32(metered)}}
        return objs

    def active_paths(self):
        return dbus.Array([dbus.ObjectPath(a) for a, _, _ in self.active.values()], signature="o")

    @dbus.service.method(OM, in_signature="", out_signature=None,
                         async_callbacks=("reply", "error"))
    def GetManagedObjects(self, reply, error):
        how, self.misbehave = self.misbehave, max(self.misbehave - 1, 0)
        how = self.how if how else ""
        answer = dbus.Dictionary(self.objects(), signature="oa{sa{sv}}")
        if how == "error":
            error(dbus.exceptions.DBusException("busy", name="org.freedesktop.NetworkManager.Failed"))
        elif how == "late":
            GLib.timeout_add(4000, lambda: reply(answer) and False)
        elif how == "shape":
            reply(dbus.UInt32(5))
        else:
            reply(answer)

    @dbus.service.method(CONTROL, in_signature="su")
    def Misbehave(self, how, count):
        self.how, self.misbehave = how, int(count) if how else 0

    @dbus.service.signal(OM, signature="oa{sa{sv}}")
    def InterfacesAdded(self, path, interfaces):
        pass

    @dbus.service.signal(OM, signature="oas")
    def InterfacesRemoved(self, path, interfaces):
        pass

    @dbus.service.method(CONTROL, in_signature="su")
    def Activate(self, cid, metered):
        self.serial += 1
        apath = "%s/ActiveConnection/%d" % (NM_PATH, self.serial)
        dpath = "%s/Devices/%d" % (NM_PATH, self.serial)
        self.active[cid] = (apath, dpath, metered)
        self.InterfacesAdded(dpath, {DEVICE: {"Metered": dbus.UInt32(metered)}})
        self.InterfacesAdded(apath, {ACTIVE: active_props(cid, ACTIVATED, dpath)})
        self.manager.PropertiesChanged(NM, {"ActiveConnections": self.active_paths()}, [])

    @dbus.service.method(CONTROL, in_signature="s")
    def Deactivate(self, cid):
        apath, dpath, _ = self.active.pop(cid)
        # As NetworkManager does: the state goes first, then the object leaves.
        self.manager.StateChangedOn(apath, DEACTIVATED)
        self.manager.PropertiesChanged(NM, {"ActiveConnections": self.active_paths()}, [])
        self.InterfacesRemoved(apath, [ACTIVE])
        self.InterfacesRemoved(dpath, [DEVICE])


def active_props(cid, state, dpath):
    return {"Id": cid, "State": dbus.UInt32(state),
            "Devices": dbus.Array([dbus.ObjectPath(dpath)], signature="o")}


class Manager(dbus.service.Object):
    def __init__(self, bus, root):
        super().__init__(bus, NM_PATH)
        self.bus = bus
        self.root = root

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.root.objects()[NM_PATH][NM][name]

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    def StateChangedOn(self, apath, state):
        msg = dbus.lowlevel.SignalMessage(apath, ACTIVE, "StateChanged")
        msg.append(dbus.UInt32(state), dbus.UInt32(0), signature="uu")
        self.bus.send_message(msg)


class Settings(dbus.service.Object):
    def __init__(self, bus, profiles):
        super().__init__(bus, NM_PATH + "/Settings")
        self.profiles = profiles

    @dbus.service.method(NM + ".Settings", out_signature="ao")
    def ListConnections(self):
        return dbus.Array([dbus.ObjectPath(p.path) for p in self.profiles], signature="o")


class Profile(dbus.service.Object):
    def __init__(self, bus, n, cid):
        self.path = "%s/Settings/%d" % (NM_PATH, n)
        super().__init__(bus, self.path)
        self.cid = cid

    @dbus.service.method(NM + ".Settings.Connection", out_signature="a{sa{sv}}")
    def GetSettings(self):
        return {"connection": {"id": self.cid, "type": "gsm"}}


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    active = [a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--active=")]
    profiles = [a for a in sys.argv[2:] if not a.startswith("--")]
    root = Root(bus, profiles)
    for cid in active:
        root.Activate(cid, 2)
    name = dbus.service.BusName(NM, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, root


if __name__ == "__main__":
    main()
