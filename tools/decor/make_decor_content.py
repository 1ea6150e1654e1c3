#!/usr/bin/env python3
"""Writes the house's layouts, sprite maps and art manifest from one table.

resources/DecorScene/decor_pos_<room>.json   one entry per category, catalogue order
resources/DecorScene/DecorScene_<room>.txt   the room's sprite map (local name -> sprite)
resources/Art/decor.txt                      the drawings

Run it from the repository root after changing the table below.
"""
import json
import os

def kw_text(kw):
    return "".join(" %s=%s" % (k, v) for k, v in kw.items())

def E(code, tint=None, size=128, **kw):
    s = "emoji " + code
    if tint: s += " tint=" + tint
    return s + kw_text(kw) + " size=%d" % size

def S(style, a, b, size, **kw):
    extra = "".join(" %s=%s" % (k, v) for k, v in kw.items())
    return "surface style=%s a=%s b=%s%s size=%s" % (style, a, b, extra, size)

def F(style, body, trim, accent, size, **kw):
    extra = "".join(" %s=%s" % (k, v) for k, v in kw.items())
    return "furniture style=%s body=%s trim=%s accent=%s%s size=%s" % (style, body, trim, accent, extra, size)

def P(style, body, trim, accent, size, **kw):
    return "piece style=%s body=%s trim=%s accent=%s%s size=%s" % (style, body, trim, accent, kw_text(kw), size)

def At(look, x, y, order=None, icon=None):
    """A look standing somewhere else than its category's place; `icon`, a
    drawing of it for the shop's card where the look itself is too long
    and thin to read there."""
    return (look, [(x, y)], order, icon)

