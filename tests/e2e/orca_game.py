#!/usr/bin/python3
"""Plays a short game of the real program with the keyboard alone under the
desktop's screen reader, Orca, with its default settings, and checks what it
spoke after each key: every utterance is a "SPEECH OUTPUT:" line of its debug
file. What it said of a move is checked against what the window shows, read
back through the accessibility bus: the die, the current player's read-out and
the money list.

    orca_game.py TOLLMARK WORK_DIR

Runs inside a private D-Bus session on a private X display with a private
home (orca.sh sets them up). Every wait is bounded; a failure quotes what
Orca said.
"""

import os
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

WAIT = 20  # seconds for a reply to a key that moves nothing
MOVE_WAIT = 40  # a move, and a computer player's turn after it, under the sanitizers

game_binary, work = sys.argv[1], sys.argv[2]
debug_file = os.path.join(work, "orca.debug")
debug_text = bytearray()  # Orca's debug output so far
debug_lock = threading.Lock()
processes = []
spoken_before = 0  # utterances already matched
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")
MOVE = re.compile(r"(?P<mover>.+?) rolled (?P<die>[1-6]), landed on (?P<place>[^,.]+)"
                  r"(?P<changes>.*?)(, has (?P<money>\d+)\.| and is bankrupt\.)"
                  r"(?P<won> .+ has won the game\.)?"
                  r" (?P<next>.+?)'s turn(, can buy (?P<offer>.+) for (?P<price>\d+))?\.$")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("--- what Orca said ---\n" + "\n".join(utterances()), file=sys.stderr)
    for process in processes:
        if process.poll() is None:
            process.kill()
    sys.exit(1)


def follow_debug_output():
    """Gives Orca a terminal to write its debug output to, and keeps what it
    writes. Orca buffers a file it opens, so a plain file would hold back
    the last lines until it exits; to a terminal it writes each line at once."""
    reading_end, writing_end = os.openpty()
    tty.setraw(writing_end)

    def keep():
        with open(debug_file, "wb") as copy:
            while True:
                try:
                    data = os.read(reading_end, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                with debug_lock:
                    debug_text.extend(data)

    threading.Thread(target=keep, daemon=True).start()
    return os.ttyname(writing_end)


def utterances():
    with debug_lock:
        text = debug_text.decode("utf-8", errors="replace")
    return [m.group(1).strip() for m in SPEECH.finditer(text)]


def hear(what, check, limit=WAIT):
    """Waits for an utterance, after those already heard, that `check` accepts;
    returns its match and moves past it."""
    global spoken_before
    end = time.monotonic() + limit
    while time.monotonic() < end:
        for process in processes:
            if process.poll() is not None:
                fail(f"{process.args[0]} exited while waiting for {what}")
        said = utterances()
        for index in range(spoken_before, len(said)):
            found = check(said[index])
            if found:
                spoken_before = index + 1
                return found
        time.sleep(0.1)
    fail(f"Orca did not say {what} within {limit} s")


def hear_text(text, limit=WAIT):
    return hear(repr(text), lambda said: said == text or said == text + ".", limit)


def key(name):
    # As a player would, once Orca has finished with the last key: a key
    # reaches the game only after Orca has seen it, and Orca sees one at a time.
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "--delay", "0", name], check=True, timeout=WAIT)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "tollmark":
            return child
    return None


