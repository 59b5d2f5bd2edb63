#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

"""Plays the real program with the keyboard alone under the desktop's screen
reader, Orca, with its default settings, and checks what a player hears: the
speech goes to a loudspeaker that plays in real time (a PulseAudio null sink,
recorded from its monitor), and speech-dispatcher's own log tells when each
sentence began, ended or was cut off.

    orca_game.py TOLLMARK WORK_DIR [LANGUAGE]

In English (the default), four games:
  1. Ann and three computer players. Eight rounds in which Ann presses Space
     a second after the speaker falls silent: every sentence of every round is
     heard whole, a round's speech lasts at most 8 s, and the first word of a
     round comes within 1 s of the roll. Along the way Ann buys a space.
  2. The same game on, eight rounds with Space pressed 3 s after each roll:
     Ann's own move, with its offer, is heard whole each time; what the next
     key cut off is in the list of recent moves, which the game's key reads
     out (the last round, then all of them) and Orca's flat review reaches,
     and Orca's commands that repeat its last notifications say them again.
  3. Ann and seven computer players, eight rounds as in 1; a round's speech
     may last 1.5 s more for each computer player past the third.
  4. Three computer players alone, to the end: speech never lags play by
     more than 5 s, Orca drops nothing, and the ending the game had (a
     winner, or a quit with who ends ahead) and the closing are heard whole
     before the program ends by itself.

What was heard of every round is checked against the game's own record of
it as ../support/heard.py checks it: who moved where, what was paid to whom,
who went bankrupt, every amount Ann gained or lost, no two numbers in a row.

In another language (de), the program speaks it and Orca reads it with that
language's voice (orca.sh sets the voice; Orca's own words stay English): one
game of Ann and three computer players, six rounds paced as in 1, each held
to the same time and checked against the record in the same way. The words
expected are the program's translation catalogue's, and every sentence must have gone to the synthesizer in the voice of
that language.

Runs inside a private D-Bus session on a private X display with a private
home (orca.sh sets them up). Every wait is bounded; a failure quotes what
was heard. The transcript of what came out of the speaker is printed.
"""

import array
import datetime
import json
import math
import os
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import heard  # noqa: E402

WAIT = 20  # seconds for a reply to a key
ROUND_WAIT = 60  # a round of four players, and its speech
ECHO = ("space", "tab", "F2", "F 2", "F7", "F 7", "F8", "F 8", "insert")  # Orca's echo of the keys pressed

game_binary, work = sys.argv[1], sys.argv[2]
LANGUAGE = sys.argv[3] if len(sys.argv) > 3 else "en"
ANN = heard.ANN
processes = []
failures = []


def log(message):
    print(message, flush=True)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    for process in processes:
        if process.poll() is None:
            process.kill()
    sys.exit(1)


try:
    WORDS = heard.Words(LANGUAGE)
except heard.HearingError as error:
    fail(str(error))