# name, positions (one per part), order, [variant looks], default look or None
# A two-part category mirrors its second part. A variant given with At()
# has its own place (a grandfather clock stands on the floor, a cuckoo clock
# hangs on the wall).
ROOMS = {
 0: [
  ("floor", [(0, -2.1)], 1, [S("planks", "#C48A55", "#8A5A33", "1024x180", floor=1, cell=44),
                             S("dots", "#6E9A5B", "#88B070", "1024x180", floor=1, cell=22),
                             S("checker", "#F2EEE6", "#2E2E33", "1024x180", floor=1, cell=60)],
   S("planks", "#9C948A", "#6C655E", "1024x180", floor=1, cell=44)),
  ("wallpaper", [(0, 0.8)], 0, [S("stripes", "#F6E7C8", "#EAD5AC", "1024x440", cell=40),
                                S("roses", "#F7E6E2", "#D9707E", "1024x440", cell=64),
                                S("damask", "#EAD9A8", "#C8A24A", "1024x440", cell=64)],
   S("stripes", "#D9D0C2", "#D1C6B5", "1024x440", cell=64)),
  ("window", [(2.6, 1.0)], 2, [F("window", "#FFFFFF", "#FBF7EE", "#F0C050", "240x230", panes=2),
                               F("window", "#FFFFFF", "#9A6238", "#F0C050", "240x230", panes=2, arch=1),
                               F("window", "#FFFFFF", "#4E7A9A", "#F3B0C0", "240x230", panes=3, bay=1, sky="#FFD9A8")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "240x230", panes=2, sky="#AFC2CC")),
  ("clock", [(-1.1, 1.65)], 2, [F("clock", "#FFF8E8", "#8A5A33", "#D04030", "110x110"),
                                At(P("cuckoo", "#8A5A33", "#5A3A22", "#FFF8E8", "110x170", emoji="1F426", at="0.36,0.07,0.28,0.16"), -1.1, 1.4),
                                At(P("grandfather", "#7A4A2A", "#4A2A18", "#FFF3C0", "100x330"), -0.25, 0.3)], None),
  ("table", [(0.75, -1.75)], 6, [F("table", "#C8965E", "#8A5A33", "#F0E0C0", "260x110"),
                                 F("table", "#CFE8F0D8", "#9AB0BA", "#FFFFFF", "260x110"),
                                 F("table", "#9A6A3A", "#6A4422", "#F0E0C0", "260x110", carved=1)],
   F("table", "#A89C8C", "#7A6E60", "#CCCCCC", "260x110")),
  ("painting", [(-2.8, 1.3)], 2, [F("frame", "#C89B2C", "#7CB85E", "#FFD24A", "200x150"),
                                  F("frame", "#5A3A22", "#3E6E9A", "#FFE0A0", "200x150", sky="#F8B890", emoji="26F5", at="0.4,0.28,0.32,0.42"),
                                  F("frame", "#FFFFFF", "#5A8ABA", "#FFFFFF", "200x150", sky="#D8E8F8", emoji="1F3D4", at="0.12,0.1,0.62,0.62")],
   F("frame", "#9C948A", "#B8B0A4", "#DDDDDD", "200x150", sky="#D8D4CC")),
  ("flower", [(0.6, -0.68)], 7, [P("planter", "#F4F1EA", "#C8C0B4", "#FFFFFF", "90x130", shape="vase", rim=0.55,
                                   emoji="1F33C", at="0.0,0.02,1.0,0.42", repeat=2, emoji2="1F33C", at2="0.25,0.16,0.5,0.4"),
                                 P("planter", "#C86A45", "#8A4A30", "#E8A070", "90x130", shape="pot", rim=0.6,
                                   emoji="1F337", at="0.0,0.02,1.0,0.5", repeat=2, emoji2="1F337", at2="0.22,0.12,0.56,0.5"),
                                 P("planter", "#F4F1EA", "#5A3A22", "#FFFFFF", "90x130", shape="stand", rim=0.45,
                                   emoji="1F338", at="0.0,0.0,1.0,0.4", repeat=2, emoji2="1F338", at2="0.25,0.1,0.5,0.32")],
   P("planter", "#B8B0A8", "#8C8478", "#FFFFFF", "90x130", shape="vase", rim=0.55, emoji="1F940", at="0.15,0.0,0.7,0.58", grayscale=1)),
  ("curtain", [(1.75, 1.0), (3.45, 1.0)], 3, [S("curtain", "#EFE6D6", "#D8C8A8", "110x300", lace=1),
                                              S("curtain", "#C0504A", "#F0C050", "110x300"),
                                              S("curtain", "#D8C4A0", "#A89070", "110x300")], None),
  ("sofa", [(-2.0, -1.15)], 5, [P("sofa", "#D9825B", "#6A4222", "#E89A72", "300x180", seats=2),
                                P("sofa", "#7A4A2A", "#3A2416", "#8A5634", "330x180", seats=3, arms="square", buttons=1),
                                P("sofa", "#7FA8A0", "#3E5A54", "#92BAB2", "330x180", seats=3, chaise=1)],
   P("sofa", "#B8B0A8", "#7A7066", "#C8C0B8", "330x180", seats=3)),
  ("table_lamp", [(1.75, -0.7)], 7, [F("lamp", "#F6E3B4", "#8A5A33", "#FFE9A0", "80x120"),
                                     F("lamp", "#F4E8C8", "#C89B2C", "#FFE9A0", "80x120"),
                                     F("lamp", "#3E7AB0", "#5A3A22", "#FFE9A0", "80x120", shade="tiffany")], None),
  ("radio", [(2.6, 0.12)], 4, [E("1F4FB", size=70), At(P("radio", "#9A6238", "#5A3A22", "#E8D8B0", "100x80"), 2.6, 0.26), At(P("radio", "#6A3A22", "#C89B2C", "#D8C8A0", "120x80", shape="cabinet"), 2.6, 0.26)], None),
  ("phone", [(1.2, -0.98)], 7, [E("260E", size=60), At(P("candlestick", "#2E2A28", "#C89B2C", "#5A504A", "60x95"), 1.2, -0.84), E("1F4F1", size=60)], None),
  ("standing_lamp", [(-4.5, -0.45)], 3, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "120x360"),
                                         At(F("lamp", "#F4F1EA", "#C89B2C", "#FFE9A0", "200x360", stand="arc"), -4.1, -0.45),
                                         F("lamp", "#F4F1EA", "#2E2E33", "#FFE9A0", "120x360", stand="tripod")],
   F("lamp", "#C0B8AC", "#7A7066", "#DDDDDD", "120x360")),
  ("fan", [(-0.2, -0.74)], 7, [P("fan", "#E8EEF2", "#7A8A96", "#9FD0E8", "90x110", mount="desk"),
                               At(P("fan", "#F4F1EA", "#7A8A96", "#F8C0D0", "110x300", mount="pedestal"), -1.0, -0.9, 4),
                               At(P("fan", "#F4F1EA", "#8A5A33", "#B08A60", "180x180", mount="ceiling"), 0.55, 2.1)], None),
  ("tv", [(3.4, -1.1)], 5, [E("1F4FA", size=150),
                             P("tv", "#2A2A30", "#45454C", "#6AA8E0", "180x130", kind="flat"),
                             P("tv", "#9A6238", "#5A3A22", "#88B8D8", "180x150", kind="cabinet")], None),
  ("music_instrument", [(-4.4, -1.3)], 6, [E("1F3B8", size=150),
                                           At(P("piano", "#4A2A1C", "#2A160E", "#E8C878", "200x170"), -4.1, -1.2, 4),
                                           At(P("harp", "#E0B040", "#A87828", "#FFF8E0", "130x210"), -4.4, -1.0)], None),
  ("plant", [(4.55, -1.0)], 7, [P("planter", "#C86A45", "#8A4A30", "#E8A070", "120x170", shape="pot", rim=0.62,
                                 emoji="1F33F", at="0.0,0.0,1.0,0.5", repeat=2, emoji2="1F33F", at2="0.15,0.1,0.7,0.58"),
                               P("planter", "#EDE6DA", "#B8AE9E", "#FFFFFF", "120x170", shape="pot", rim=0.62, emoji="1FAB4", at="0.0,0.0,1.0,0.9"),
                               P("planter", "#B8A890", "#8C7C64", "#D8CCB4", "120x170", shape="pot", rim=0.62, emoji="1F333", at="0.04,0.0,0.92,0.7")], None),
  ("pet", [(-0.3, -2.2)], 8, [P("bowl", "#8CC8F0", "#8A5A33", "#FFFFFF", "120x150", emoji="1F420", at="0.2,0.32,0.6,0.34", repeat=2),
                              At(P("cage", "#D8B050", "#8A6A2A", "#FFF4D0", "130x250", stand=1, emoji="1F424", at="0.3,0.22,0.4,0.24"), -0.3, -1.75),
                              At(P("basket", "#C89660", "#8A5A33", "#E8C8C8", "170x130", emoji="1F408", at="0.18,0.0,0.64,0.62"), -0.3, -2.35)], None),
  ("speaker", [(2.2, -1.3)], 7, [P("speaker", "#A8703E", "#5A3A22", "#D8B888", "80x130", cones=2),
                                 At(P("speaker", "#C89A5A", "#6A4A2A", "#E8D8B8", "90x140", grille=1, legs=1), 2.2, -1.25),
                                 At(P("speaker", "#2E2E33", "#505058", "#808088", "64x170", cones=3), 2.2, -1.1)], None),
 ],
 1: [
  ("doormat", [(-0.8, -1.32)], 5, [S("rug", "#7AA860", "#3E6E3A", "160x44", emoji="1F463", at="0.22,0.1,0.56,0.8", repeat=2),
                                   S("rug", "#C8965E", "#6A4A2A", "160x44"),
                                   S("rug", "#E07A5F", "#7A2E22", "160x44", inner="round", emoji="1F33C", at="0.1,0.12,0.8,0.76", repeat=4)], None),
  ("shrubs", [(-3.9, -1.1)], 4, [P("bush", "#5E9A4E", "#3E6E3A", "#5E9A4E", "200x160", shape="box"),
                                 P("bush", "#6A9A5A", "#3E6E3A", "#9A7AD0", "200x170", flowers="spikes"),
                                 P("bush", "#5A9A5A", "#3A6A3A", "#8AA8E8", "200x170", flowers="clusters")], None),
  ("welcome_sign", [(0.55, -0.55)], 5, [E("1FAA7", "#E8B878", size=100), E("1FAA7", "#7A8290", size=100),
                                        E("1FAA7", size=100, emoji="1F33C", at="0.12,0.12,0.76,0.22", repeat=3)], None),
  ("wall", [(-0.6, 0.75)], 1, [S("brick", "#F2EEE6", "#CFC6B8", "760x420", cell=80),
                               S("siding", "#C4DCEA", "#A8C6D8", "760x420", cell=28),
                               S("stonewall", "#B8B4AC", "#8C8880", "760x420", cell=70)],
   S("stripes", "#C8C0B4", "#BEB6AA", "760x420", cell=40)),
  ("door", [(-0.8, -0.1)], 2, [F("door", "#B8402E", "#F4F1EA", "#F0C050", "150x250"),
                               F("door", "#9A6A3A", "#F4F1EA", "#F0C050", "150x250"),
                               F("door", "#5A3A22", "#3A2416", "#C0C0C0", "150x250", glass="full")],
   F("door", "#8C8478", "#B4ACA0", "#999999", "150x250")),
  ("window", [(1.5, 1.05)], 2, [F("window", "#FFFFFF", "#F4F1EA", "#3E6E5A", "260x170", panes=2, shutters=1, sky="#FFE9B0"),
                                F("window", "#FFFFFF", "#F4F1EA", "#F0C050", "200x170", panes=2, rows=3, sky="#FFE9B0"),
                                F("window", "#FFFFFF", "#8A5A33", "#F3B0C0", "170x170", panes=2, round=1, sky="#FFE9B0")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "200x170", panes=2, sky="#C0C8CC")),
  ("floor", [(-0.6, -1.45)], 3, [S("deck", "#C8965E", "#8A5A33", "780x100", floor=1, cell=50),
                                 S("tiles", "#C8704A", "#8A4A30", "780x100", floor=1, cell=40),
                                 S("tiles", "#6A7280", "#4A505A", "780x100", floor=1, cell=50)],
   S("deck", "#A09888", "#787064", "780x100", floor=1, cell=50)),
  ("steps", [(-0.8, -2.05)], 4, [F("steps", "#C8965E", "#8A5A33", "#FFFFFF", "260x110"),
                                 F("steps", "#B85A40", "#7A3A2A", "#FFFFFF", "260x110"),
                                 F("steps", "#EEEBE4", "#B8B2A8", "#FFFFFF", "260x110")],
   F("steps", "#A09888", "#787064", "#FFFFFF", "260x110")),
  ("fence", [(3.25, -1.55)], 3, [F("fence", "#FFFFFF", "#E8E4DC", "#FFFFFF", "440x140"),
                                 F("fence", "#2E2E33", "#2E2E33", "#3A3A40", "440x140", iron=1, posts=16),
                                 F("fence", "#B08050", "#6A4A2A", "#FFFFFF", "440x140", woven=1)],
   F("fence", "#A8A096", "#888076", "#FFFFFF", "440x140", posts=5)),
  ("table", [(1.95, -1.15)], 5, [F("table", "#F4F1EA", "#2E2E33", "#9FC8E0", "170x100", legs="pedestal"),
                                F("table", "#B08050", "#7A5232", "#F0E0C0", "170x100"),
                                F("table", "#E8E0D0", "#2E2E33", "#E07A5F", "170x100", legs="pedestal", mosaic=1)], None),
  ("lamp", [(0.15, 0.75)], 3, [P("lantern", "#2E2E33", "#2E2E33", "#FFD88A", "100x140"),
                               P("porchlight", "#FFF4D8", "#C89B2C", "#FFE08A", "80x120"),
                               At(P("stringlights", "#FFE890", "#3A3A40", "#FFD060", "700x90", spans=3, bulbs=18), -0.7, 1.95,
                                 icon=P("stringlights", "#FFE890", "#3A3A40", "#FFD060", "220x110", spans=1, bulbs=6))], None),
  ("chair", [(3.3, -1.0)], 6, [P("sofa", "#B07840", "#7A4A22", "#C88A50", "150x160", seats=1, arms="square", back="high", rockers=1, slats=1),
                               P("sofa", "#D8B070", "#9A7040", "#F0D8A0", "150x160", seats=1, back="high", wicker=1),
                               At(P("sofa", "#F4F1EA", "#8A8A8A", "#9FC8E0", "200x190", seats=2, arms="none", swing=1, slats=1), 3.35, -0.85)], None),
  ("pot", [(-2.15, -0.95)], 5, [P("planter", "#C8704A", "#8A4A30", "#E8A070", "90x120", shape="pot", rim=0.5, emoji="1F33A", at="0.1,0.0,0.8,0.56", emoji2="1F33F", at2="0.0,0.2,0.5,0.4"),
                                P("planter", "#B8B4AC", "#8C8880", "#D0CCC4", "100x130", shape="urn", rim=0.45,
                                  emoji="1F33F", at="0.0,0.0,1.0,0.5", repeat=2),
                                P("planter", "#3E6EA8", "#F4F1EA", "#F0C050", "90x120", shape="painted", rim=0.5, emoji="1F33F", at="0.05,0.0,0.9,0.6")], None),
  ("wall_flower", [(-2.2, 1.45)], 3, [P("planter", "#A87848", "#5A3A22", "#C89868", "110x150", shape="hanging", rim=0.55,
                                        emoji="1F338", at="0.0,0.3,1.0,0.34", repeat=2, emoji2="1F33A", at2="0.28,0.24,0.44,0.36"),
                                      At(P("trellis", "#F4F1EA", "#4A8A3A", "#6AAA4A", "150x220",
                                           emoji="1F339", at="0.05,0.04,0.9,0.26", repeat=3, emoji2="1F339", at2="0.12,0.42,0.76,0.26", repeat2=2), -2.5, 0.0),
                                      At(P("planter", "#6A9ACB", "#F4F1EA", "#FFFFFF", "210x90", shape="box", rim=0.55,
                                           emoji="1F337", at="0.0,0.0,1.0,0.62", repeat=4), 1.5, 0.12)], None),
  ("flower_bed", [(-3.1, -1.75)], 6, [P("bed", "#7A5236", "#B8B0A4", "#5E9A4E", "190x110", emoji="1F337", at="0.04,0.0,0.92,0.62", repeat=4),
                                      P("bed", "#7A5236", "#B8B0A4", "#5E9A4E", "190x110", emoji="1F33C", at="0.04,0.04,0.92,0.56", repeat=3,
                                        emoji2="1F33A", at2="0.2,0.0,0.6,0.5", repeat2=2),
                                      P("bed", "#7A5236", "#A8784A", "#5E9A4E", "190x110", planks=1, emoji="1F339", at="0.04,0.0,0.92,0.62", repeat=4)], None),
  ("stone_path", [(-0.8, -2.7)], 3, [S("stones", "#9CC27A", "#C8C0B4", "320x70", cell=44),
                                     S("gravel", "#D0C8BC", "#9C948A", "320x70"),
                                     S("stones", "#8C8478", "#B8B0A4", "320x70", cell=26)], None),
  ("pet", [(1.05, -2.3)], 7, [E("1F415", size=120),
                              At(P("hutch", "#C8965E", "#8A5A33", "#F0E0B0", "200x170", emoji="1F407", at="0.42,0.3,0.48,0.36"), 1.0, -1.95),
                              At(P("pond", "#7AB8E0", "#B8B0A4", "#7AAA5A", "240x110", emoji="1F986", at="0.22,0.06,0.56,0.5", repeat=2), 0.95, -2.35)], None),
  ("statue", [(4.5, -0.95)], 7, [At(P("gnome", "#4A7AB8", "#D83A2E", "#F8D8BC", "90x140"), 4.5, -0.85), E("1F989", size=120, grayscale=1), E("26F2", size=130)], None),
 ],
 2: [
  ("window", [(-3.2, 1.05)], 2, [F("window", "#FFFFFF", "#F4F1EA", "#F0C050", "220x240", panes=2, sky="#28325A"),
                                 F("window", "#FFFFFF", "#5A5A60", "#F0C050", "220x240", panes=2, leaded=1, sky="#28325A"),
                                 F("window", "#FFFFFF", "#5A3A22", "#F0C050", "220x240", panes=2, rows=4, arch=1, sky="#3A4A7A")],
   F("window", "#FFFFFF", "#A49C92", "#999999", "220x240", panes=2, sky="#505870")),
  ("curtain", [(-4.0, 1.0), (-2.4, 1.0)], 3, [S("curtain", "#F5EFE3", "#D8C8A8", "110x320"),
                                              S("curtain", "#8A2E3A", "#2E4E3A", "110x320", pattern=1),
                                              S("curtain", "#7A1E34", "#F0C050", "110x320")], None),
  ("rugs", [(0.3, -2.35)], 2, [S("rug", "#C0504A", "#F0C050", "560x110", inner="stripes"),
                               S("rug", "#F8F4EC", "#E4DACA", "460x110", inner="fluffy"),
                               S("rug", "#9A2E2E", "#2E3E6A", "560x110", fringe=1)], None),
  ("bookshelf", [(3.6, 0.0)], 3, [F("shelf", "#D8A868", "#B8844A", "#C0504A", "240x340", rows=4),
                                  F("shelf", "#B07A4A", "#8A5A33", "#6A9ACB", "240x340", rows=4, ladder=1),
                                  F("shelf", "#3E2A1A", "#2A1A10", "#F0C050", "240x340", rows=5)],
   F("shelf", "#A09888", "#787064", "#C8C0B4", "240x340", rows=3)),
  ("picture", [(0.3, 1.42)], 3, [F("frame", "#C89B2C", "#E8DCC4", "#E8DCC4", "200x140", sky="#F4E8D0", emoji="1F468", at="0.14,0.2,0.3,0.62", emoji2="1F469", at2="0.42,0.2,0.3,0.62", emoji3="1F467", at3="0.64,0.38,0.22,0.46"),
                                F("frame", "#5A3A22", "#4A3428", "#4A3428", "200x140", sky="#6A5040",
                                  emoji="1F347", at="0.14,0.2,0.34,0.6", emoji2="1F34E", at2="0.42,0.36,0.26,0.46", emoji3="1F350", at3="0.62,0.3,0.24,0.5"),
                                F("frame", "#2E2E33", "#3E6E9A", "#FFE08A", "200x140", sky="#E8F0F8")], None),
  ("wall_lamp", [(-1.35, 1.15)], 3, [P("sconce", "#C89B2C", "#A87828", "#FFD060", "80x110", shade="candle"),
                                     P("sconce", "#F4E8C8", "#C89B2C", "#FFE08A", "90x110", shade="cone"),
                                     P("sconce", "#8A6A4A", "#5A4232", "#FFD060", "120x110", shade="antler")], None),
  ("fireplace", [(0.3, -0.6)], 4, [F("hearth", "#C46A4E", "#F4F1EA", "#FFD24A", "360x300", pattern="brick"),
                                   F("hearth", "#C8C0B4", "#8A5A33", "#FFD24A", "360x300", pattern="stonewall"),
                                   F("hearth", "#ECE8E2", "#B8B0A4", "#FFD24A", "360x300", pattern="veins")],
   F("hearth", "#A09888", "#C8C0B4", "#FF9A40", "360x300")),
  ("armchairs", [(-2.7, -1.45)], 5, [P("sofa", "#B05A4A", "#5A3A22", "#C87060", "180x180", seats=1, back="wing"),
                                     P("sofa", "#8A5A34", "#3A2416", "#9A6A42", "190x170", seats=1, back="low"),
                                     P("sofa", "#8A9AC0", "#6A4222", "#A0B0D0", "180x180", seats=1, back="high", arms="square", rockers=1)],
   P("sofa", "#B8B0A8", "#7A7066", "#C8C0B8", "180x180", seats=1, back="wing")),
  ("sofa", [(2.7, -1.35)], 6, [P("sofa", "#3E6E5A", "#2A1A10", "#4E7E6A", "280x150", seats=3, buttons=1),
                               P("sofa", "#C87A8A", "#5A3A22", "#D88E9C", "220x150", seats=2),
                               P("sofa", "#E8D8B8", "#6A4A2A", "#F4E8D0", "300x140", seats=3, back="low", arms="square")], None),
  ("standing_lamp", [(-4.45, -0.55)], 4, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "110x330", shade="fringe"),
                                          F("lamp", "#F4F1EA", "#2E2E33", "#FFE9A0", "110x330"),
                                          F("lamp", "#2E2E33", "#2E2E33", "#FFD88A", "110x330", shade="lantern")], None),
  ("coffee_table", [(0.3, -2.58)], 7, [F("table", "#8A5A33", "#4A2E1A", "#C89B2C", "230x80", legs="trunk"),
                                      F("table", "#C8965E", "#8A5A33", "#F0E0C0", "230x80", legs="pedestal"),
                                      F("table", "#5A3A22", "#3A2414", "#F0E0C0", "230x80", carved=1)], None),
  ("cabinet", [(-1.45, -1.05)], 4, [F("cabinet", "#D8A868", "#A87840", "#8A5A33", "150x190"),
                                    F("cabinet", "#8A5A33", "#5A3A22", "#C89B2C", "150x190", glass=1),
                                    F("cabinet", "#3E6E5A", "#2A4A3A", "#F0C050", "150x190", drawers=4, emoji="1F33C", at="0.14,0.1,0.72,0.14", repeat=3)], None),
  ("chandelier", [(0.3, 2.55)], 5, [F("chandelier", "#2E2E33", "#1A1A1E", "#FFD24A", "200x100"),
                                   F("chandelier", "#D8D8DC", "#8C8C90", "#FFE9A0", "200x100"),
                                   F("chandelier", "#E0B040", "#A87828", "#FFD24A", "200x100")], None),
 ],
 3: [
  ("armchairs", [(0.6, -1.4)], 5, [P("sofa", "#D89060", "#6A4222", "#E8A070", "200x180", seats=1),
                                   P("sofa", "#5A7A9A", "#3A2A1A", "#6A8AAA", "200x190", seats=1, back="wing"),
                                   P("sofa", "#2E6A4A", "#3A2A1A", "#3E7A5A", "200x190", seats=1, back="high", buttons=1)],
   P("sofa", "#B8B0A8", "#7A7066", "#C8C0B8", "200x180", seats=1)),
  ("bookcase", [(-3.45, 0.2)], 3, [F("shelf", "#8A5A33", "#6A4222", "#C0504A", "320x380", rows=4),
                                   F("shelf", "#3E6E5A", "#2A4A3A", "#F0C050", "320x380", rows=5, glass=1),
                                   F("shelf", "#F4F1EA", "#D8D0C4", "#6A9ACB", "320x380", rows=4)],
   F("shelf", "#A09888", "#787064", "#C8C0B4", "320x380", rows=3)),
  ("cabinet", [(3.5, -0.95)], 4, [F("cabinet", "#8A5A33", "#5A3A22", "#F0C050", "210x190", drawers=6),
                                  F("cabinet", "#C8965E", "#8A5A33", "#2E2E33", "210x190", drawers=2),
                                  F("cabinet", "#5A3A22", "#3A2414", "#E8C8C8", "210x190", glass=1)], None),
  ("small_table", [(2.0, -1.55)], 6, [F("table", "#C8965E", "#8A5A33", "#F0E0C0", "150x100"),
                                      F("table", "#B07A4A", "#7A4A2A", "#F0E0C0", "150x100", legs="nest"),
                                      F("table", "#8A3A2A", "#C89B2C", "#C89B2C", "150x100", legs="drum")], None),
  ("plant", [(-1.5, -1.0)], 6, [P("planter", "#E8E0D0", "#B8AE9E", "#FFFFFF", "120x170", shape="pot", rim=0.62,
                                  emoji="1F33F", at="0.0,0.04,1.0,0.5", repeat=2, emoji2="1F33F", at2="0.15,0.1,0.7,0.58"),
                                P("planter", "#3E6E5A", "#2A4A3A", "#FFFFFF", "120x170", shape="pot", rim=0.62, emoji="1FAB4", at="0.0,0.0,1.0,0.9",
                                  emoji2="1F33C", at2="0.34,0.04,0.3,0.24"),
                                P("planter", "#C8A070", "#8A6A40", "#E8C890", "120x170", shape="wicker", rim=0.62, emoji="1F334", at="0.0,0.0,1.0,0.7")], None),
  ("hanging_lamp", [(1.15, 1.85)], 5, [P("pendant", "#FFF4E0", "#5A4232", "#FFD880", "110x230", shade="globe", cord=0.5),
                                       P("pendant", "#9CC8E0", "#3A3A40", "#FFE9A0", "120x230", shade="dome", cord=0.55),
                                       P("pendant", "#C89B2C", "#6A4A2A", "#FFE9A0", "120x230", shade="cone", cord=0.55)], None),
  ("rugs", [(0.6, -2.35)], 2, [S("rug", "#E8C070", "#8A5A33", "480x110", inner="stripes"),
                               S("rug", "#9AB8D8", "#3E5E7E", "480x110", inner="round"),
                               S("rug", "#D8A0A0", "#7A3A3A", "480x110")], None),
  ("cabinet_acc", [(3.2, 0.35)], 5, [E("1F30D", size=90), E("1F4DA", size=90, emoji="1F989", at="0.0,0.38,0.36,0.5"), E("23F3", size=90)], None),
  ("small_table_acc", [(2.0, -0.93)], 7, [E("1FAD6", size=70), E("265F", size=60), E("1F56F", size=60)], None),
  ("standing_lamp", [(4.5, -0.35)], 4, [F("lamp", "#F8E6C0", "#5A3A22", "#FFE9A0", "110x340"),
                                        F("lamp", "#FFE9A0", "#2E2E33", "#FFD88A", "110x340", shade="lantern"),
                                        F("lamp", "#2E7A4A", "#C89B2C", "#FFE9A0", "110x340", shade="banker")], None),
  ("wall_lamp", [(-0.25, 1.85)], 3, [P("sconce", "#C89B2C", "#8A6A2A", "#FFE9A0", "160x70", shade="hood"),
                                     At(P("sconce", "#2E5A4A", "#2E2E33", "#FFE9A0", "90x110", shade="cone"), -1.5, 1.25, 4),
                                     At(P("sconce", "#F8E8F0", "#C89B2C", "#FFE9A0", "80x110", shade="tulip"), -1.5, 1.25, 4)], None),
  ("clock", [(3.95, 0.3)], 5, [E("1F570", size=80),
                               At(F("clock", "#FFF8E8", "#8A5A33", "#D04030", "80x80"), 4.3, 1.75),
                               E("1F570", "#F0D890", size=80)], None),
  ("ottoman", [(-0.4, -2.2)], 6, [F("cushion", "#C0504A", "#F0C050", "#FFFFFF", "150x90", shape="pouf"),
                                   F("cushion", "#6A9ACB", "#3E5E7E", "#FFFFFF", "150x90", shape="box"),
                                   F("cushion", "#7A4A2A", "#3A2416", "#FFFFFF", "150x90")],
   F("cushion", "#B8B0A8", "#8C8478", "#FFFFFF", "150x90")),
  ("wall_art", [(-0.25, 1.0)], 3, [F("frame", "#C89B2C", "#F4F1EA", "#F4F1EA", "180x130", sky="#F4F1EA", emoji="1F33F", at="0.25,0.14,0.5,0.72"),
                                   F("frame", "#2E2E33", "#E8E0C8", "#E8E0C8", "180x130", sky="#E8E0C8", emoji="1F5FA", at="0.16,0.12,0.68,0.76"),
                                   F("frame", "#8A5A33", "#D8A060", "#FFE08A", "180x130", sky="#F8C890", emoji="1F469", at="0.24,0.12,0.36,0.7",
                                     emoji2="1F467", at2="0.52,0.34,0.26,0.5", emoji3="1F335", at3="0.08,0.5,0.16,0.36")], None),
 ],
}

