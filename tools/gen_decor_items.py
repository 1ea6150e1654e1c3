#!/usr/bin/env python3
"""Writes resources/Localization/decoritems/<LANG>.tsv from tools/decoritems/<LANG>.txt.

Each text file holds one line per decor variant, in the order of
content/sheets/DecorData.tsv: "Name | Description". Lines starting with '#'
and blank lines are skipped. The keys are the ones the item carousel looks
up: <room>_<category>_upgrade<variant+1> and the same with "_info".
"""
import csv
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGS = ["EN", "DE", "ES", "FR", "IT", "NL", "PT"]
ROOM_KEYS = ["living_room", "front_porch", "fireplace", "reading_room"]
MAX_NAME = 22


def keys():
    with open(ROOT / "content/sheets/DecorData.tsv", newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t"))[2:]
    out, category = [], ""
    for r in rows:
        if r[10] == "":  # rows without a currency are not in the catalogue
            continue
        if r[4]:
            category = r[4].replace(" ", "_").lower()
        out.append(f"{ROOM_KEYS[int(r[12])]}_{category}_upgrade{int(r[3]) + 1}")
    return out


def texts(lang):
    lines = (ROOT / "tools/decoritems" / f"{lang}.txt").read_text(encoding="utf-8").splitlines()
    pairs = []
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        name, sep, info = line.partition(" | ")
        if not sep:
            sys.exit(f"{lang}: no ' | ' in {line!r}")
        pairs.append((name.strip(), info.strip()))
    return pairs


def main():
    ks = keys()
    failed = False
    for lang in LANGS:
        path = ROOT / "tools/decoritems" / f"{lang}.txt"
        if not path.exists():
            continue
        pairs = texts(lang)
        if len(pairs) != len(ks):
            sys.exit(f"{lang}: {len(pairs)} lines for {len(ks)} items")
        lines = [f"# Decor items: the name and description of every variant ({lang})."]
        for key, (name, info) in zip(ks, pairs):
            if len(name) > MAX_NAME:
                print(f"{lang}: name too long for the carousel: {name!r}", file=sys.stderr)
                failed = True
            lines.append(f"{key}\t{name}")
            lines.append(f"{key}_info\t{info}")
        out = ROOT / "resources/Localization/decoritems" / f"{lang}.tsv"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