def readings():
    """Every name in the game's window, in reading order."""
    names = []

    def walk(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                names.append(child.name)
                walk(child)

    walk(app())
    return names


def reading(pattern):
    """The first name in the window that `pattern` matches at its start."""
    for name in readings():
        if re.match(pattern, name):
            return name
    fail(f"nothing in the window reads as {pattern!r}")


def check_move(mover):
    """Waits for the sentence of `mover`'s move."""
    return hear(f"the move of {mover}",
                lambda said: MOVE.match(said) if said.startswith(mover + " rolled") else None,
                MOVE_WAIT)


def check_against_window(move):
    # The window has settled once the turn is back with a human: what was
    # spoken of the last move is what the window shows now.
    die = reading("die, ")
    if die != f"die, {move['die']}":
        fail(f"Orca said the die showed {move['die']}; the window reads {die!r}")
    # The current player's read-out: "Ann, 1000 dollars, on GO".
    current = reading(r"[^,]+, \d+ dollars, on ")
    if not current.startswith(move["next"] + ", "):
        fail(f"Orca said it is {move['next']}'s turn; the read-out is {current!r}")
    token = reading(re.escape(move["mover"]) + ", (Dragon|Mage), on ")
    if not token.split(", on ")[1].startswith(move["place"]):
        fail(f"Orca said {move['mover']} landed on {move['place']}; the token reads {token!r}")
    if move["money"]:
        # The money list reads as one line: "Ann: 1000$, Bob: 1000$".
        line = next((part for part in reading("Ann: ").split(", ")
                     if part.startswith(move["mover"] + ": ")), None)
        if line != f"{move['mover']}: {move['money']}$":
            fail(f"Orca said {move['mover']} has {move['money']}; the money list reads {line!r}")


def main():
    env = dict(os.environ)
    processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(work, "openbox.log"), "w")))
    processes.append(subprocess.Popen(["orca", "--debug-file", follow_debug_output()],
                                      stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(work, "orca.log"), "w"), env=env))
    hear_text("Screen reader on", WAIT)
    processes.append(subprocess.Popen([game_binary], stdout=subprocess.DEVNULL,
                                      stderr=open(os.environ["GAME_ERR"], "w")))
    hear("the window's title", lambda said: said.startswith("Tollmark"), WAIT)

    # The first Tab reaches the name field and says so.
    key("Tab")
    hear_text("new player name text")
    subprocess.run(["xdotool", "type", "--delay", "50", "Ann"], check=True, timeout=WAIT)
    for expected in ("new player color text", "Human push button", "Dragon push button",
                     "add player push button"):
        key("Tab")
        hear_text(expected)
    key("space")
    hear_text("Ann joined, human, with 1000. Ann's turn")

    # A computer player: the type toggle says its new value when pressed.
    key("Tab")
    hear_text("roll dice push button")
    key("Tab")
    hear_text("new player name text")
    subprocess.run(["xdotool", "type", "--delay", "50", "Bob"], check=True, timeout=WAIT)
    key("Tab")
    hear_text("new player color text")
    key("Tab")
    hear_text("Human push button")
    key("space")
    hear_text("AI")
    for expected in ("Mage push button", "add player push button"):
        key("Tab")
        hear_text(expected)
    key("space")
    hear_text("Bob joined, computer, with 1000. Bob's turn")

    # The computer player waits for its first roll; then the turn is Ann's
    # and the keyboard is back on the die.
    key("Tab")
    hear_text("roll dice push button")
    key("space")
    move = check_move("Bob")
    if move["next"] != "Ann":
        fail(f"after Bob's move Orca said it is {move['next']}'s turn")
    check_against_window(move)

    # Ann rolls until she is offered a space, hearing her own move first and
    # then the computer player's, each with the turn that follows.
    bought = False
    for _ in range(6):
        offer = move["offer"]
        if offer and move["next"] == "Ann":
            key("Tab")
            hear_text("Buy Property push button")
            pressed_at = spoken_before
            key("space")
            hear(f"Ann's purchase of {offer}",
                 lambda said: said.startswith(f"Ann bought {offer} for {move['price']}, has "))
            # The button went away with the purchase; the keyboard went to the
            # die, and Orca said so (just before the purchase).
            if not any(said.startswith("roll dice push button")
                       for said in utterances()[pressed_at:]):
                fail("after the purchase Orca did not say the keyboard is on roll dice")
            bought = True
        key("space")
        move = check_move("Ann")
        if move["next"] == "Bob":
            move = check_move("Bob")
        check_against_window(move)
        if bought:
            break
    if not bought:
        fail("Ann was never offered a space to buy")

    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
    print("\n".join(utterances()))


main()