class Loudspeaker:
    """The speaker's sound as it plays: stretches of sound, each from its
    first loud 10 ms to its last, on the monotonic clock. A quarter second of
    quiet ends a stretch, so the pauses inside a sentence do not."""

    RATE = 16000
    CHUNK = 160  # samples: 10 ms
    LOUD = 150  # RMS; silence is 0, speech peaks in the thousands
    HANGOVER = 0.25

    def __init__(self, source):
        self.lock = threading.Lock()
        self.stretches = []
        self.start = None
        self.last_loud = None
        self.recorder = subprocess.Popen(
            ["parec", "--device=" + source, "--format=s16le", "--rate=%d" % self.RATE,
             "--channels=1", "--latency-msec=10", "--raw"], stdout=subprocess.PIPE)
        processes.append(self.recorder)
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        while True:
            data = self.recorder.stdout.read(self.CHUNK * 2)
            if not data:
                return
            now = time.monotonic()
            samples = array.array("h", data)
            rms = math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))
            with self.lock:
                if rms > self.LOUD:
                    if self.start is None:
                        self.start = now - len(samples) / self.RATE
                    self.last_loud = now
                elif self.start is not None and now - self.last_loud > self.HANGOVER:
                    self.stretches.append((self.start, self.last_loud))
                    self.start = None

    def quiet_since(self):
        """When the speaker fell silent, or None while it sounds."""
        with self.lock:
            if self.start is not None:
                return None
            return self.stretches[-1][1] if self.stretches else 0.0

    def wait_quiet(self, seconds, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            since = self.quiet_since()
            if since is not None and time.monotonic() - since >= seconds:
                return
            time.sleep(0.02)
        fail(f"the speaker did not fall silent for {seconds} s within {limit} s")

    def wait_sound_after(self, moment, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            with self.lock:
                if self.start is not None and self.start > moment or any(
                        start > moment for start, _ in self.stretches):
                    return
            time.sleep(0.02)
        fail(f"nothing came out of the speaker within {limit} s")

    def sound_between(self, begin, end):
        """The stretches that started in [begin, end)."""
        with self.lock:
            return [s for s in self.stretches if begin <= s[0] < end]


class Message:
    def __init__(self, text, sent, voice):
        self.text = text
        self.sent = sent  # when speech-dispatcher handed it to the synthesizer
        # The synthesizer's language and named voice it was spoken with.
        self.voice = voice
        self.begun = self.ended = self.stopped = None

    @property
    def whole(self):
        return self.ended is not None and self.stopped is None


def log_stamps(lines):
    """Each line's time from speech-dispatcher's stamps, None for a line
    without one. A stamp joins the second of time() to the microseconds of
    gettimeofday(), and time() lags behind by up to a clock tick: a line
    written just after a full second can read a whole second early. Lines
    come in bursts, so such a stamp is read as the second nearest the next
    line's that is past any doubt."""
    stamp = re.compile(r"^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\]")
    raw = []
    for line in lines:
        found = stamp.match(line)
        if found:
            wall = datetime.datetime.strptime(found.group(1), "%a %b %d %H:%M:%S %Y")
            raw.append((wall.timestamp(), int(found.group(2)) / 1e6))
        else:
            raw.append(None)
    doubtful = 0.02  # more than a tick of any kernel
    times, reference = [None] * len(raw), None
    for index in reversed(range(len(raw))):
        if raw[index] is None:
            continue
        second, fraction = raw[index]
        if fraction >= doubtful or reference is None:
            times[index] = second + fraction
        else:
            times[index] = min((second + fraction, second + 1 + fraction),
                               key=lambda t: abs(t - reference))
        if fraction >= doubtful:
            reference = times[index]
    return times


def speech_messages(offset):
    """What speech-dispatcher spoke, in order, on the monotonic clock."""
    messages, last = [], None
    # The synthesizer keeps its settings until speech-dispatcher sends it new
    # ones, a line each, before a message that needs them.
    voice = {"language": None, "synthesis_voice": None}
    path = os.path.join(work, "speechd", "speech-dispatcher.log")
    with open(path, encoding="utf-8", errors="replace") as speechd_log:
        lines = speechd_log.readlines()
    for line, stamped in zip(lines, log_stamps(lines)):
        if stamped is not None:
            last = stamped - offset
        setting = re.match(r"(language|synthesis_voice)=(.*)$", line.strip())
        if setting:
            voice[setting.group(1)] = setting.group(2)
        elif "Command sent to output module: |<speak>" in line:
            text = line.split("<speak>", 1)[1].rsplit("</speak>", 1)[0]
            messages.append(Message(re.sub(r"<mark[^>]*/>", "", text).strip(), last,
                                    dict(voice)))
        elif messages and "Event from output module while speaking: |70" in line:
            current = messages[-1]
            if "701 BEGIN" in line and current.begun is None:
                current.begun = last
            elif "702 END" in line and current.ended is None:
                current.ended = last
            elif "703 STOP" in line and current.stopped is None:
                current.stopped = last
    return messages


class Orca:
    """Orca with its debug output followed: Orca buffers a file it opens, so
    it gets a terminal, to which it writes each line at once."""

    def __init__(self):
        self.lock = threading.Lock()
        self.text = bytearray()
        reading_end, writing_end = os.openpty()
        tty.setraw(writing_end)
        threading.Thread(target=self._keep, args=(reading_end,), daemon=True).start()
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(writing_end)], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(work, "orca.log"), "w"))
        processes.append(self.process)

    def _keep(self, reading_end):
        with open(os.path.join(work, "orca.debug"), "wb") as copy:
            while True:
                try:
                    data = os.read(reading_end, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                with self.lock:
                    self.text.extend(data)

    def debug(self):
        with self.lock:
            return self.text.decode("utf-8", errors="replace")

    def said(self):
        # Each is followed by its voice's settings: Orca's defaults, or a
        # voice given a language. Once the default voice has a language of
        # its own, the others are no longer the same as it, and Orca names
        # the first voice that has the settings it spoke with.
        return [m.group(1).strip() for m in re.finditer(
            r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\[?\{'(?:established|family)'",
            self.debug())]

    def said_within(self, check, limit, after=0):
        """What Orca said that passes `check`, or None after `limit` s."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            for said in self.said()[after:]:
                if check(said):
                    return said
            time.sleep(0.05)
        return None

    def wait_said(self, check, what, limit=WAIT, after=0):
        said = self.said_within(check, limit, after)
        if said is None:
            fail(f"Orca did not say {what} within {limit} s; it said {self.said()[after:]!r}")
        return said

    def stop(self):
        self.process.kill()
        self.process.wait(WAIT)

    def notifications(self, day_offset):
        """Each notification Orca received from the game: when, on the
        monotonic clock, and the words it then spoke of it."""
        received = []
        pending = None
        for line in self.debug().splitlines():
            found = re.match(r"(\d\d):(\d\d):(\d\d\.\d+) - (.*)", line)
            if not found:
                continue
            rest = found.group(4)
            if rest.startswith("EVENT MANAGER: object:state-changed:showing for [notification"):
                seconds = int(found.group(1)) * 3600 + int(found.group(2)) * 60 + float(
                    found.group(3))
                pending = seconds - day_offset
            elif pending is not None and rest.startswith("SPEECH OUTPUT: '"):
                received.append((pending, rest.split("'", 2)[1].strip()))
                pending = None
        return received


def key(name):
    subprocess.run(["xdotool", "key", "--delay", "0", name], check=True, timeout=WAIT)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True, timeout=WAIT)


def desktop_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "tollmark":
            return child
    return None


def find(node, check):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if check(child):
            return child
        inner = find(child, check)
        if inner is not None:
            return inner
    return None


def named(name):
    app = desktop_app()
    return find(app, lambda node: node.name == name) if app else None


def named_starting(start):
    app = desktop_app()
    found = find(app, lambda node: node.name.startswith(start)
                 and node.getRole() == pyatspi.ROLE_IMAGE) if app else None
    return found.name if found else None


def roll_dice_back():
    """Whether the die is on the board again, that is the turn is back with Ann."""
    button = named(WORDS.control("roll dice"))
    return button is not None and button.getState().contains(pyatspi.STATE_SHOWING)


def wait_until(check, what, limit=WAIT):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            if check():
                return
        except Exception:  # the tree changes under a reader: ask again
            pass
        time.sleep(0.05)
    fail(f"no {what} within {limit} s")


class Record:
    """The game's own record of what the rules did, an event a line."""

    def __init__(self, name):
        self.path = os.path.join(work, name + ".jsonl")

    def events(self):
        try:
            with open(self.path) as lines:
                events = [json.loads(line) for line in lines if line.endswith("\n")]
        except FileNotFoundError:
            return []
        try:
            WORDS.learn_numbers(events[:1])
        except heard.HearingError as error:
            fail(str(error))
        return events

    def count(self):
        return len(self.events())


def start_game(orca, spoken_before, record):
    environment = dict(os.environ, TOLLMARK_RECORD=record.path)
    if WORDS.language != "en":
        # The game alone speaks the language, chosen as a player chooses it;
        # a locale forced on everything would keep it English.
        environment["LANGUAGE"] = WORDS.language
        environment.pop("LC_ALL", None)
        environment.pop("LC_MESSAGES", None)
    game = subprocess.Popen([game_binary], stdout=subprocess.DEVNULL,
                            stderr=open(os.environ["GAME_ERR"], "a"), env=environment)
    processes.append(game)
    # Orca names the window, or at least the canvas that has the keyboard.
    orca.wait_said(lambda s: s.startswith(("Tollmark", WORDS.phrase("playing area"))),
                   "the window", after=spoken_before)
    return game


def add_player(orca, name, computer, first):
    """Tab to the name field (from nowhere, or from "add player" by way of
    "roll dice"), type the name, Tab to the type toggle, Tab on to "add
    player" and press Space."""
    spoken = len(orca.said())
    for _ in range(1 if first else 2):
        key("Tab")
        time.sleep(0.3)
    orca.wait_said(lambda s: s.startswith(WORDS.phrase("new player name")), "the name field",
                   after=spoken)
    type_text(name)
    key("Tab")
    key("Tab")
    # The toggle's label has spaces about a short word; Orca says it trimmed.
    human, ai = WORDS.control("Human").strip(), WORDS.control(" AI ").strip()
    toggle = orca.wait_said(
        lambda s: re.match(f"({re.escape(human)}|{re.escape(ai)}) +push button", s) is not None,
        "the type toggle", after=spoken)
    if computer != toggle.startswith(ai):
        spoken = len(orca.said())
        key("space")
        orca.wait_said(lambda s: s.strip(" .") in (ai, human), "the new type", after=spoken)
    key("Tab")
    key("Tab")
    orca.wait_said(lambda s: s.startswith(WORDS.control("add player") + " push button"),
                   "add player", after=spoken)
    spoken = len(orca.said())
    key("space")
    orca.wait_said(lambda s: s.startswith(WORDS.phrase("%1 joined", name)), f"{name} joining",
                   after=spoken)


def round_report(messages, speaker, roll, next_key):
    """What followed one roll: the sentences (the keys' echo aside), the
    first word's delay and how long the round's speech lasted."""
    told = [m for m in messages if roll <= m.sent < next_key and m.text not in ECHO]
    # What was queued before the key can reach the synthesizer in the very
    # instant the key stops it: that is the round before's, cut by this key.
    while told and told[0].stopped is not None and told[0].stopped - roll < 0.5 \
            and WORDS.own_move().match(told[0].text) is None:
        told.pop(0)
    if not told:
        return told, None, None
    # The round's speech: what sounded from its first sentence up to the next
    # key. A sentence sent in the instant before a hurried key may make no
    # sound at all; whether each was heard whole is judged from its own
    # events, not here.
    sounded = speaker.sound_between(told[0].sent - 0.05, next_key)
    if not sounded:
        return told, None, None
    return told, sounded[0][0] - roll, max(end for _, end in sounded) - sounded[0][0]


def transcript(messages, speaker, zero, begin, end):
    lines = []
    for message in messages:
        if not begin <= message.sent < end:
            continue
        sound = speaker.sound_between(message.sent - 0.05, message.sent + 0.5)
        at = sound[0][0] if sound else message.sent
        state = "whole" if message.whole else ("cut" if message.stopped else "?")
        lines.append(f"  {at - zero:7.2f} s  {state:5}  {message.text}")
    return "\n".join(lines)


def check_against_window(own):
    """Where Orca said Ann landed is where her token reads once the round is
    over (the die by then shows the last computer player's roll)."""
    _, place = WORDS.own_move().match(own)
    wait_until(roll_dice_back, "turn back with Ann", ROUND_WAIT)
    # "Ann, on Fairy Meadow" or, with its shape, "Ann, Dragon, on Fairy Meadow".
    token = named_starting(os.path.commonprefix([WORDS.phrase("%1, on %2", ANN, ""),
                                                 WORDS.phrase("%1, %2, on %3", ANN, "", "")]))
    if token is None or WORDS.phrase("%1, on %2", "", place) not in token:
        failures.append(f"Orca said Ann landed on {place}; her token reads {token!r}")


def play_rounds(orca, speaker, pacing, rolls, bought, record):
    """Ann rolls `rolls` times; returns the rounds (when each roll was pressed,
    when a key of Ann's cut it short, and the span of the game's record it
    covers) and whether she bought."""
    rounds = []
    for _ in range(rolls):
        wait_until(roll_dice_back, "turn back with Ann", ROUND_WAIT)
        if pacing == "silence":
            speaker.wait_quiet(1.0, ROUND_WAIT)
        if rounds and rounds[-1]["to"] is None:
            rounds[-1]["to"] = record.count()
        spoken = len(orca.said())
        recorded = record.count()
        pressed = time.monotonic()
        key("space")
        speaker.wait_sound_after(pressed, WAIT)
        own = orca.wait_said(lambda s: WORDS.own_move().match(s) is not None, "Ann's own move",
                             after=spoken)
        round_ = {"pressed": pressed, "cut_at": None, "from": recorded, "to": None}
        rounds.append(round_)
        if pacing == "silence" and not bought and own.endswith(
                WORDS.sentence(WORDS.phrase("for sale"))):
            # Buy it: Tab to the offer, Space, and the keyboard comes back to the die.
            wait_until(roll_dice_back, "turn back with Ann", ROUND_WAIT)
            speaker.wait_quiet(1.0, ROUND_WAIT)
            round_["cut_at"], round_["to"] = time.monotonic(), record.count()
            spoken = len(orca.said())
            key("Tab")
            orca.wait_said(lambda s: s.startswith(WORDS.control("Buy Property") + " push button"),
                           "the offer", after=spoken)
            key("space")
            purchase = WORDS.pattern("%1.", WORDS.pattern("%1 bought %2, has %3", re.escape(ANN),
                                                          ".+", WORDS.number_pattern()))
            orca.wait_said(lambda s: re.fullmatch(purchase, s) is not None, "the purchase",
                           after=spoken)
            orca.wait_said(lambda s: s.startswith(WORDS.control("roll dice") + " push button"),
                           "the keyboard back on the die", after=spoken)
            bought = True
            continue
        if pacing == "fast":
            time.sleep(max(0.0, pressed + 3 - time.monotonic()))
        else:
            check_against_window(own)
    wait_until(roll_dice_back, "turn back with Ann", ROUND_WAIT)
    speaker.wait_quiet(1.0, ROUND_WAIT)
    if rounds[-1]["to"] is None:
        rounds[-1]["to"] = record.count()
    return rounds, bought


def check_rounds(rounds, speaker, offset, pacing, next_key_after, record, label):
    messages = speech_messages(offset)
    events = record.events()
    marks = [r["pressed"] for r in rounds] + [next_key_after]
    for index, round_ in enumerate(rounds):
        next_key = round_["cut_at"] or marks[index + 1]
        told, first_word, lasted = round_report(messages, speaker, round_["pressed"], next_key)
        where = f"{label} round {index + 1}"
        if not told or first_word is None:
            failures.append(f"{where}: nothing was heard after the roll")
            continue
        own = told[0]
        if WORDS.own_move().match(own.text) is None:
            failures.append(f"{where}: the first sentence was {own.text!r}, not Ann's move")
        if not own.whole:
            failures.append(f"{where}: Ann's move {own.text!r} was cut off")
        span = events[round_["from"]:round_["to"]]
        computer_moves = sum(1 for e in span if e["event"] == "move" and e["mover"] != ANN)
        limit = 8.0 + 1.5 * max(0, computer_moves - 3)
        if pacing == "silence":
            for message in told:
                if not message.whole:
                    failures.append(f"{where}: {message.text!r} was not heard whole")
            if lasted > limit:
                failures.append(f"{where}: the round's speech lasted {lasted:.2f} s "
                                f"(at most {limit:.1f} s)")
            failures.extend(heard.check_heard(WORDS, where, [m.text for m in told], span))
        else:
            failures.extend(heard.check_heard(WORDS, where, [own.text], span[:1]))
        # Hurried, the key first cuts off what was being said: that costs the
        # reader a moment, so the first word is held to a second only when
        # the player waited.
        if pacing == "silence" and first_word > 1.0:
            failures.append(f"{where}: the first word came {first_word:.2f} s after the roll")
        log(f"{where}: first word after {first_word:.2f} s, speech {lasted:.2f} s "
            f"(at most {limit:.1f} s), {sum(m.whole for m in told)} of {len(told)} sentences whole")


def first_roll(orca, speaker):
    """The player added last waits for a roll; the die is one Tab from "add
    player". Its move is a computer player's, and the turn comes to Ann."""
    spoken = len(orca.said())
    key("Tab")
    orca.wait_said(lambda s: s.startswith(WORDS.control("roll dice") + " push button"), "the die",
                   after=spoken)
    speaker.wait_quiet(1.0, WAIT)
    key("space")
    wait_until(roll_dice_back, "turn to come to Ann", ROUND_WAIT)
    speaker.wait_quiet(1.0, ROUND_WAIT)


def ending_heard(events):
    """The words the game's ending should be told with, from its record: the
    winner, or for a game that quit, who ends ahead (ties said as ties); and
    whether it was won."""
    won = [e for e in events if e["event"] == "won"]
    if won:
        return f"{won[-1]['winner']} has won the game", True
    balances = events[-1]["balances"]
    most = max(balances.values())
    leaders = [name for name, balance in balances.items() if balance == most]
    names = leaders[0] if len(leaders) == 1 else ", ".join(leaders[:-1]) + " and " + leaders[-1]
    return f"{names} {'leads' if len(leaders) == 1 else 'lead'} with {most}.", False


def keep_spoken_times(messages):
    """Each sentence heard whole, with how long it sounded by speech-dispatcher's
    stamps: what the game's estimate of speaking time is measured against."""
    with open(os.path.join(work, "spoken.tsv"), "w") as out:
        for message in messages:
            if message.whole and message.begun is not None and message.text not in ECHO:
                out.write(f"{(message.ended - message.begun) * 1000:.0f}\t{message.text}\n")


def recent_moves():
    recent = named("recent moves, newest first")
    return [recent.getChildAtIndex(i).name for i in range(recent.childCount)] if recent else []


def main():
    zero = time.monotonic()
    offset = time.time() - zero
    day = datetime.datetime.fromtimestamp(time.time()).replace(hour=0, minute=0, second=0,
                                                               microsecond=0).timestamp()
    speaker = Loudspeaker("speaker.monitor")
    processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(work, "openbox.log"), "w")))
    orca = Orca()
    if orca.said_within(lambda s: s.startswith("Screen reader on"), WAIT) is None:
        # Now and then Orca, started in a fresh session, writes nothing at all
        # and never comes up: a second start does.
        log("note: Orca did not start within %d s; starting it again" % WAIT)
        orca.stop()
        orca = Orca()
        orca.wait_said(lambda s: s.startswith("Screen reader on"), "that it is on")
    speaker.wait_quiet(0.5, WAIT)

    if WORDS.language == "en":
        english_games(orca, speaker, offset, day)
        passed = ("every round heard whole within 8 s, the player's own move heard whole when "
                  "hurried, and a game of computer players followed to its end")
    else:
        translated_game(orca, speaker, offset)
        passed = f"every round in {WORDS.language} heard whole within 8 s, in its own voice"

    with open(os.environ["GAME_ERR"]) as err:
        if re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", err.read()):
            failures.append("a sanitizer reported a fault")
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
    if failures:
        fail("\n".join(failures))
    log("PASS: " + passed)


