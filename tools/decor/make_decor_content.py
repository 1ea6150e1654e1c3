#!/usr/bin/env python3
"""Writes the house's layouts, sprite maps and art manifest from one table.

resources/DecorScene/decor_pos_<room>.json   one entry per category, catalogue order
resources/DecorScene/DecorScene_<room>.txt   the room's sprite map (local name -> sprite)
resources/Art/decor.txt                      the drawings

Run it from the repository root after changing the table below.
"""
import json
import os

def E(code, tint=None, size=128):
    s = "emoji " + code
    if tint: s += " tint=" + tint
    return s + " size=%d" % size

def S(style, a, b, size, **kw):
    extra = "".join(" %s=%s" % (k, v) for k, v in kw.items())
    return "surface style=%s a=%s b=%s%s size=%s" % (style, a, b, extra, size)

def F(style, body, trim, accent, size, **kw):
    extra = "".join(" %s=%s" % (k, v) for k, v in kw.items())
    return "furniture style=%s body=%s trim=%s accent=%s%s size=%s" % (style, body, trim, accent, extra, size)

# name, positions (one per part), order, [variant looks], default look or None
# A two-part category mirrors its second part.
ROOMS = {
 0: [
  ("floor", [(0, -2.1)], 1, [S("planks", "#C48A55", "#8A5A33", "1024x180", floor=1, cell=44),
                             S("dots", "#6E9A5B", "#88B070", "1024x180", floor=1, cell=22),
                             S("checker", "#F2EEE6", "#2E2E33", "1024x180", floor=1, cell=60)],
   S("planks", "#9C948A", "#6C655E", "1024x180", floor=1, cell=44)),
  ("wallpaper", [(0, 0.8)], 0, [S("stripes", "#F6E7C8", "#EAD5AC", "1024x440", cell=40),
                                S("dots", "#CFE3CC", "#F7F2E2", "1024x440", cell=56),
                                S("brick", "#D98E73", "#F0E2D0", "1024x440", cell=90)],
   S("stripes", "#D9D0C2", "#D1C6B5", "1024x440", cell=64)),
  ("window", [(2.6, 1.0)], 2, [F("window", "#FFFFFF", "#FBF7EE", "#F0C050", "240x230", panes=2),
                               F("window", "#FFFFFF", "#9A6238", "#F0C050", "240x230", panes=3),
                               F("window", "#FFFFFF", "#4E7A9A", "#F3B0C0", "240x230", panes=2, arch=1, sky="#FFD9A8")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "240x230", panes=2, sky="#AFC2CC")),
  ("clock", [(-0.2, 2.05)], 2, [F("clock", "#FFF8E8", "#8A5A33", "#D04030", "110x110"),
                                F("clock", "#FFFFFF", "#2E2E33", "#2E2E33", "110x110"),
                                F("clock", "#FFF3C0", "#C89B2C", "#5A3A20", "110x110")], None),
  ("table", [(0.6, -1.75)], 6, [F("table", "#C8965E", "#8A5A33", "#F0E0C0", "260x110"),
                                F("table", "#8A5A3A", "#5A3A22", "#E8C8C8", "260x110", cloth=1),
                                F("table", "#F4F1EA", "#B9B2A6", "#9FC8E0", "260x110", cloth=1)],
   F("table", "#A89C8C", "#7A6E60", "#CCCCCC", "260x110")),
  ("painting", [(-2.8, 1.3)], 2, [F("frame", "#C89B2C", "#7CB85E", "#FFD24A", "200x150"),
                                  F("frame", "#5A3A22", "#3E6E9A", "#FFFFFF", "200x150", sky="#F8C8A0"),
                                  F("frame", "#FFFFFF", "#B05A7A", "#FFE08A", "200x150", sky="#D8E8F8")],
   F("frame", "#9C948A", "#B8B0A4", "#DDDDDD", "200x150", sky="#D8D4CC")),
  ("flower", [(0.45, -0.95)], 7, [E("1F33C", size=90), E("1F337", size=90), E("1F33B", size=90)],
   E("1F940", size=70)),
  ("curtain", [(1.75, 1.0), (3.45, 1.0)], 3, [S("curtain", "#F5EFE3", "#D8C8A8", "110x300"),
                                              S("curtain", "#C0504A", "#F0C050", "110x300"),
                                              S("curtain", "#6A9ACB", "#FFFFFF", "110x300", pattern=1)], None),
  ("sofa", [(-2.3, -1.15)], 5, [E("1F6CB", size=330), E("1F6CB", "#9FD0A0", size=330),
                                E("1F6CB", "#F0A8B8", size=330)], E("1F6CB", "#B8B0A8", size=330)),
  ("table_lamp", [(1.55, -0.8)], 7, [F("lamp", "#F6E3B4", "#8A5A33", "#FFE9A0", "80x120"),
                                     F("lamp", "#7FB5A5", "#2E4E46", "#FFE9A0", "80x120"),
                                     F("lamp", "#E07A5F", "#F4F1EA", "#FFE9A0", "80x120")], None),
  ("radio", [(2.15, 0.05)], 4, [E("1F4FB", size=80), E("1F4FB", "#C0E0FF", size=80), E("1F4FB", "#FFC8A0", size=80)], None),
  ("phone", [(1.0, -0.92)], 7, [E("260E", size=60), E("1F4DE", size=60), E("260E", "#80C0FF", size=60)], None),
  ("standing_lamp", [(-4.35, -0.45)], 4, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "120x360"),
                                          F("lamp", "#3E6E5A", "#C89B2C", "#FFE9A0", "120x360"),
                                          F("lamp", "#F4F1EA", "#2E2E33", "#FFE9A0", "120x360")],
   F("lamp", "#C0B8AC", "#7A7066", "#DDDDDD", "120x360")),
  ("fan", [(-0.35, -0.92)], 7, [E("1FAAD", size=70), E("1FAAD", "#A0D8F0", size=70), E("1FAAD", "#F8C0D0", size=70)], None),
  ("tv", [(3.85, -1.15)], 5, [E("1F4FA", size=160), E("1F4FA", "#C8D8FF", size=160), E("1F4FA", "#FFE0B0", size=160)], None),
  ("music_instrument", [(-4.55, -1.55)], 6, [E("1F3B8", size=160), E("1F3BB", size=160), E("1FA97", size=160)], None),
  ("plant", [(4.65, -1.6)], 7, [E("1FAB4", size=170), E("1F335", size=170), E("1F33F", size=170)], None),
  ("pet", [(-0.4, -2.45)], 8, [E("1F420", size=100), E("1F408", size=120), E("1F415", size=130)], None),
  ("speaker", [(3.0, -1.85)], 6, [E("1F50A", size=80), E("1F50A", "#FFC080", size=80), E("1F50A", "#A0E0A0", size=80)], None),
 ],
 1: [
  ("doormat", [(-0.8, -1.32)], 5, [S("rug", "#7AA860", "#3E6E3A", "160x44", inner="stripes"),
                                   S("rug", "#C8965E", "#6A4A2A", "160x44"),
                                   S("rug", "#E07A5F", "#7A2E22", "160x44", inner="stripes")], None),
  ("shrubs", [(-3.9, -0.95)], 4, [E("1F333", size=190), E("1F332", size=190), E("1F333", "#C8F0A0", size=190)], None),
  ("welcome_sign", [(0.55, -0.55)], 5, [E("1FAA7", size=100), E("1FAA7", "#FFE0A0", size=100), E("1FAA7", "#C0E8FF", size=100)], None),
  ("wall", [(-0.6, 0.75)], 1, [S("brick", "#C46A4E", "#E8D8C8", "760x420", cell=80),
                               S("stripes", "#F4EEDC", "#E4DCC4", "760x420", cell=26),
                               S("brick", "#A8B8C8", "#E8EEF4", "760x420", cell=70)],
   S("stripes", "#C8C0B4", "#BEB6AA", "760x420", cell=40)),
  ("door", [(-0.8, -0.1)], 2, [F("door", "#B8402E", "#F4F1EA", "#F0C050", "150x250"),
                               F("door", "#3E6E5A", "#F4F1EA", "#F0C050", "150x250", glass=1),
                               F("door", "#8A5A33", "#5A3A22", "#C0C0C0", "150x250", glass=1)],
   F("door", "#8C8478", "#B4ACA0", "#999999", "150x250")),
  ("window", [(1.5, 1.05)], 2, [F("window", "#FFFFFF", "#F4F1EA", "#F0C050", "200x170", panes=2, sky="#FFE9B0"),
                                F("window", "#FFFFFF", "#3E6E5A", "#F0C050", "200x170", panes=3, sky="#FFE9B0"),
                                F("window", "#FFFFFF", "#8A5A33", "#F3B0C0", "200x170", panes=2, arch=1, sky="#FFE9B0")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "200x170", panes=2, sky="#C0C8CC")),
  ("floor", [(-0.6, -1.45)], 3, [S("deck", "#C8965E", "#8A5A33", "780x100", floor=1, cell=50),
                                 S("tiles", "#D8CCB8", "#A89C8C", "780x100", floor=1, cell=40),
                                 S("deck", "#8A6A50", "#5A4232", "780x100", floor=1, cell=50)],
   S("deck", "#A09888", "#787064", "780x100", floor=1, cell=50)),
  ("steps", [(-0.8, -2.05)], 4, [F("steps", "#C8965E", "#8A5A33", "#FFFFFF", "260x110"),
                                 F("steps", "#C8C0B4", "#8C8478", "#FFFFFF", "260x110"),
                                 F("steps", "#C46A4E", "#8A3A2A", "#FFFFFF", "260x110")],
   F("steps", "#A09888", "#787064", "#FFFFFF", "260x110")),
  ("fence", [(3.25, -1.55)], 3, [F("fence", "#FFFFFF", "#E8E4DC", "#FFFFFF", "440x140"),
                                 F("fence", "#C8965E", "#8A5A33", "#FFFFFF", "440x140", posts=9),
                                 F("fence", "#6A9ACB", "#4A7AAB", "#FFFFFF", "440x140", posts=6)],
   F("fence", "#A8A096", "#888076", "#FFFFFF", "440x140", posts=5)),
  ("table", [(2.2, -1.15)], 5, [F("table", "#F4F1EA", "#B9B2A6", "#9FC8E0", "170x100", cloth=1),
                                F("table", "#5A5A5E", "#2E2E33", "#E8C8C8", "170x100"),
                                F("table", "#C8965E", "#8A5A33", "#F0E0C0", "170x100", cloth=1)], None),
  ("lamp", [(0.25, 1.25)], 3, [E("1F3EE", size=90), E("1F3EE", "#FFE0A0", size=90), E("1F3EE", "#B0D8FF", size=90)], None),
  ("chair", [(3.0, -0.95)], 6, [E("1FA91", size=140), E("1FA91", "#C0E8C0", size=140), E("1FA91", "#F8C8D8", size=140)], None),
  ("pot", [(-2.15, -1.05)], 5, [E("1F3FA", size=100), E("1F3FA", "#C0D8F0", size=100), E("1F3FA", "#F0E0A0", size=100)], None),
  ("wall_flower", [(-2.2, 1.55)], 3, [E("1F490", size=100), E("1F338", size=90), E("1F33A", size=90)], None),
  ("flower_bed", [(-3.0, -1.95)], 6, [E("1F337", size=130), E("1F339", size=130), E("1F33B", size=130)], None),
  ("stone_path", [(-0.8, -2.7)], 3, [S("stones", "#9CC27A", "#C8C0B4", "320x70", cell=44),
                                     S("stones", "#9CC27A", "#D8A878", "320x70", cell=36),
                                     S("tiles", "#C8C0B4", "#8C8478", "320x70", cell=34)], None),
  ("pet", [(1.05, -2.3)], 7, [E("1F415", size=120), E("1F408", size=110), E("1F407", size=100)], None),
  ("statue", [(4.4, -0.95)], 6, [E("1F9D9", size=120), E("1F9A9", size=140), E("1F5FF", size=120)], None),
 ],
 2: [
  ("window", [(-3.2, 1.05)], 2, [F("window", "#FFFFFF", "#F4F1EA", "#F0C050", "220x240", panes=2, sky="#28325A"),
                                 F("window", "#FFFFFF", "#8A5A33", "#F0C050", "220x240", panes=3, sky="#28325A"),
                                 F("window", "#FFFFFF", "#5A3A22", "#F0C050", "220x240", panes=2, arch=1, sky="#3A4A7A")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "220x240", panes=2, sky="#505870")),
  ("curtain", [(-4.0, 1.0), (-2.4, 1.0)], 3, [S("curtain", "#F5EFE3", "#D8C8A8", "110x320"),
                                              S("curtain", "#8A2E3A", "#F0C050", "110x320"),
                                              S("curtain", "#3E6E5A", "#F4F1EA", "110x320", pattern=1)], None),
  ("rugs", [(0.3, -2.35)], 2, [S("rug", "#C0504A", "#F0C050", "560x110"),
                               S("rug", "#6A9ACB", "#F4F1EA", "560x110", inner="stripes"),
                               S("rug", "#E8D8B8", "#8A5A33", "560x110", inner="round")], None),
  ("bookshelf", [(3.6, 0.0)], 3, [F("shelf", "#8A5A33", "#6A4222", "#C0504A", "240x340", rows=4),
                                  F("shelf", "#F4F1EA", "#D8D0C4", "#6A9ACB", "240x340", rows=4),
                                  F("shelf", "#3E2A1A", "#2A1A10", "#F0C050", "240x340", rows=5)],
   F("shelf", "#A09888", "#787064", "#C8C0B4", "240x340", rows=3)),
  ("picture", [(0.3, 1.65)], 3, [F("frame", "#C89B2C", "#7CB85E", "#FFD24A", "220x150"),
                                 F("frame", "#5A3A22", "#B05A7A", "#FFFFFF", "220x150", sky="#F8D8A8"),
                                 F("frame", "#2E2E33", "#3E6E9A", "#FFE08A", "220x150", sky="#E8F0F8")], None),
  ("wall_lamp", [(-1.35, 1.15)], 3, [E("1F56F", size=70), E("1FA94", size=70), E("1F56F", "#FFE0A0", size=70)], None),
  ("fireplace", [(0.3, -0.6)], 4, [F("hearth", "#C46A4E", "#F4F1EA", "#FFD24A", "360x300"),
                                   F("hearth", "#C8C0B4", "#8A5A33", "#FFD24A", "360x300"),
                                   F("hearth", "#3E3E44", "#C89B2C", "#FFD24A", "360x300")],
   F("hearth", "#A09888", "#C8C0B4", "#FF9A40", "360x300")),
  ("armchairs", [(-2.7, -1.35)], 5, [E("1F6CB", "#E0A070", size=200), E("1F6CB", "#A0C0E0", size=200),
                                     E("1F6CB", "#C090C0", size=200)], E("1F6CB", "#B8B0A8", size=200)),
  ("sofa", [(2.6, -1.7)], 6, [E("1F6CB", size=270), E("1F6CB", "#A8D8A8", size=270), E("1F6CB", "#F0C890", size=270)], None),
  ("standing_lamp", [(-4.45, -0.55)], 4, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "110x330"),
                                          F("lamp", "#C0504A", "#C89B2C", "#FFE9A0", "110x330"),
                                          F("lamp", "#F4F1EA", "#2E2E33", "#FFE9A0", "110x330")], None),
  ("coffee_table", [(0.3, -1.75)], 7, [F("table", "#8A5A33", "#5A3A22", "#F0E0C0", "230x90"),
                                       F("table", "#C8965E", "#8A5A33", "#F0E0C0", "230x90"),
                                       F("table", "#2E2E33", "#1A1A1E", "#F0E0C0", "230x90")], None),
  ("cabinet", [(-1.45, -1.05)], 4, [F("cabinet", "#C8965E", "#6A4222", "#F0C050", "150x190"),
                                    F("cabinet", "#F4F1EA", "#B9B2A6", "#C89B2C", "150x190", drawers=2),
                                    F("cabinet", "#3E6E5A", "#2A4A3A", "#F0C050", "150x190", drawers=4)], None),
  ("chandelier", [(0.3, 2.5)], 5, [F("chandelier", "#C89B2C", "#8A6A2A", "#FFD24A", "240x120"),
                                   F("chandelier", "#D8D8DC", "#8C8C90", "#FFE9A0", "240x120"),
                                   F("chandelier", "#2E2E33", "#1A1A1E", "#FFB040", "240x120")], None),
 ],
 3: [
  ("armchairs", [(0.6, -1.3)], 5, [E("1F6CB", "#D89060", size=240), E("1F6CB", "#90B8D8", size=240),
                                   E("1F6CB", "#B8D890", size=240)], E("1F6CB", "#B8B0A8", size=240)),
  ("bookcase", [(-3.3, 0.2)], 3, [F("shelf", "#8A5A33", "#6A4222", "#C0504A", "320x380", rows=4),
                                  F("shelf", "#3E6E5A", "#2A4A3A", "#F0C050", "320x380", rows=5),
                                  F("shelf", "#F4F1EA", "#D8D0C4", "#6A9ACB", "320x380", rows=4)],
   F("shelf", "#A09888", "#787064", "#C8C0B4", "320x380", rows=3)),
  ("cabinet", [(3.5, -0.95)], 4, [F("cabinet", "#8A5A33", "#5A3A22", "#F0C050", "210x190", drawers=3),
                                  F("cabinet", "#C8965E", "#8A5A33", "#2E2E33", "210x190", drawers=2),
                                  F("cabinet", "#6A9ACB", "#4A7AAB", "#F4F1EA", "210x190", drawers=3)], None),
  ("small_table", [(2.0, -1.55)], 6, [F("table", "#C8965E", "#8A5A33", "#F0E0C0", "150x100"),
                                      F("table", "#F4F1EA", "#B9B2A6", "#E8C8C8", "150x100", cloth=1),
                                      F("table", "#2E2E33", "#1A1A1E", "#C89B2C", "150x100")], None),
  ("plant", [(-1.4, -1.3)], 6, [E("1FAB4", size=150), E("1F33F", size=150), E("1F335", size=150)], None),
  ("hanging_lamp", [(0.6, 2.35)], 5, [E("1F3EE", size=90), E("1F3EE", "#FFF0C0", size=90), E("1F3EE", "#C0E0FF", size=90)], None),
  ("rugs", [(0.6, -2.35)], 2, [S("rug", "#E8C070", "#8A5A33", "480x110", inner="stripes"),
                               S("rug", "#9AB8D8", "#3E5E7E", "480x110", inner="round"),
                               S("rug", "#D8A0A0", "#7A3A3A", "480x110")], None),
  ("cabinet_acc", [(3.2, 0.35)], 5, [E("1F30D", size=90), E("1F30E", size=90), E("1F30F", size=90)], None),
  ("small_table_acc", [(2.0, -0.93)], 7, [E("1FAD6", size=70), E("2615", size=60), E("1F375", size=60)], None),
  ("standing_lamp", [(4.6, -0.35)], 4, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "110x340"),
                                        F("lamp", "#3E6E5A", "#C89B2C", "#FFE9A0", "110x340"),
                                        F("lamp", "#F4F1EA", "#2E2E33", "#FFE9A0", "110x340")], None),
  ("wall_lamp", [(-1.2, 1.45)], 3, [E("1F56F", size=60), E("1FA94", size=60), E("1F4A1", size=60)], None),
  ("clock", [(3.95, 0.3)], 5, [E("1F570", size=80), F("clock", "#FFF8E8", "#8A5A33", "#D04030", "80x80"),
                               F("clock", "#FFF3C0", "#C89B2C", "#5A3A20", "80x80")], None),
  ("ottoman", [(-0.8, -2.05)], 6, [F("cushion", "#C0504A", "#F0C050", "#FFFFFF", "150x90"),
                                   F("cushion", "#6A9ACB", "#F4F1EA", "#FFFFFF", "150x90"),
                                   F("cushion", "#8AB870", "#3E6E3A", "#FFFFFF", "150x90")],
   F("cushion", "#B8B0A8", "#8C8478", "#FFFFFF", "150x90")),
  ("wall_art", [(1.45, 1.4)], 3, [F("frame", "#C89B2C", "#5A9A5A", "#FFD24A", "240x170", sky="#F4F1EA"),
                                  F("frame", "#2E2E33", "#B05A7A", "#FFFFFF", "240x170", sky="#F8E0C8"),
                                  F("frame", "#FFFFFF", "#3E6E9A", "#FFE08A", "240x170")], None),
 ],
}

