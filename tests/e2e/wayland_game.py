# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Presses the game's buttons through the accessibility bus (weston's headless
output has no input devices): the type toggle once, "add player" three times,
"roll dice", then waits for the all-computer game to end the program.
Run inside a private D-Bus session; wayland.sh checks the game's stderr."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

WAIT = 60  # seconds for the game to show itself on the bus
GAME_LIMIT = 120  # the whole all-computer game, under the sanitizers

game_binary = sys.argv[1]
game = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if game is not None and game.poll() is None:
        game.kill()
        game.wait()
    sys.exit(1)


def wait_for(what, check, limit=WAIT):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if game.poll() is not None:
            fail(f"the game ended with status {game.returncode} while waiting for {what}")
        found = check()
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {limit} s")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, name):
    for child in children(node):
        if child is None:
            continue
        if child.name == name:
            return child
        inner = find(child, name)
        if inner is not None:
            return inner
    return None


def press(name):
    app = next((c for c in children(pyatspi.Registry.getDesktop(0))
                if c is not None and c.name == "tollmark"), None)
    button = find(app, name) if app is not None else None
    if button is None:
        return False
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return action.doAction(i)
    fail(f"'{name}' offers no press action")


def main():
    global game
    # As a screen reader does when it starts: programs then open their
    # accessibility to the bus.
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, WAIT * 1000, None)
    env = dict(os.environ, WAYLAND_DEBUG="1")
    with open(os.environ["GAME_ERR"], "w") as err:
        game = subprocess.Popen([game_binary], env=env, stdout=subprocess.DEVNULL, stderr=err)
    wait_for("type toggle on the accessibility bus", lambda: press("Human"))
    wait_for("toggle to show AI", lambda: find_label(" AI "))
    for _ in range(3):
        press("add player")
        time.sleep(0.3)
    # The press runs the whole game of computer players before it returns, and
    # the program quits at the end: the bus's call has no answer to wait for.
    try:
        press("roll dice")
    except GLib.GError:
        pass
    try:
        status = game.wait(timeout=GAME_LIMIT)
    except subprocess.TimeoutExpired:
        fail(f"the all-computer game was still running {GAME_LIMIT} s after the roll")
    if status != 0:
        fail(f"the game ended with status {status}")
    print("the all-computer game ended the program by itself, status 0")


def find_label(name):
    app = next((c for c in children(pyatspi.Registry.getDesktop(0))
                if c is not None and c.name == "tollmark"), None)
    return app is not None and find(app, name) is not None


main()