def translated_game(orca, speaker, offset):
    """Ann and three computer players in the game's translation, six rounds
    paced as game 1 of the English ones, and everything spoken in the
    language's voice: a sentence read with another language's voice is
    heard as other words, and lasts another time."""
    language = WORDS.language
    record = Record("four")
    game = start_game(orca, 0, record)
    add_player(orca, ANN, computer=False, first=True)
    for name in ("Bob", "Cid", "Dee"):
        add_player(orca, name, computer=True, first=False)
    first_roll(orca, speaker)
    start = time.monotonic()
    paced, bought = play_rounds(orca, speaker, "silence", 6, False, record)
    if not bought:
        log("note: Ann was offered nothing to buy in these rounds")
    check_rounds(paced, speaker, offset, "silence", time.monotonic(), record, f"{language} paced")
    messages = speech_messages(offset)
    # Orca's own words included: its voice is the one its settings give. The
    # synthesizer picks its voice by the language unless a voice is named.
    astray = [m for m in messages if (m.voice["language"] or "").split("-")[0] != language
              or m.voice["synthesis_voice"] != "NULL"]
    if astray:
        failures.append(f"{len(astray)} of {len(messages)} sentences were not spoken in "
                        f"{language!r} by the synthesizer's default voice, among them " +
                        ", ".join(f"{m.text!r} (language {m.voice['language']!r}, voice "
                                  f"{m.voice['synthesis_voice']!r})" for m in astray[:3]))
    log(f"--- what came out of the speaker, Ann and three computer players, in {language} ---")
    log(transcript(messages, speaker, start, start, time.monotonic()))
    keep_spoken_times(messages)
    game.terminate()
    game.wait(WAIT)


