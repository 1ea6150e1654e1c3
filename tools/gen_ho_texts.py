#!/usr/bin/env python3
"""Writes the display names of every searchable hidden-object item.

    python3 tools/gen_ho_texts.py        # from the repository root, after gen_ho_items.py

Reads the item lists (resources/XMLs/HO/*.xml) and the name table
(tools/ho_item_names.txt) and writes resources/Localization/hoitems/<LANG>.tsv
with one key per searchable name of every list, in the form the round looks
it up:
  <scene>_<pack>_<name, lower case, blanks as _>   numbered scenes
  Decor_<name as written in the list>              the first level's list
  ho_special_singular<scene number>                the item-hunt object
A name of a list that the table lacks, or two names of one list that read
the same in a language, stop the run: the player could not tell them apart."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..")
XML_DIR = os.path.join(ROOT, "resources", "XMLs", "HO")
TABLE = os.path.join(os.path.dirname(__file__), "ho_item_names.txt")
OUT_DIR = os.path.join(ROOT, "resources", "Localization", "hoitems")
LANGUAGES = ["EN", "DE", "ES", "FR", "IT", "NL", "PT"]

# First match decides the kind of an entry; only plain "nm" entries are searched for.
KIND_FLAGS = ["bg2", "bg", "sh", "anim", "rect", "nm,coin", "nm,logo", "nm,cookies", "nm,freeze", "nm,event", "nm"]
ENTRY = re.compile(r'<item\s+name="([^"]*)"')


def search_names(path):
    """Search names of the searchable entries of a list, in list order, each once."""
    names = []
    with open(path, encoding="utf-8") as f:
        for entry in ENTRY.findall(f.read()):
            if "," not in entry:
                continue
            base, flags = entry.split(",", 1)
            kind = next((k for k in KIND_FLAGS if k in flags), None)
            if kind != "nm":
                continue
            if "nm,mul" in flags and "_" in base:
                base = base.split("_", 1)[0]
            if base not in names:
                names.append(base)
    return names


def read_table():
    table = {}
    with open(TABLE, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("|")
            if len(cells) != 1 + len(LANGUAGES) or any(not c.strip() for c in cells):
                sys.exit(f"{TABLE}:{number}: expected a name and {len(LANGUAGES)} texts")
            table[cells[0]] = dict(zip(LANGUAGES, cells[1:]))
    return table


def list_key(scene, pack, name):
    if scene == "Decor":
        return "Decor_" + name
    return f"{scene}_{pack}_" + name.lower().replace(" ", "_")


def lists():
    """(file stem, scene, pack, scene number or None) of every list, scenes in number order."""
    found = []
    for file in os.listdir(XML_DIR):
        stem = file[:-4]
        m = re.fullmatch(r"(HO(\d+))_data_([ABC])", stem)
        if m:
            found.append((int(m.group(2)), m.group(3), stem, m.group(1)))
        elif stem == "Decor_data":
            found.append((0, "", stem, "Decor"))
    return [(stem, scene, pack, number or None) for number, pack, stem, scene in sorted(found)]


def main():
    table = read_table()
    keys = []      # (key, search name, comment or None)
    missing = set()
    for stem, scene, pack, number in lists():
        names = search_names(os.path.join(XML_DIR, stem + ".xml"))
        missing.update(n for n in names if n not in table)
        for lang in LANGUAGES:
            texts = [table[n][lang] for n in names if n in table]
            clash = {t for t in texts if texts.count(t) > 1}
            if clash:
                sys.exit(f"{stem}: {lang} shows {sorted(clash)} for more than one name")
        keys.append((None, None, stem))
        keys += [(list_key(scene, pack, n), n, None) for n in names]
        if pack == "C" and names:
            # The hunt pack holds one searchable object, shown under one key for the whole scene.
            keys.append((f"ho_special_singular{number}", names[0], None))
    if missing:
        sys.exit("names without texts: " + ", ".join(sorted(missing)))
    os.makedirs(OUT_DIR, exist_ok=True)
    for lang in LANGUAGES:
        lines = ["# Hidden-object item names as the round lists them.",
                 "# Written by tools/gen_ho_texts.py from tools/ho_item_names.txt: edit the table, not this file."]
        for key, name, comment in keys:
            lines.append(f"# {comment}" if comment else f"{key}\t{table[name][lang]}")
        with open(os.path.join(OUT_DIR, lang + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
    print(f"{sum(1 for k in keys if k[0])} keys in {len(LANGUAGES)} languages")


if __name__ == "__main__":
    main()
