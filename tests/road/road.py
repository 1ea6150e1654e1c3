#!/usr/bin/env python3
"""The road a new player walks, played on the game binary and checked step by step.

    road.py road  --exe BIN --resources DIR --out DIR [--lang EN|DE|PT] [--window] [--levels N]
    road.py soak  --exe BIN --resources DIR --out DIR [--minutes 30]
    road.py kill  --exe BIN --resources DIR --out DIR [--moments 50]

The road starts on an empty data folder: the title, Play, the name, the
letter, the opening round, the house with its first purchase, and the level
sequence on to the end of level 12 (the match-three level among them). It
runs in segments, one process each, as a player who comes back between
sittings; every step prints the scene's state, the texts on screen and the
saved record, and each is checked against what the game's rules say it must
be (the level table, twice a round's coins paid, the price of the purchase),
not against what the game printed before.
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SHEETS = os.path.join(ROOT, "content", "sheets")
SKIP = 77  # ctest's skip code (SKIP_RETURN_CODE)

GAME_MODES = {"C": "Classic", "A": "Classic", "M": "Memory", "B": "OneByOne", "S": "ItemHunt",
              "F": "MemoryFlash", "E": "Express"}
SEARCH_MODES = {"P": "Picture", "S": "Silhouette", "W": "Word", "A": "Anagram"}
ROUND_SECONDS = {"MemoryFlash": 180, "Express": 6, "Survival": 300}  # others: 120 (casual play)
NEW_GAME_COINS = 50.0
LANG_INDEX = {"EN": 0, "DE": 1, "PT": 6}
NAME = "Rosa"
# The tutorial events the road meets (their ids in the dialogue event table):
# the opening round's cobwebs, the first rounds' hints, the house's first
# purchase and the match-three level's own.
TUTORIAL_AT = {("round", 0): 0, ("round", 1): 1, ("round", 2): 4, ("house", 2): 3, ("match3", 4): 5}


class RoadFailure(Exception):
    pass


def fail(step, why):
    raise RoadFailure(f"step '{step}': {why}")


def read_sheet(name):
    with open(os.path.join(SHEETS, name + ".tsv"), encoding="utf-8") as f:
        lines = [l.rstrip("\n").split("\t") for l in f if l.strip()]
    head = lines[0]
    return [dict(zip(head, row + [""] * (len(head) - len(row)))) for row in lines[2:]]


LEVELS = read_sheet("LevelingData")
DECOR = read_sheet("DecorData")


def level_plan(level):
    """What the level sequence hands out at this count of finished levels."""
    count = len(LEVELS)
    slot = level if level < count else (level % (count - 1) or count - 1)
    row = LEVELS[slot]
    if row["game"] == "M3":
        return {"game": "M3"}
    scene = row["scene"]
    digits = re.search(r"\d+", scene)
    if digits:
        n = (int(digits.group()) + level // count) % 15 or 15
        scene = scene[:2] + str(n)
    code = row["mode"]
    two = len(code) >= 2 and code[1] >= "d"
    mode_part = code[:2] if two else code[:1]
    search = code[len(mode_part):len(mode_part) + 1] or "P"
    mode = GAME_MODES.get(mode_part, "Classic")
    plan = {"game": "HOG", "scene": scene, "mode": mode, "search": SEARCH_MODES.get(search, "Picture"),
            "seconds": ROUND_SECONDS.get(mode, 120)}
    if mode == "OneByOne":
        # One by one plays as a classic round with one customer: 8 objects
        # listed up to level 9, 15 from level 10.
        plan.update(mode="Classic", listed=str(8 if level < 10 else 15), code=code)
    return plan


def decor_price(room, category, option):
    rows = [r for r in DECOR if r["RoomIdx"] == str(room)]
    for r in rows:
        if r["CategoryIdx"] == str(category) and r["OptionsIdx"] == str(option):
            return float(r["Price"])
    raise KeyError((room, category, option))


def localisation_keys(resources):
    keys = set()
    base = os.path.join(resources, "Localization")
    for part in os.listdir(base):
        path = os.path.join(base, part, "EN.tsv")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.strip() and not line.startswith("#"):
                        keys.add(line.split("\t", 1)[0])
    return keys


# ---------------------------------------------------------------- the steps

class Step:
    def __init__(self, name, lines, check=None, shot=None):
        self.name, self.lines, self.check, self.shot = name, lines, check, shot


class Output:
    """One step's share of a run's output."""

    def __init__(self, lines):
        self.lines = lines
        self.texts = [l[len("[RunWatch] text "):] for l in lines if l.startswith("[RunWatch] text ")]
        records = [l[len("[RunWatch] record "):] for l in lines if l.startswith("[RunWatch] record ")]
        self.record = json.loads(records[-1]) if records else None
        self.rounds = [l for l in lines if l.startswith("[HOBot] round ")]
        self.windows = [l[len("[HOBot] window "):] for l in lines if l.startswith("[HOBot] window ")]

    def round_fields(self, which=-1):
        if not self.rounds:
            return None
        return dict(kv.split("=", 1) for kv in self.rounds[which][len("[HOBot] round "):].split() if "=" in kv)


def split_steps(text):
    steps, current, name = {}, [], "start"
    for line in text.splitlines():
        m = re.match(r"^\[AutomationScript\] road step: (.*)$", line)
        if m:
            steps[name] = Output(current)
            name, current = m.group(1), []
        else:
            current.append(line)
    steps[name] = Output(current)
    return steps


class Model:
    """The record the rules say the road leaves behind, step by step."""

    def __init__(self, lang):
        self.level = 0
        self.ho_played = 0
        self.m3_played = 0
        self.coins = NEW_GAME_COINS
        self.amulets = None
        self.bought = set()  # (room, category, option)
        self.magnet_used = []
        self.dialogues = set()     # tutorial events the road has passed
        self.all_dialogues = False  # a prepared record marks every one shown
        self.daily_claimed = False
        self.lang = lang

    def check_record(self, step, record):
        if record is None:
            fail(step, "no saved record was printed")
        want = {"currentLevelPlayed": self.level, "HOPlayedCount": self.ho_played,
                "currentM3LevelPlayed": self.m3_played, "playerName": NAME,
                "currentLanguage": LANG_INDEX[self.lang]}
        for key, value in want.items():
            if record.get(key) != value:
                fail(step, f"the saved record has {key}={record.get(key)!r}, the rules say {value!r}")
        if abs(record.get("totalCoins", -1) - self.coins) > 0.001:
            fail(step, f"the saved record has totalCoins={record.get('totalCoins')}, the rules say {self.coins}")
        shown = record.get("dialogueShowed") or []
        if self.all_dialogues and not all(shown):
            fail(step, f"the prepared record marked every dialogue shown; the save has {shown}")
        for event in sorted(self.dialogues):
            if event >= len(shown) or not shown[event]:
                fail(step, f"tutorial event {event} ran on the road but the save does not mark it shown")
        if self.amulets is not None and record.get("currentAmulet") != self.amulets:
            fail(step, f"the saved record has currentAmulet={record.get('currentAmulet')}, the rules say {self.amulets}")
        for room, rows in enumerate(record.get("decorItemBought", [])):
            for category, mask in enumerate(rows):
                for option in range(31):
                    owned = bool(mask >> option & 1)
                    if owned != ((room, category, option) in self.bought):
                        fail(step, f"decor room {room} category {category} variant {option} is "
                                   f"{'owned' if owned else 'not owned'} in the saved record")


class Road:
    def __init__(self, args):
        self.args = args
        self.lang = getattr(args, "lang", "EN")
        self.model = Model(self.lang)
        self.keys = localisation_keys(args.resources)
        self.out = os.path.abspath(args.out)
        self.shots = os.path.join(self.out, "shots")
        self.data = os.path.join(self.out, "data")
        self.tutorials = self.binary_knows("play-tutorial")
        self.screenshots = not getattr(args, "no_shots", False)
        self.shot_list = []
        self.seq = 0

    def binary_knows(self, word):
        with open(self.args.exe, "rb") as f:
            return word.encode() in f.read()

    # -- the script pieces

    def shot(self, name):
        if not self.screenshots:
            return []
        self.seq += 1
        path = os.path.join(self.shots, f"{self.seq:02d}_{name}_{self.lang}.png")
        self.shot_list.append(path)
        return [f"screenshot {path}"]

    def look(self, name):
        """What every step ends with: the state, the texts, a picture."""
        return ["dump-state", "dump-texts"] + self.shot(name)

    def passed_tutorial(self, where, level):
        if self.tutorials and (where, level) in TUTORIAL_AT:
            self.model.dialogues.add(TUTORIAL_AT[(where, level)])

    def tutorial(self):
        # Tutorial lines play through the dialogue player's own command once
        # the game has it; before that the play scenes start no tutorial.
        return ["play-tutorial"] if self.tutorials else []

    def choose_language(self):
        if self.lang == "EN":
            return []
        return ["tap language", "wait 0.6", "expect-active WChangeLanguage", *self.shot("language"),
                f"tap flag_{self.lang}", "tap select", "wait 0.8"]

    def ho_round(self, level):
        plan = level_plan(level)
        lines = ["tap-wanted", "wait 1.5", "tap-wanted", "wait 1.5", "expect-scene HiddenObjectScene", *self.tutorial(),
                 "dump-state", *self.shot(f"level{level}_round")]
        lines += ["play-round 400", "wait-until-active WLevelComplete 5", "wait 2.5", *self.look(f"level{level}_results"),
                  "wait 1", "dump-record"]

        def check(step, out):
            fields = out.round_fields(0)
            if not fields:
                fail(step, "the bot printed no round")
            for key, want in [(k, plan[k]) for k in ("scene", "mode", "search", "listed") if k in plan]:
                if fields.get(key) != want:
                    fail(step, f"round {key} is {fields.get(key)}, the level table says {want}")
            # A tutorial that brings the customers in itself starts the timer later.
            held = self.tutorials and ("round", level) in TUTORIAL_AT and float(fields["timeLeft"]) == 0
            if not held and not (plan["seconds"] - 15 <= float(fields["timeLeft"]) <= plan["seconds"]):
                fail(step, f"the round started with {fields['timeLeft']} s left, the rules give {plan['seconds']} s")
            end = out.round_fields(-1)
            if "WLevelComplete" not in out.windows or end is None:
                fail(step, "the round did not reach its results window")
            # The results pay the round's coins rounded (halves to even), twice.
            coins = float(end["coins"])
            paid = 2 * round(coins)
            if not any(t.split("\\n")[-1].replace(",", "").replace(".", "") == str(paid) for t in out.texts):
                fail(step, f"the results do not show the {paid} coins that twice the round's {coins} make")
            # Classic and express rounds count the customers served; the other
            # modes say "items sold", which the game counts by the objects found.
            served = end["served"] if plan["mode"] in ("Classic", "Express") else end["found"]
            if not any(t.endswith("\\n" + served) for t in out.texts):
                fail(step, f"the results do not show the {served} served or sold")
            if self.lang == "EN":
                label = "Customers served" if plan["mode"] in ("Classic", "Express") else "Items sold"
                if not any(t == f"{label}\\n{served}" for t in out.texts):
                    fail(step, f"the results do not say '{label}' for a {plan['mode']} round")
            self.model.coins += paid
            self.model.level += 1
            self.model.ho_played += 1
            if level == 0:
                self.model.amulets = [3, 2, 1]
            self.passed_tutorial("round", level)
            # An object that cannot be tapped is found by the magnet (the bot says so).
            if any(l.startswith("[HOBot] magnet for ") for l in out.lines):
                self.model.amulets[2] = 0
                self.model.magnet_used.append(f"level {level}")
            self.model.check_record(step, out.record)
        return Step(f"level {level} ({plan['scene']} {plan['mode']} {plan['search']})", lines, check)

    def m3_level(self, level):
        lines = ["tap-wanted", "wait 2", "expect-scene Match3Scene",
                 "wait-until-active WGameInfo 10", "wait 1", *self.look(f"level{level}_match3_intro"), "tap button2",
                 "wait 2"]
        if self.tutorials:
            # The level's tutorial talks, then shows its move (the hinted one), then talks on.
            lines += ["wait 1", *self.shot(f"level{level}_match3_tutorial")] + ["play-goal", "wait 1.5"] * 12
        # The level's own hint hides while its tutorial waits for the first
        # stamp, so the bot moves on a clock instead of on the hint.
        lines += ["play-goal", "wait 1.2"] * 3 + self.shot(f"level{level}_match3_board")
        lines += ["play-goal", "wait 1.2"] * 250
        lines += ["wait-until-active WLevelComplete 30", "wait 2", *self.look(f"level{level}_match3_results"),
                  "wait 1", "dump-record"]

        def check(step, out):
            # The results show the coins; the record holds twice that.
            before = self.model.coins
            record = out.record
            if record is None:
                fail(step, "no saved record was printed")
            gained = record["totalCoins"] - before
            if gained <= 0 or not any(str(int(gained / 2)) in t.replace(",", "") for t in out.texts):
                fail(step, f"the record gained {gained} coins; the results show none of half that")
            self.model.coins += gained
            self.model.level += 1
            self.model.m3_played += 1
            self.passed_tutorial("match3", level)
            self.model.check_record(step, record)
        return Step(f"level {level} (match-three)", lines, check)

    def opening_round_with_tutorial(self):
        """The first round under Emma's tutorial: she greets the player, the
        cobwebs are swept, the round goes straight home without results
        (nothing is paid), the tutorial goes on in the house until its Play
        starts level 1."""
        plan = level_plan(0)
        lines = ["wait 1", "expect-scene HiddenObjectScene", *self.look("level0_tutorial"), "play-tutorial",
                 "dump-state", *self.shot("level0_round"), "play-round 400", "wait 4", "expect-scene DecorScene",
                 *self.look("house_tutorial"), "play-tutorial 60", "wait 1", "dump-record", "wait 2"]

        def check(step, out):
            fields = out.round_fields(0)
            if not fields:
                fail(step, "the bot printed no round")
            for key in ("scene", "mode", "search"):
                if fields.get(key) != plan[key]:
                    fail(step, f"round {key} is {fields.get(key)}, the level table says {plan[key]}")
            if "WLevelComplete" in out.windows:
                fail(step, "the tutorial's first round showed results instead of going home")
            self.model.level += 1
            self.model.ho_played += 1
            self.model.amulets = [3, 2, 1]
            self.passed_tutorial("round", 0)
            self.model.check_record(step, out.record)
        return Step("level 0 with the tutorial (Decor ItemHunt Picture), then the house", lines, check)

    def level(self, level):
        if level == 0 and self.tutorials:
            return self.opening_round_with_tutorial()
        return self.m3_level(level) if level_plan(level)["game"] == "M3" else self.ho_round(level)

    def next_level(self, level):
        return Step(f"next level after {level}", ["expect-active next_level", "tap next_level", "wait 2"])

    def first_start(self):
        def title(step, out):
            if not any(f"Guest" in t for t in out.texts):
                fail(step, "the title greets no guest")
        steps = [Step("title", ["frames 3", "wait 1.5", "expect-scene TitleScene", *self.choose_language(),
                                *self.look("title")], title)]
        steps.append(Step("name", ["tap play", "wait 0.6", "expect-active WChangeName", "tap Name Field",
                                   f"type {NAME}", "dump-texts", *self.shot("name"), "tap ok", "wait 0.8"]))

        def letter(step, out):
            if not any(NAME in t for t in out.texts):
                fail(step, f"the title does not greet {NAME} after the name was given")
        steps.append(Step("letter", ["tap play", "wait 1", "expect-active Letter", *self.look("letter"),
                                     "tap letter_play", "wait 3"], letter))
        return steps

    def come_back(self, start_level):
        """A returning player: the title, Play, Continue, the house's menu."""
        def back(step, out):
            if not any(NAME in t for t in out.texts):
                fail(step, f"the house does not greet {NAME}")
            # The start confirmation shows the levels played and the coins.
            digits = [re.sub(r"\D", "", t) for t in out.texts]
            for what, value in (("levels played", self.model.level), ("coins", int(round(self.model.coins)))):
                if str(value) not in digits:
                    fail(step, f"the start confirmation does not show the {what}, {value}")
            self.model.check_record(step, out.record)
        lines = ["wait-until-active play 10", "wait 1", "dump-record", "tap play", "wait-until-active continue 5",
                 "wait 1", *self.look("start_confirmation"), "tap continue", "wait-until-active \"Overlay Menu\" 15", "wait 1.5",
                 "expect-scene DecorScene", *self.look("house_menu")]
        steps = [Step("come back", lines, back)]
        def house(step, out):
            # The coins box shows the saved total, grouped as the language writes it.
            total = str(int(round(self.model.coins)))
            if not any(re.sub(r"\D", "", t) == total and len(t) <= len(total) + 3 for t in out.texts):
                fail(step, f"the house's coins box does not show {total}")
        # Coming home at level 2 the house's own tutorial opens the shop; the
        # purchase answers it.
        tutorial = [] if self.tutorials and start_level == 2 else self.tutorial()
        steps.append(Step("house", ["tap start", "wait 2", "expect-gone \"Overlay Menu\"", *tutorial,
                                    *self.look("house")], house))
        if start_level > 5 and not self.daily_planned:
            self.daily_planned = True
            # More than five levels played: the house's pop-ups bring the
            # daily bonus, which pays 100 coins on the first day of a streak.
            def claimed(step, out):
                self.model.coins += 100
                self.model.daily_claimed = True
                self.model.check_record(step, out.record)
            steps[-1].lines[1:1] = ["wait-until-active WDailyBonus 5", "wait 1", *self.look("daily_bonus"),
                                    "tap claim", "wait 2.5", *self.look("daily_bonus_claimed"), "tap close",
                                    "wait 1.5", "expect-gone WDailyBonus", "dump-record"]
            steps[-1].check = claimed
        return steps

    def first_purchase(self):
        room, category, option = 0, 0, 0
        price = decor_price(room, category, option)

        def bought(step, out):
            self.passed_tutorial("house", 2)
            self.model.coins -= price
            self.model.bought.add((room, category, option))
            self.model.check_record(step, out.record)
        if self.tutorials:
            # Emma opens the shop, points at the first category and offers the floor.
            lines = ["expect-active \"Decor Shop Panel\"", "play-tutorial buy", "wait 2.5",
                     *self.look("decor_bought"), "expect-inactive \"Decor Item Selection Panel\"", "tap close_shop",
                     "wait 1", "dump-record"]
        else:
            lines = ["tap decor", "wait 0.3", *self.shot("decor_bar"), "tap \"Decor Category Button 1\"",
                     "wait 0.3", *self.look("decor_item"), "tap buy", "wait 2.5", *self.look("decor_bought"),
                     "tap close", "wait 0.3", "tap close_shop", "wait 1", "dump-record"]
        return Step("first purchase", lines, bought)

    def play_from_house(self):
        return Step("play from the house", ["expect-active play", "tap play", "wait 2"])

    def segments(self, last_level):
        """The road in sittings: each list is one run of the game."""
        first = self.first_start() + [self.level(0)] + ([] if self.tutorials else [self.next_level(0)]) + \
            [self.level(1)]
        plan = [first]
        self.daily_planned = False
        second = self.come_back(2) + [self.first_purchase(), self.play_from_house()]
        level = 2
        sittings = [[2, 3], [4, 5, 6], [7, 8, 9], [10, 11, 12]]
        for i, levels in enumerate(sittings):
            seg = second if i == 0 else self.come_back(levels[0]) + [self.play_from_house()]
            for j, lv in enumerate(levels):
                if lv > last_level:
                    break
                if j:
                    seg.append(self.next_level(lv - 1))
                seg.append(self.level(lv))
                level = lv
            plan.append(seg)
            if level >= last_level:
                break
        if last_level < 1:
            plan = [first[:4]]
        return plan

    # -- running

    def env(self):
        env = dict(os.environ, DWELLORY_RESOURCES=self.args.resources, SDL_AUDIODRIVER="dummy", TZ="UTC")
        if not getattr(self.args, "window", False):
            env["SDL_VIDEODRIVER"] = "dummy"
        else:
            supp = os.path.join(HERE, "lsan-window.supp")
            env["LSAN_OPTIONS"] = (env.get("LSAN_OPTIONS", "") + f":suppressions={supp}").lstrip(":")
        return env

    def command(self, script, extra=(), sitting=1):
        # One sitting an hour after the other, all on the same day.
        cmd = [self.args.exe, "--fixed-step", "--seed", str(self.args.seed), "--data-dir", self.data,
               "--utc-now", f"2026-03-10T{9 + sitting:02d}:00:00Z", "--script", script, *extra]
        if not getattr(self.args, "window", False):
            cmd.insert(1, "--headless")
        return cmd

    def write_script(self, index, steps, tail=("quit",)):
        path = os.path.join(self.out, f"sitting{index}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"# Sitting {index} of the road ({self.lang}), written by tests/road/road.py.\n")
            for step in steps:
                f.write(f'log "road step: {step.name}"\n')
                for line in step.lines:
                    f.write(line + "\n")
            for line in tail:
                f.write(line + "\n")
        return path

    def check_log(self, name, text):
        problems = []
        for line in text.splitlines():
            if "[Localization] Missing translation" in line or "[Localization] Unknown key" in line:
                problems.append(line)
            elif line.startswith("error: ") or line.startswith("exception: "):
                problems.append(line)
            elif "ERROR: AddressSanitizer" in line or "runtime error:" in line:
                problems.append(line)
        if problems:
            raise RoadFailure(f"{name}: the log shows\n  " + "\n  ".join(problems[:20]))

    def check_texts(self, step, out):
        for text in out.texts:
            for piece in text.split("\\n"):
                piece = piece.strip()
                if piece in self.keys or re.fullmatch(r"[a-z][a-z0-9]*(_[a-z0-9]+)+", piece):
                    fail(step, f"the screen shows the raw text key {piece!r}")

    def mark_tutorials_shown(self, index):
        """Before the game can play tutorial lines from a script, the sittings
        after the first start from the saved record with every dialogue
        marked shown, so a tutorial that starts cannot hold the road."""
        dump = subprocess.run([self.args.exe, "--data-dir", self.data, "--dump-record"], env=self.env(),
                              capture_output=True, text=True)
        if dump.returncode != 0:
            raise RoadFailure(f"sitting {index}: the saved record does not load: {dump.stderr.strip()}")
        record = json.loads(dump.stdout)
        record["dialogueShowed"] = [True] * len(record.get("dialogueShowed") or [False] * 10)
        self.model.all_dialogues = True
        path = os.path.join(self.out, f"sitting{index}_record.json")
        with open(path, "w") as f:
            json.dump(record, f)
        return ["--record", path]

    def run_sitting(self, index, steps, extra=()):
        if index > 1 and not self.tutorials and "--record" not in extra:
            extra = list(extra) + self.mark_tutorials_shown(index)
        self.last_extra = [a for a in extra if a not in ("--save-trace", "--frame-stats")
                           and not a.endswith((f"trace{index}.txt", f"frames{index}.txt"))]
        script = self.write_script(index, steps)
        log_path = os.path.join(self.out, f"sitting{index}.log")
        with open(log_path, "w", encoding="utf-8") as log:
            proc = subprocess.run(self.command(script, extra, index), env=self.env(), stdout=log, stderr=subprocess.STDOUT,
                                  timeout=1800)
        with open(log_path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if proc.returncode != 0:
            tail = "\n".join(l[:300] for l in text.splitlines()[-15:] if not l.startswith("[HOBot] wanted"))
            raise RoadFailure(f"sitting {index} exited {proc.returncode}; the log ({log_path}) ends:\n{tail}")
        self.check_log(f"sitting {index}", text)
        outputs = split_steps(text)
        for step in steps:
            out = outputs.get(step.name)
            if out is None:
                fail(step.name, "the run never reached it")
            self.check_texts(step.name, out)
            if step.check:
                step.check(step.name, out)
            print(f"  ok  {step.name}", flush=True)
        return text

    def walk(self, last_level):
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.shots)
        for i, steps in enumerate(self.segments(last_level), 1):
            print(f"sitting {i}:", flush=True)
            self.run_sitting(i, steps)
        dump = subprocess.run([self.args.exe, "--data-dir", self.data, "--dump-record"], env=self.env(),
                              capture_output=True, text=True)
        if dump.returncode != 0:
            raise RoadFailure(f"--dump-record after the road exited {dump.returncode}: {dump.stderr}")
        self.model.check_record("--dump-record after the road", json.loads(dump.stdout))
        with open(os.path.join(self.out, "screenshots.txt"), "w") as f:
            f.write("\n".join(self.shot_list) + "\n")
        print(f"the road ({self.lang}) holds: {self.model.level} levels, {self.model.coins:.0f} coins, "
              f"{len(self.model.bought)} decor bought; {len(self.shot_list)} screenshots in {self.shots}")


# ---------------------------------------------------------------- window, soak, kill

def x_server_ok():
    if shutil.which("xvfb-run") is None:
        return "xvfb-run is not installed (scripts/deps installs the Debian package xvfb)"
    probe = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "true"], capture_output=True, text=True,
                           timeout=60)
    if probe.returncode != 0:
        return "no X server starts: " + probe.stderr.strip()[:200]
    return None