BACKGROUNDS = {
    "decor_bg_0": "room wall=#F6E7C8 floor=#C48A55 trim=#FFF6E0 window=#FFE9A8 size=1024x600",
    "decor_bg_1": "room wall=#A6D4F0 floor=#8CC270 trim=#F4F1EA window=#A6D4F0 horizon=0.62 size=1024x600",
    "decor_bg_2": "room wall=#C8A888 floor=#6A4A3A window=#2A3A6A size=1024x600",
    "decor_bg_3": "room wall=#B8C8A0 floor=#7A5A3A window=#CDE6F5 size=1024x600",
    "decor_outside_view": "gradient top=#9FD6F5 bottom=#E8F4E0 size=1024x600",
    "decor_0_preview": "room wall=#F6E7C8 floor=#C48A55 size=320x180",
    "decor_1_preview": "porch sky=#8FC8EC grass=#8CC270 wall=#C46A4E door=#B8402E size=320x180",
    "decor_2_preview": "room wall=#C8A888 floor=#6A4A3A window=#2A3A6A size=320x180",
    "decor_3_preview": "room wall=#B8C8A0 floor=#7A5A3A size=320x180",
}


HAND_WRITTEN = "# The house's buttons and badges (hand-written"


def squat_icon(look):
    """A long, thin drawing (a floor, a rug, a fence) drawn again on a squarer
    canvas for the shop's card, where the long one would be a sliver."""
    size = look.rsplit(" size=", 1)
    if len(size) != 2 or "x" not in size[1]: return None
    w, h = (int(n) for n in size[1].split("x"))
    # A pattern keeps its look at any size, so a wallpaper gets a card too;
    # a piece of furniture drawn squarer would change its shape.
    if w < (2.0 if look.startswith("surface") else 2.6) * h: return None
    w = min(w, 240)
    return "%s size=%dx%d" % (size[0], w, int(w / 1.6))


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

            def place(at, sorting):
                return {"pos": ["%s,%s" % (fmt(x), fmt(y)) for x, y in at], "scale": scales,
                        "sorting_order": [sorting] * parts, "same_sprite": False}
            prop = place(positions, order)
            props, icons = [], {}
            for v in range(3):
                if isinstance(variants[v], tuple):
                    look, at, sorting, icon = variants[v]
                    variants[v] = look
                    props.append(place(at, order if sorting is None else sorting))
                    if icon: icons[v] = icon
                else:
                    props.append(prop)
                if v not in icons and squat_icon(variants[v]): icons[v] = squat_icon(variants[v])
            entry = {"name": name, "decorItemProperty": props, "bubble_pos": "0,60", "bubble_flip": False}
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
                if v in icons:
                    art.append("%-28s %s" % ("decor%d.%s_%d_icon" % (room, name, v), icons[v]))
                    spritemap.append("icon-%s_%d_icon decor%d.%s_%d_icon" % (name, v, room, name, v))
                else:
                    spritemap.append("icon-%s_%d_icon decor%d.%s_%d" % (name, v, room, name, v))
            icon = "decor_%d-%s_icon" % (room, name)
            look = icons.get(0, variants[0])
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
