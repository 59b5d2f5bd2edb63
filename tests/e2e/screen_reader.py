#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Plays a short game of the real program with Tab, Space and Enter alone and
follows it the way a screen reader does: through the desktop's accessibility
bus (AT-SPI), reading the window's accessible tree and listening for its
events.

    screen_reader.py TOLLMARK HELPERS_DIR

Runs inside a private D-Bus session on a private X display (screen_reader.sh
sets both up). It turns the screen reader status on, as a screen reader does
when it starts, so the game opens itself to the bus as it would on a desktop.
Every wait is bounded; a failure says what it waited for.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

WAIT = 20  # seconds for anything the game should do at once
MOVE_WAIT = 30  # a move: the walk and the fading trail, under the sanitizers

game_binary, helpers = sys.argv[1], sys.argv[2]
heard = []  # (event type, source name, any_data) in arrival order
game = None
window_id = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if game is not None and game.poll() is None:
        game.kill()
        game.wait()
    if game is not None:
        with open(os.environ["GAME_ERR"]) as err:
            print("--- game's stderr ---\n" + err.read(), file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the accessibility bus deliver what is waiting, for `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, check, limit=WAIT):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if game.poll() is not None:
            fail(f"the game exited (status {game.returncode}) while waiting for {what}")
        try:
            result = check()
        except Exception:  # the tree changes under a reader: ask again
            result = None
        if result:
            return result
        pump(0.1)
    fail(f"no {what} within {limit} s")


def on_event(event):
    try:
        name = event.source.name
    except Exception:
        name = None
    heard.append((event.type, name, event.any_data))


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused_name(node):
    for child in children(node):
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child.name
        inner = focused_name(child)
        if inner is not None:
            return inner
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def dump(node, depth=0, out=None):
    """A short outline: role, name and description; the board's spaces in brief."""
    out = [] if out is None else out
    for child in children(node):
        line = "  " * depth + f"{child.getRoleName()}: {child.name!r}"
        if child.description:
            line += f" ({child.description})"
        if not showing(child):
            line += " [not showing]"
        out.append(line)
        if child.name == "board":
            # The spaces in brief: GO, the first space for sale, and any owned.
            pad = "  " * (depth + 1)
            for index, part in enumerate(children(child)):
                if index < 2 or part.getRoleName() != "image" or "owned by" in part.name:
                    said = f" ({part.description})" if part.description else ""
                    out.append(f"{pad}{part.getRoleName()}: {part.name!r}{said}")
            out.append(f"{pad}({child.childCount} in all)")
        else:
            dump(child, depth + 1, out)
    return out


def key(name):
    # To the window with the keyboard, as typed: events sent to a window
    # directly are marked as sent, and toolkits may ignore them.
    subprocess.run(["xdotool", "key", name], check=True, timeout=WAIT)
    pump(0.3)


def main():
    global game, window_id
    for event_type in ("object:text-changed:insert", "object:property-change:accessible-name",
                       "object:property-change:accessible-description", "focus:",
                       "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, event_type)

    # As a screen reader does when it starts: programs then open their
    # accessibility to the bus, as the game must.
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, WAIT * 1000, None)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    with open(os.environ["GAME_ERR"], "w") as err:
        game = subprocess.Popen([game_binary], env=env, stdout=subprocess.DEVNULL, stderr=err)

    def app():
        for candidate in children(pyatspi.Registry.getDesktop(0)):
            if candidate is not None and candidate.name == "tollmark":
                return candidate
        return None

    application = wait_for("game on the accessibility bus", app, 60)
    frame = wait_for("game window on the accessibility bus",
                     lambda: [w for w in children(application) if w.name == "Tollmark - Vaultacre"])
    # Nothing of the game stands outside its window.
    if application.childCount != 1:
        fail("the application shows more than its window: "
             + repr([c.name for c in children(application)]))
    canvas = wait_for("canvas in the window", lambda: children(frame[0])[0])

    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^Tollmark - Vaultacre$"], capture_output=True, text=True,
                           timeout=60).stdout.split()
    if not found:
        fail("no game window on the X display")
    window_id = found[0]
    # No window manager runs: give the window the keyboard as one would.
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=WAIT)
    pump(0.5)

    def named(name, under=None):
        for child in children(under or canvas):
            if child.name == name:
                return child
            if child.childCount:
                inner = named(name, child)
                if inner is not None:
                    return inner
        return None

    top = [c.name for c in children(canvas)]
    expected_top = ["(Add player's at the bottom right to begin.)", "board", "die, 0",
                    "roll dice", "Current Player:", "", "Buy Property", "", "new player",
                    "recent moves, newest first"]
    if top != expected_top:
        fail(f"the canvas reads {top!r}, expected {expected_top!r}")
    panel = [c.name for c in children(named("new player"))]
    if panel != ["ADD PLAYER:", "new player name", "new player color", "Human", "Dragon",
                 "add player"]:
        fail(f"the add-player panel reads {panel!r}")
    board = named("board")
    if board.childCount != 25:
        fail(f"the board has {board.childCount} children, expected its 25 spaces")
    print("--- at the start ---")
    print("\n".join(dump(canvas)))

    # Two players, with Tab to the add-player button, then Space and Enter.
    for _ in range(5):
        key("Tab")
    wait_for("keyboard on 'add player'", lambda: focused_name(canvas) == "add player")
    if not any(t.startswith("focus") or "focused" in t for t, n, _ in heard if n == "add player"):
        fail("no focus event for 'add player' reached the bus")
    key("space")
    key("Return")
    money = children(canvas)[7]
    lines = wait_for("two players in the money list",
                     lambda: (lambda t: t if len(t) == 2 else None)(text_of(money).split(", ")))
    names = [line.rsplit(": ", 1)[0] for line in lines]
    if any(not line.endswith(": 1000$") for line in lines):
        fail(f"the money list reads {lines!r}")
    first, second = names  # the second added moves first

    # The last player added rolls: Tab from "add player" to "roll dice".
    key("Tab")
    wait_for("keyboard on 'roll dice'", lambda: focused_name(canvas) == "roll dice")
    heard.clear()
    key("space")
    die = children(canvas)[2]
    read_out = children(canvas)[5]
    wait_for(f"{first}'s turn in the read-out",
             lambda: text_of(read_out).startswith(f"{first}, 1000 dollars, on GO"), MOVE_WAIT)
    rolled = int(re.fullmatch(r"die, (\d)", text_of(die)).group(1))
    if not any(n == f"die, {rolled}" and t.startswith("object:text-changed")
               for t, n, _ in heard):
        fail(f"no text-changed event for the die's {rolled}: heard {heard!r}")
    if not any(t.endswith("accessible-name") and n.startswith(f"{first}, 1000 dollars")
               for t, n, _ in heard if n):
        fail("no name-change event for the new read-out")

    # The keyboard comes back to "roll dice" once the move is over.
    wait_for("keyboard back on 'roll dice'", lambda: focused_name(canvas) == "roll dice",
             MOVE_WAIT)
    key("space")
    wait_for(f"{second}'s turn",
             lambda: text_of(read_out).startswith(f"{second}, 1000 dollars"),
             MOVE_WAIT)
    buy = children(canvas)[6]
    wait_for("'Buy Property' offered", lambda: showing(buy))
    space = children(board)[rolled]
    price = int(re.search(r"price (\d+)", space.name).group(1))
    if not space.name.endswith(", free"):
        fail(f"{second}'s landing reads {space.name!r}, expected it free")

    # Tab from "roll dice" to "Buy Property", then Space buys.
    wait_for("keyboard back on 'roll dice'", lambda: focused_name(canvas) == "roll dice",
             MOVE_WAIT)
    key("Tab")
    wait_for("keyboard on 'Buy Property'", lambda: focused_name(canvas) == "Buy Property")
    heard.clear()
    key("space")
    wait_for("the space read as bought",
             lambda: space.name.endswith(f", owned by {second}"))
    wait_for("the name-change event",
             lambda: any(t.endswith("accessible-name") and n == space.name
                         for t, n, _ in heard))
    wait_for("the money list after the purchase",
             lambda: f"{second}: {1000 - price}$" in text_of(money).split(", "))
    if showing(buy):
        fail("'Buy Property' still showing after the purchase")
    # Each move and the purchase, newest first, in the list a reader can review.
    recent = named("recent moves, newest first")
    entries = wait_for("the recent moves listed",
                       lambda: (lambda e: e if len(e) == 3 else None)(
                           [c.name for c in children(recent)]))
    if not (entries[0].startswith(f"{second} bought ") and
            entries[1].startswith(f"{first} rolled ") and
            entries[2].startswith(f"{second} rolled {rolled} to ")):
        fail(f"the recent moves read {entries!r}")
    print("--- after the purchase ---")
    print("\n".join(dump(canvas)))
    label = space.name

    subprocess.run([os.path.join(helpers, "e2e_close_window"), window_id], check=True,
                   timeout=WAIT)
    try:
        status = game.wait(WAIT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after its window was closed")
    with open(os.environ["GAME_ERR"]) as err:
        if re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", err.read()):
            fail("a sanitizer reported a fault")
    if status != 0:
        fail(f"the game ended with status {status}")
    print(f"PASS: {second} rolled {rolled} and bought {label!r} with the keyboard alone; "
          "the reader followed every change")


if __name__ == "__main__":
    try:
        main()
    finally:
        # However the run ends, the game does not outlive it.
        if game is not None and game.poll() is None:
            game.kill()
            game.wait()