def road_main(args):
    if args.window and not os.environ.get("DWELLORY_UNDER_X"):
        why = x_server_ok()
        if why:
            print(f"SKIPPED: the window road needs an X server: {why}")
            return SKIP
        env = dict(os.environ, DWELLORY_UNDER_X="1", SDL_VIDEODRIVER="x11")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable, os.path.abspath(__file__), *sys.argv[1:]]
        return subprocess.run(cmd, env=env).returncode
    Road(args).walk(args.levels)
    return 0


def soak_main(args):
    """Half an hour of play on the fixed step: no error in the log, memory
    flat after the first minute, every frame's CPU time kept."""
    road = Road(args)
    road.screenshots = False
    shutil.rmtree(road.out, ignore_errors=True)
    os.makedirs(road.out)
    frames_wanted = int(args.minutes * 60 * 60)
    # The new player's first sitting, then one long sitting from the house on.
    road.run_sitting(1, road.segments(1)[0])
    road.daily_planned = True
    steps = road.come_back(2) + [road.first_purchase(), road.play_from_house()]
    rounds = 0
    for lv in range(2, 400):
        if level_plan(lv)["game"] == "M3" and lv > 4:
            # The later match-three levels outlast the bot's moves: the player
            # skips them from the intro, which counts the level and starts the next.
            steps.append(Step(f"level {lv} (match-three, skipped)", [
                "tap-wanted", "wait 2", "expect-scene Match3Scene", "wait-until-active WGameInfo 10", "wait 1",
                "tap button1", "wait-until-active WConfirmation 5", "wait 0.8", "tap confirm", "wait 3"]))
            continue
        steps.append(Step(road.level(lv).name, road.level(lv).lines))
        if level_plan(lv)["game"] == "HOG":
            # The results of the 5th, 10th, 25th and 50th round of a run reach
            # a gift of their bar, whose claim window opens over them.
            rounds += 1
            if rounds in (5, 10, 25, 50):
                steps.append(Step(f"gift after {rounds} rounds", ["wait-until-active WClaimBonus 5", "wait 1",
                                                                  "tap claim", "wait 1.5", "tap close", "wait 1.5"]))
        steps.append(Step(f"next level after {lv}", ["tap next_level", "wait 2"]))
    for s in steps:
        s.check = None
    extra = [] if road.tutorials else road.mark_tutorials_shown(2)
    script = road.write_script(2, steps, tail=())
    stats = os.path.join(road.out, "frames.txt")
    log_path = os.path.join(road.out, "soak.log")
    env = road.env()
    # A small quarantine, so the sanitizer's own keeping of freed memory does
    # not read as growth.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=16"
    with open(log_path, "w") as log:
        proc = subprocess.run(road.command(script, [*extra, "--frames", str(frames_wanted), "--frame-stats", stats], 2),
                              env=env, stdout=log, stderr=subprocess.STDOUT, timeout=3600)
    text = open(log_path, encoding="utf-8", errors="replace").read()
    # --frames ends the run in the middle of the script, on purpose.
    if proc.returncode not in (0, 3) or "the run ended before the script did" not in text and proc.returncode == 3:
        raise RoadFailure(f"the soak exited {proc.returncode}; see {log_path}")
    m = re.search(r"script line \d+: .*", text)
    if m and "the run ended before the script did" not in m.group(0):
        raise RoadFailure(f"the soak's script failed: {m.group(0)}")
    road.check_log("the soak", text)
    cpu, rss, peak = [], [], None
    for line in open(stats):
        parts = line.split()
        if parts[0] == "peak":
            peak = int(parts[1])
            continue
        cpu.append(int(parts[1]))
        if len(parts) == 3:
            rss.append((int(parts[0]), int(parts[2])))
    if len(cpu) < frames_wanted:
        raise RoadFailure(f"the soak ran {len(cpu)} frames of the {frames_wanted} wanted")
    cpu_sorted = sorted(cpu)
    p50, p99 = cpu_sorted[len(cpu) // 2], cpu_sorted[int(len(cpu) * 0.99)]
    levels = text.count("[HiddenObjectSceneController] LEVEL ENDED")
    first = [kb for f, kb in rss if 3600 <= f < 7200]  # the second minute
    later = [kb for f, kb in rss if f >= 7200]
    base = max(first)
    top = max(later)
    bound = base * 1.10 + 16 * 1024
    print(f"soak: {len(cpu)} frames ({len(cpu) / 3600:.1f} simulated minutes), {levels} rounds ended; "
          f"frame CPU time p50 {p50} us, p99 {p99} us, max {cpu_sorted[-1]} us; resident memory in minute 2 "
          f"up to {base // 1024} MB, later up to {top // 1024} MB (bound {bound // 1024:.0f} MB), "
          f"peak {peak // 1024 if peak else '?'} MB")
    if top > bound:
        raise RoadFailure(f"memory grows after the first minute: {base} kB in minute 2, {top} kB later")
    return 0


def read_trace(path):
    events = []
    for line in open(path, encoding="utf-8"):
        kind, frame, rest = (line.rstrip("\n").split(" ", 2) + [""])[:3]
        events.append((kind, int(frame), rest))
    return events


PROGRESS = ("totalCoins", "currentLevelPlayed", "currentM3LevelPlayed", "HOPlayedCount", "decorItemBought",
            "decorItemLevel", "dialogueShowed", "currentAmulet", "playerName")


def progress_of(record):
    return {k: record.get(k) for k in PROGRESS}


def kill_main(args):
    """SIGKILL at seeded moments along the road; each restart must find the
    last write, never an older one, and the record must load."""
    road = Road(args)
    road.screenshots = False
    shutil.rmtree(road.out, ignore_errors=True)
    os.makedirs(road.out)
    sittings = road.segments(args.levels)
    # The reference walk, sitting by sitting, with a copy of the data folder
    # before each and the trace of every save request and write.
    refs = []
    for i, steps in enumerate(sittings, 1):
        before = os.path.join(road.out, f"before{i}")
        shutil.copytree(road.data, before) if os.path.exists(road.data) else os.makedirs(before)
        trace = os.path.join(road.out, f"trace{i}.txt")
        stats = os.path.join(road.out, f"frames{i}.txt")
        road.run_sitting(i, steps, ["--save-trace", trace, "--frame-stats", stats])
        events = read_trace(trace)
        frames = sum(1 for line in open(stats) if not line.startswith("peak"))
        refs.append((i, before, road.last_extra, events, frames))
    # Held-back requests (a tutorial line on screen stops saving) wait for the
    # line's end on purpose; every other request is written within 0.5 s.
    for i, _, _, events, _ in refs:
        for n, (kind, frame, rest) in enumerate(events):
            if kind == "request" and rest == "now":
                written = [f for k, f, _ in events[n:] if k == "write" and f >= frame]
                if written and written[0] - frame > 31:
                    raise RoadFailure(f"sitting {i}: a save requested at frame {frame} was written at {written[0]}")
    # A kill after the last frame would find the run already ended.
    last_frames = [frames - 1 for *_, frames in refs]
    total = sum(last_frames)
    rng = random.Random(args.seed)
    moments = sorted(rng.randrange(1, total) for _ in range(args.moments))
    jobs = []
    for n, moment in enumerate(moments):
        k = moment
        for (i, before, extra, events, _), length in zip(refs, last_frames):
            if k < length:
                jobs.append((n, i, before, extra, events, k + 1))
                break
            k -= length

    def one(job):
        n, i, before, extra, events, frame = job
        data = os.path.join(road.out, f"kill{n:02d}")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(before, data)
        script = os.path.join(road.out, f"sitting{i}.txt")
        cmd = road.command(script, [*extra, "--kill-at-frame", str(frame)], i)
        cmd[cmd.index("--data-dir") + 1] = data
        proc = subprocess.run(cmd, env=road.env(), capture_output=True, timeout=1800)
        if proc.returncode != -9:
            return f"moment {n} (sitting {i}, frame {frame}): the run exited {proc.returncode} instead of being killed"
        writes = [json.loads(rest) for kind, f, rest in events if kind == "write" and f <= frame]
        where = f"moment {n} (sitting {i}, frame {frame})"
        want = progress_of(writes[-1]) if writes else None
        if want is None and "--record" in extra:
            with open(extra[extra.index("--record") + 1]) as f:
                want = progress_of(json.load(f))
        elif want is None and os.path.exists(os.path.join(before, "playerData.sav")):
            prior = subprocess.run([args.exe, "--data-dir", before, "--dump-record"], env=road.env(),
                                   capture_output=True, text=True)
            want = progress_of(json.loads(prior.stdout))
        dump = subprocess.run([args.exe, "--data-dir", data, "--dump-record"], env=road.env(), capture_output=True,
                              text=True)
        if want is None:
            if dump.returncode == 0 or "no saved record" not in dump.stderr:
                return f"{where}: nothing was written yet, but the folder holds: {dump.stdout[:200]}{dump.stderr}"
        elif dump.returncode != 0:
            return f"{where}: the record does not load: {dump.stderr.strip()}"
        else:
            got = progress_of(json.loads(dump.stdout))
            if got != want:
                diff = {k: (got[k], want[k]) for k in PROGRESS if got[k] != want[k]}
                return f"{where}: the folder holds {diff} (found, last written)"
        # The restart itself: the game starts on the folder and reaches the title.
        restart = subprocess.run([args.exe, "--headless", "--fixed-step", "--frames", "200", "--data-dir", data],
                                 env=road.env(), capture_output=True, text=True, timeout=600)
        if restart.returncode != 0 or "does not load" in restart.stderr:
            return f"{where}: the restart failed ({restart.returncode}): {restart.stderr[-400:]}"
        if want is not None:
            after = subprocess.run([args.exe, "--data-dir", data, "--dump-record"], env=road.env(),
                                   capture_output=True, text=True)
            if after.returncode != 0 or progress_of(json.loads(after.stdout)) != want:
                return f"{where}: after the restart the record is not the last write"
        shutil.rmtree(data, ignore_errors=True)
        return None

    def by_wall_clock(job):
        """A kill from outside at a seeded moment of real time, which may land
        in the middle of a write: the folder must hold a whole record that
        the sitting wrote (or the one it started from)."""
        n, i, before, extra, events, seconds = job
        data = os.path.join(road.out, f"wallkill{n:02d}")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(before, data)
        cmd = road.command(os.path.join(road.out, f"sitting{i}.txt"), extra, i)
        cmd[cmd.index("--data-dir") + 1] = data
        proc = subprocess.Popen(cmd, env=road.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        where = f"wall-clock kill {n} (sitting {i}, after {seconds:.2f} s)"
        allowed = [progress_of(json.loads(rest)) for kind, _, rest in events if kind == "write"]
        if "--record" in extra:
            with open(extra[extra.index("--record") + 1]) as f:
                allowed.append(progress_of(json.load(f)))
        if os.path.exists(os.path.join(before, "playerData.sav")):
            prior = subprocess.run([args.exe, "--data-dir", before, "--dump-record"], env=road.env(),
                                   capture_output=True, text=True)
            allowed.append(progress_of(json.loads(prior.stdout)))
        dump = subprocess.run([args.exe, "--data-dir", data, "--dump-record"], env=road.env(), capture_output=True,
                              text=True)
        if dump.returncode != 0:
            if not allowed and "no saved record" in dump.stderr:
                return None
            return f"{where}: the record does not load: {dump.stderr.strip()}"
        if progress_of(json.loads(dump.stdout)) not in allowed:
            return f"{where}: the folder holds a record the sitting never wrote"
        shutil.rmtree(data, ignore_errors=True)
        return None

    wall_jobs = []
    for n in range(args.wall_moments):
        i, before, extra, events, _ = refs[rng.randrange(len(refs))]
        wall_jobs.append((n, i, before, extra, events, rng.uniform(1.0, 20.0)))

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        problems = [p for p in pool.map(one, jobs) if p]
        problems += [p for p in pool.map(by_wall_clock, wall_jobs) if p]
    print(f"kill: {len(jobs)} moments over {total} frames of the road "
          f"({', '.join(f'sitting {i}: {sum(1 for j in jobs if j[1] == i)}' for i, *_ in refs)}); "
          f"and {len(wall_jobs)} kills from outside at seeded real-time moments; {len(problems)} lost anything")
    if problems:
        raise RoadFailure("\n".join(problems))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["road", "soak", "kill"])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lang", default="EN", choices=sorted(LANG_INDEX))
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--levels", type=int, default=12, help="the last level to play (0 to 12)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--moments", type=int, default=50)
    parser.add_argument("--wall-moments", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    try:
        return {"road": road_main, "soak": soak_main, "kill": kill_main}[args.mode](args)
    except RoadFailure as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