def english_games(orca, speaker, offset, day):
    # ---- Games 1 and 2: Ann and three computer players.
    record = Record("four")
    game = start_game(orca, 0, record)
    add_player(orca, ANN, computer=False, first=True)
    for name in ("Bob", "Cid", "Dee"):
        add_player(orca, name, computer=True, first=False)
    first_roll(orca, speaker)

    start = time.monotonic()
    paced, bought = play_rounds(orca, speaker, "silence", 8, False, record)
    if not bought:
        log("note: Ann was offered nothing to buy in these rounds")
    hurried, _ = play_rounds(orca, speaker, "fast", 8, True, record)
    # What the keys cut off stays in the list of recent moves: the computer
    # players' moves of the last round, newest first, above Ann's.
    listed = recent_moves()
    latest = next((i for i, line in enumerate(listed) if line.startswith("Ann rolled ")), 0)
    if len(listed) < 12 or latest == 0 or not all(
            re.match(r"(Bob|Cid|Dee) (rolled|bought) ", line) for line in listed[:latest]):
        failures.append(f"the last round is not in the recent moves: {listed!r}")
    # The game's key says the last round again; pressed again, all the recent moves.
    spoken = len(orca.said())
    recent_key = time.monotonic()
    key("F2")
    last_round = orca.wait_said(lambda s: s.startswith("Last round. "), "the last round",
                                after=spoken)
    for line in listed[:latest + 1]:
        if line + "." not in last_round:
            failures.append(f"{line!r} is not in what F2 said: {last_round!r}")
    spoken = len(orca.said())
    key("F2")
    orca.wait_said(lambda s: s.startswith("Recent moves, newest first. "), "the recent moves",
                   after=spoken)
    # Flat review meets them last, the oldest at the bottom: Orca's key for
    # the bottom line, then the one for the line above.
    spoken = len(orca.said())
    key("Insert+KP_Page_Up")
    orca.wait_said(lambda s: s.startswith(listed[-1]), "the oldest recent move in flat review",
                   after=spoken)
    spoken = len(orca.said())
    key("KP_Home")
    orca.wait_said(lambda s: s.startswith(listed[-2]), "the next recent move in flat review",
                   after=spoken)
    # Orca's own commands say the last notifications again, word for word.
    told = [words for _, words in orca.notifications(offset - day)]
    for replay, told_as in (("F8", told[-1]), ("F7", told[-2])):
        spoken = len(orca.said())
        key(replay)
        orca.wait_said(lambda s: s.rstrip(".") == told_as.rstrip("."),
                       f"{told_as!r} again at {replay}", after=spoken)
    check_rounds(paced, speaker, offset, "silence", hurried[0]["pressed"], record, "paced")
    check_rounds(hurried, speaker, offset, "fast", recent_key, record, "hurried")
    log("--- what came out of the speaker, Ann and three computer players ---")
    log(transcript(speech_messages(offset), speaker, start, start, time.monotonic()))
    game.terminate()
    game.wait(WAIT)

    # ---- Game 3: Ann and seven computer players.
    speaker.wait_quiet(1.0, ROUND_WAIT)
    record = Record("eight")
    game = start_game(orca, len(orca.said()), record)
    add_player(orca, ANN, computer=False, first=True)
    for name in ("Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"):
        add_player(orca, name, computer=True, first=False)
    first_roll(orca, speaker)
    start = time.monotonic()
    eight, _ = play_rounds(orca, speaker, "silence", 8, True, record)
    check_rounds(eight, speaker, offset, "silence", time.monotonic(), record, "eight players")
    log("--- what came out of the speaker, Ann and seven computer players ---")
    log(transcript(speech_messages(offset), speaker, start, start, time.monotonic()))
    game.terminate()
    game.wait(WAIT)

    # ---- Game 4: three computer players alone, to the end.
    speaker.wait_quiet(1.0, ROUND_WAIT)
    spoken = len(orca.said())
    record = Record("computers")
    game = start_game(orca, spoken, record)
    for index, name in enumerate(("Bob", "Cid", "Dee")):
        add_player(orca, name, computer=True, first=index == 0)
    spoken = len(orca.said())
    key("Tab")
    orca.wait_said(lambda s: s.startswith("roll dice push button"), "the die", after=spoken)
    speaker.wait_quiet(1.0, WAIT)
    debug_before = len(orca.debug())
    rolled = time.monotonic()
    key("space")
    try:
        status = game.wait(240)
    except subprocess.TimeoutExpired:
        fail("the game of computer players had not ended 240 s after the roll")
    ended = time.monotonic()
    if status != 0:
        failures.append(f"the game of computer players ended with status {status}")
    speaker.wait_quiet(1.0, WAIT)
    messages = [m for m in speech_messages(offset) if m.sent >= rolled and m.text not in ECHO]
    received = [(at, words) for at, words in orca.notifications(offset - day) if at >= rolled]
    for message in messages:
        if not message.whole:
            failures.append(f"computer game: {message.text!r} was not heard whole")
        if heard.NUMBERS_IN_A_ROW.search(message.text):
            failures.append(f"computer game: two numbers in a row in {message.text!r}")
    for at, words in received:
        spoken_as = next((m for m in messages if m.text == words and m.sent >= at - 0.1), None)
        if spoken_as is None:
            failures.append(f"computer game: {words!r} was told but never spoken")
        elif spoken_as.sent - at > 5.0:
            failures.append(f"computer game: {words!r} was spoken {spoken_as.sent - at:.2f} s "
                            "after it was told")
    ending, won = ending_heard(record.events())
    log(f"computer game: the record ends with {ending!r}")
    closing = "The game is over, the window closes."
    if won and not any(ending in m.text for m in messages):
        failures.append(f"computer game: {ending!r} was not heard")
    if not messages or not messages[-1].whole or not messages[-1].text.endswith(
            closing if won else ending + " " + closing):
        failures.append(f"computer game: the closing, after {ending!r}, was not heard whole")
    flood = re.findall(r"EVENT MANAGER: (FLOOD|DELUGE)|events pruned", orca.debug()[debug_before:])
    if flood:
        failures.append(f"computer game: Orca's event queue overflowed ({len(flood)} times)")
    log(f"--- what came out of the speaker, three computer players, {ended - rolled:.1f} s ---")
    log(transcript(speech_messages(offset), speaker, rolled, rolled, time.monotonic()))
    keep_spoken_times(speech_messages(offset))


main()