BACKGROUNDS = {
    "decor_bg_1": "room wall=#A6D4F0 floor=#8CC270 trim=#F4F1EA window=#A6D4F0 horizon=0.62 size=1024x600",
    "decor_bg_2": "room wall=#C8A888 floor=#6A4A3A window=#2A3A6A size=1024x600",
    "decor_bg_3": "room wall=#B8C8A0 floor=#7A5A3A window=#CDE6F5 size=1024x600",
    "decor_outside_view": "gradient top=#9FD6F5 bottom=#E8F4E0 size=1024x600",
    "decor_0_preview": "room wall=#F6E7C8 floor=#C48A55 size=320x180",
    "decor_1_preview": "gradient top=#8FC8EC bottom=#B8DC98 size=320x180",
    "decor_2_preview": "room wall=#C8A888 floor=#6A4A3A window=#2A3A6A size=320x180",
    "decor_3_preview": "room wall=#B8C8A0 floor=#7A5A3A size=320x180",
}


HAND_WRITTEN = "# The house's buttons and badges (hand-written"


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    art = ["# The house: every look of every decor category, per room (decor<room>.<sprite>),",
           "# the category icons of the bar, the backgrounds and the room previews.",
           "# Written by tools/decor/make_decor_content.py."]
    for name, look in BACKGROUNDS.items():
        art.append("%-28s %s" % (name, look))
    for room, cats in ROOMS.items():
        layout, spritemap = [], ["# The sprites of room %d by the names the room asks for. Written by" % room,
                                 "# tools/decor/make_decor_content.py."]
        for name, positions, order, variants, default in cats:
            parts = len(positions)
            part_names = [name] if parts == 1 else ["%s_%d" % (name, k + 1) for k in range(parts)]
            scales = ["1,1"] + ["-1,1"] * (parts - 1)
            prop = {"pos": ["%s,%s" % (fmt(x), fmt(y)) for x, y in positions], "scale": scales,
                    "sorting_order": [order] * parts, "same_sprite": False}
            entry = {"name": name, "decorItemProperty": [prop, prop, prop], "bubble_pos": "0,60", "bubble_flip": False}
            if default: entry["defaultPos"] = prop
            layout.append(entry)
            # A default look is the piece as the player found it: faded.
            faded = default + (" grayscale=1" if default and default.startswith("emoji") else "") if default else None
            looks = [(str(v), variants[v]) for v in range(3)] + ([("default", faded)] if default else [])
            for suffix, look in looks:
                # One drawing per look; a two-part category draws both halves
                # from it, the second mirrored by its scale.
                drawing = "decor%d.%s_%s" % (room, name, suffix)
                art.append("%-28s %s" % (drawing, look))
                for part in part_names:
                    spritemap.append("%s_%s %s" % (part, suffix, drawing))
            for v in range(3):
                spritemap.append("icon-%s_%d_icon decor%d.%s_%d" % (name, v, room, name, v))
            icon = "decor_%d-%s_icon" % (room, name)
            look = variants[0]
            art.append("%-28s %s" % (icon, look))
        with open(os.path.join(root, "resources/DecorScene/decor_pos_%d.json" % room), "w") as f:
            json.dump(layout, f, indent=1)
            f.write("\n")
        with open(os.path.join(root, "resources/DecorScene/DecorScene_%d.txt" % room), "w") as f:
            f.write("\n".join(spritemap) + "\n")
    path = os.path.join(root, "resources/Art/decor.txt")
    kept = ""
    if os.path.exists(path):
        text = open(path).read()
        at = text.find(HAND_WRITTEN)
        if at >= 0: kept = text[at:]
    with open(path, "w") as f:
        f.write("\n".join(art) + "\n" + kept)


if __name__ == "__main__":
    main()
