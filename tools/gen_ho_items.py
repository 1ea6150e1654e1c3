#!/usr/bin/env python3
"""Writes the hidden-object item lists from the compact scene table below.

    python3 tools/gen_ho_items.py        # from the repository root

Outputs (committed; the content test checks them):
  resources/XMLs/HO/Decor_data.xml, HO<n>_data_<A|B|C>.xml  the item lists
  resources/Art/HiddenObject-items.txt   item name (blanks as "_") -> emoji
  resources/HiddenObjectScene/ItemSizes.tsv  list, entry name, sprite width, height

Layout rules: searchable objects, coins and the logo stay right of the
customer column and below the top bar; background layers may fill the room.
A pack is laid out with a fixed seed, so a run rewrites the same files."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ho_items_emoji import EMOJI  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..")
XML_DIR = os.path.join(ROOT, "resources", "XMLs", "HO")
ART_DIR = os.path.join(ROOT, "resources", "Art")

SCREEN_W, SCREEN_H = 1024, 600
PLAY_LEFT, PLAY_TOP, PLAY_RIGHT, PLAY_BOTTOM = 215, 130, 1014, 594  # customer column left, top bar above
SINGLES = 18        # single-instance searchable names per A and B pack
MULTI_COPIES = 3    # instances of a multi-instance name
SPECIAL_COPIES = 20

# scene: (searchable pool, multi-instance candidates, item-hunt special, background layers)
SCENES = {
    1: ("Attic", ["teddy bear", "old key", "oil lamp", "trunk", "top hat", "violin", "crystal ball", "basketball",
                  "hourglass", "scroll", "compass", "telescope", "mantel clock", "candle", "nesting dolls", "kite",
                  "yo-yo", "framed picture", "chess pawn", "boxing glove", "ladies hat", "umbrella", "pocket",
                  "accordion", "world map", "padlock", "roller skate", "radio", "magic wand", "pinata", "rocket",
                  "robot", "ghost", "skateboard", "shield", "crossed swords", "amphora", "ice skate", "trophy",
                  "bow and arrow", "videocassette", "drum", "ribbon"],
       ["sock", "die", "balloon"], "feather", ["window", "bookshelf", "chair", "luggage", "sky"]),
    2: ("Bedroom", ["alarm clock", "teddy bear", "dress", "high heel", "lipstick", "ring", "handbag", "glasses",
                    "headphones", "mobile phone", "notebook", "pillow", "kimono", "crown", "gem", "prayer beads",
                    "comb", "folding fan", "sandal", "scarf", "coat", "necktie", "open book", "candle", "tulip",
                    "gift", "ribbon", "sunglasses", "purse", "laptop", "guitar", "ladies hat", "bikini", "boot",
                    "jeans", "rose", "cat", "lotion bottle", "watch", "envelope", "clutch bag", "cupcake"],
       ["sock", "star", "balloon"], "butterfly", ["bed", "window", "lamp", "grandfather clock", "sky"]),
    3: ("Garage", ["hammer", "wrench", "screwdriver", "saw", "nut and bolt", "gear", "toolbox", "axe", "pickaxe",
                   "ladder", "chain", "padlock", "hook", "bucket", "brick", "battery", "plug", "flashlight",
                   "fire extinguisher", "bicycle", "kick scooter", "motor scooter", "helmet", "fuel pump", "oil drum",
                   "wheel", "construction sign", "traffic light", "toy car", "racing car", "pickup truck",
                   "skateboard", "fishing rod", "tent", "canoe", "sled", "light bulb", "broom", "basketball",
                   "magnet toy", "gloves", "military helmet"],
       ["brick", "gear", "battery"], "nut and bolt", ["door", "window", "sky", "tractor", "bus"]),
    4: ("Garden", ["sunflower", "tulip", "rose", "hibiscus", "cherry blossom", "daisy", "cactus", "potted plant",
                   "seedling", "herb", "clover", "maple leaf", "snail", "butterfly", "ladybug", "bee", "ant",
                   "caterpillar", "frog", "turtle", "hedgehog", "chipmunk", "rabbit", "bird", "owl", "duck",
                   "watermelon", "strawberry", "carrot", "corn", "tomato", "bucket", "basket", "kite", "soccer ball",
                   "flying disc", "nest", "rock", "snowman", "mushroom", "wood log", "lotus", "hyacinth"],
       ["fallen leaf", "ladybug", "daisy"], "clover", ["tree", "cottage", "fountain", "sky", "palm tree"]),
    5: ("Kitchen", ["apple", "banana", "pear", "lemon", "cherries", "grapes", "pineapple", "peach", "broccoli",
                    "eggplant", "avocado", "potato", "onion", "garlic", "bread", "croissant", "baguette", "pretzel",
                    "cheese", "honey pot", "cake", "doughnut", "teapot", "teacup", "coffee cup", "wine glass",
                    "salt shaker", "butter", "frying pan", "cooking pot", "bowl", "spoon", "kitchen knife",
                    "chopsticks", "jar", "pie", "waffle", "pancakes", "pizza", "milk carton", "kiwi", "coconut",
                    "pepper"],
       ["egg", "cookie", "olive"], "cookie", ["window", "chair", "sky", "grandfather clock", "lamp"]),
    6: ("Laundry", ["t-shirt", "jeans", "dress", "scarf", "gloves", "coat", "necktie", "bikini", "kimono",
                    "shorts", "swimsuit", "cap", "boot", "sneaker", "sandal", "hiking boot", "flat shoe", "soap",
                    "sponge", "broom", "basket", "bucket", "safety pin", "thread", "yarn", "scissors",
                    "sewing needle", "knot", "ribbon", "lotion bottle", "closed umbrella", "thong sandal",
                    "backpack", "purse", "toilet paper", "droplet", "bellhop bell", "clipboard", "ladies hat",
                    "teddy bear", "shopping bags", "iron"],
       ["sock", "droplet", "knot"], "sock", ["laundry basket", "window", "door", "sky", "chair"]),
    7: ("Living_Room", ["television", "telephone", "radio", "game controller", "joystick", "books", "newspaper",
                        "framed picture", "mantel clock", "candle", "guitar", "keyboard piano", "headphones",
                        "cat", "dog", "potted plant", "bouquet", "teacup", "teapot", "cookie", "popcorn",
                        "remote", "playing card", "die", "chess pawn", "puzzle piece", "camera", "glasses",
                        "laptop", "magic wand", "balloon", "gift", "trophy", "medal", "umbrella", "bowling ball",
                        "tennis ball", "yo-yo", "kite", "microphone", "video camera", "crown"],
       ["puzzle piece", "cookie", "die"], "puzzle piece", ["couch", "window", "lamp", "sky", "grandfather clock"]),
    8: ("Basement", ["mouse trap", "mouse", "spider", "bat", "cricket", "beetle", "cockroach", "worm", "candle",
                     "oil lamp", "flashlight", "battery", "plug", "light bulb", "toolbox", "hammer", "wrench",
                     "saw", "axe", "ladder", "chain", "padlock", "old key", "bucket", "broom", "brick", "wood log",
                     "rock", "oil drum", "wine glass", "jar", "urn", "coffin", "ghost", "skis", "sled", "ice skate",
                     "fishing rod", "tent", "videocassette", "floppy disk", "package"],
       ["spider", "brick", "mouse"], "mouse", ["door", "trunk", "firewood", "chair", "lamp"]),
    9: ("Bathroom", ["soap", "sponge", "toilet paper", "toothbrush", "razor", "lotion bottle", "plunger",
                     "comb", "lipstick", "mirror", "duck", "shell", "tropical fish", "fish", "crab", "droplet",
                     "pill", "thermometer", "adhesive bandage", "syringe", "stethoscope", "scissors", "bikini",
                     "swimsuit", "diving mask", "goggles", "flip flop", "lifebuoy", "sailboat", "towel",
                     "potted plant", "lotus", "candle", "ring", "gem", "crown", "hourglass", "watch", "necktie",
                     "sunglasses", "coral", "snail"],
       ["duck", "shell", "droplet"], "duck", ["bathtub", "shower", "toilet", "window", "sky"]),
    10: ("Alcove", ["open book", "books", "scroll", "fountain pen", "pen", "pencil", "crayon", "paintbrush",
                    "palette", "envelope", "postal horn", "bookmark", "label", "ticket", "admission tickets",
                    "candle", "oil lamp", "hourglass", "compass", "world map", "globe", "telescope", "crystal ball",
                    "amphora", "urn", "prayer beads", "gem", "ring", "crown", "shield", "crossed swords", "owl",
                    "cat", "teapot", "teacup", "rose", "violin", "flute", "maracas", "banjo", "chess pawn",
                    "mahjong tile", "performing arts"],
       ["bookmark", "gem", "star"], "bookmark", ["bookshelf", "window", "chair", "lamp", "sky"]),
    11: ("Conservatory", ["potted plant", "cactus", "sunflower", "tulip", "rose", "hibiscus", "cherry blossom",
                          "daisy", "bouquet", "seedling", "herb", "clover", "palm tree", "pine tree", "lotus",
                          "hyacinth", "butterfly", "bee", "ladybug", "snail", "parrot", "bird", "frog", "lizard",
                          "snake", "turtle", "bucket", "basket", "lemon", "peach", "grapes", "cherries", "teapot",
                          "teacup", "open book", "glasses", "ladies hat", "thermometer", "microscope", "test tube",
                          "petri dish", "dna", "egg nest"],
       ["butterfly", "bee", "fallen leaf"], "butterfly", ["window", "chair", "fountain", "sky", "tree"]),
    12: ("Study_Room", ["laptop", "desktop computer", "printer", "computer keyboard", "computer mouse",
                        "floppy disk", "cd", "calendar", "clipboard", "pushpin", "paperclip", "ruler", "set square",
                        "file folder", "card index", "memo", "spiral notepad", "notebook", "ledger", "red book",
                        "books", "newspaper", "envelope", "package", "pen", "fountain pen", "pencil", "crayon",
                        "scissors", "abacus", "globe", "microscope", "telescope", "test tube", "light bulb",
                        "hourglass", "stopwatch", "alarm clock", "graduation cap", "briefcase", "credit card",
                        "pager", "fax machine", "wastebasket"],
       ["pushpin", "paperclip", "pencil"], "paperclip", ["bookshelf", "window", "chair", "lamp", "sky"]),
    13: ("Front_Porch", ["mailbox", "postbox", "package", "newspaper roll", "envelope", "umbrella",
                         "closed umbrella", "boot", "hiking boot", "sneaker", "coat", "scarf", "gloves", "cap",
                         "bicycle", "kick scooter", "skateboard", "roller skate", "soccer ball", "basketball",
                         "baseball", "kite", "dog", "cat", "bird", "snail", "potted plant", "pumpkin lantern",
                         "paper lantern", "bell", "wind chime", "carp streamer", "bucket", "broom", "watering",
                         "rock", "key", "padlock", "snowman", "sled", "fallen leaf", "bouquet"],
       ["fallen leaf", "key", "snowflake"], "key", ["door", "cottage", "tree", "sky", "window"]),
    14: ("Fireplace", ["fire", "wood log", "candle", "oil lamp", "mantel clock", "framed picture", "christmas tree",
                       "gift", "ribbon", "snowman", "snowflake", "star", "bell", "teddy bear", "nesting dolls",
                       "sock", "gloves", "scarf", "coffee cup", "teacup", "teapot", "cookie", "cake", "cupcake",
                       "chestnut", "popcorn", "candy", "lollipop", "chocolate bar", "open book", "guitar",
                       "violin", "trumpet", "drum", "cat", "dog", "owl", "crown", "medal", "trophy", "firecracker",
                       "party popper", "pretzel"],
       ["snowflake", "candy", "star"], "candy", ["firewood", "window", "chair", "grandfather clock", "sky"]),
    15: ("TV_Room", ["television", "videocassette", "film projector", "clapper board", "film frames",
                     "admission tickets", "ticket", "popcorn", "juice cup", "pizza", "sandwich", "doughnut",
                     "game controller", "joystick", "headphones", "microphone", "studio microphone",
                     "control knobs", "radio", "loudspeaker", "megaphone", "satellite dish", "mobile phone",
                     "camera", "video camera", "robot", "alien", "ghost", "rocket", "jack-o-lantern", "mirror ball",
                     "performing arts", "trophy", "medal", "baseball", "football", "rugby ball", "hockey stick",
                     "cricket bat", "dart", "pool ball", "bowling ball"],
       ["popcorn", "ticket", "star"], "popcorn", ["couch", "window", "lamp", "sky", "tv set"]),
}

# Names used above that are not in the emoji table are dropped from the pool.
DECOR_BACKGROUND = ["window", "couch", "lamp", "sky", "chair"]


def entry_size(rng, big=False):
    return rng.choice([88, 96, 110, 120]) if big else rng.choice([40, 46, 52, 60, 68, 76, 86, 96])


class Pack:
    def __init__(self, list_name, seed):
        self.list_name = list_name
        self.rng = random.Random(seed)
        self.entries = []   # (entry name, locX, locY, w, h)
        self.boxes = []     # placed searchable boxes, to keep overlaps partial

    def add(self, name, x, y, w, h):
        self.entries.append((name, int(x), int(y), w, h))

    def place(self, name, w, h, area=(PLAY_LEFT, PLAY_TOP, PLAY_RIGHT, PLAY_BOTTOM)):
        """Somewhere in the area, overlapping others by at most a third of the smaller."""
        left, top, right, bottom = area
        best = None
        for attempt in range(400):
            x = self.rng.randint(left, right - w)
            y = self.rng.randint(top, bottom - h)
            worst = 0.0
            for (bx, by, bw, bh) in self.boxes:
                ox = max(0, min(x + w, bx + bw) - max(x, bx))
                oy = max(0, min(y + h, by + bh) - max(y, by))
                worst = max(worst, ox * oy / min(w * h, bw * bh))
            if best is None or worst < best[0]:
                best = (worst, x, y)
            # Prefer tucking an object partly under or over another: a cluttered room.
            if worst <= 0.33 and (worst >= 0.1 or attempt > 150):
                break
        _, x, y = best
        self.boxes.append((x, y, w, h))
        self.add(name, x, y, w, h)
        return x, y

    def background(self, names):
        # The room's furniture, behind everything; the first piece cannot be
        # touched at all, windows hang high. The room picture itself is the
        # scene background, not an entry.
        names = [n for n in names if n != "sky"]
        for i, name in enumerate(names):
            w = h = self.rng.choice([200, 230, 260])
            x = 200 + (i * 200 + self.rng.randint(0, 60)) % (SCREEN_W - 200 - w)
            y = self.rng.randint(110, 160) if name == "window" else self.rng.randint(220, SCREEN_H - h)
            self.add(name + (",bg2" if i == 0 else ",bg"), x, y, w, h)

    def penalty_zone(self):
        self.add("penalty zone,rect,0.35", self.rng.randint(PLAY_LEFT, 700), self.rng.randint(PLAY_TOP, 260), 220, 90)

    def item(self, name, flags="nm", shadow=False):
        w = h = entry_size(self.rng)
        base = name
        if shadow:
            # The shadow is drawn first, just under and right of its object.
            self.entries.append(None)
            slot = len(self.entries) - 1
        x, y = self.place(base + "," + flags, w, h)
        if shadow:
            self.entries[slot] = (base + ",sh", min(x + 5, SCREEN_W - w), min(y + 5, SCREEN_H - h), w, h)

    def write(self):
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<xml>"]
        for name, x, y, w, h in self.entries:
            lines.append('  <item name="%s" locX="%d" locY="%d" />' % (name, x, y))
        lines.append("</xml>")
        with open(os.path.join(XML_DIR, self.list_name + ".xml"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


def normal_order(singles, multis, rng):
    """Searchable names in list order: multi-instance names at positions 3 and 13,
    which the tutorial's fixed positions (level 1) never point at."""
    order = list(singles)
    for pos, name in zip((3, 13), multis):
        order.insert(pos, ("multi", name))
    return order


def build_pack(scene, letter, singles, multis, backgrounds, seed, coins, clutter):
    pack = Pack("HO%d_data_%s" % (scene, letter), seed)
    pack.background(backgrounds)
    pack.penalty_zone()
    for name in clutter:
        pack.place(name + ",deco", *([entry_size(pack.rng)] * 2))
    if scene % 3 == 0:
        pack.add("sparkles,anim", pack.rng.randint(PLAY_LEFT, 900), pack.rng.randint(PLAY_TOP, 500), 60, 60)
    order = normal_order(singles, multis, pack.rng)
    coin_slots = sorted(pack.rng.sample(range(2, len(order)), coins))
    logo_slot = pack.rng.randint(4, len(order) - 1)
    coin_no = 0
    for i, name in enumerate(order):
        if isinstance(name, tuple):
            for k in range(1, MULTI_COPIES + 1):
                pack.item("%s_%d" % (name[1], k), "nm,mul")
        else:
            flags = "nm"
            if pack.rng.random() < 0.15:
                flags += ",rot_%d" % pack.rng.choice([-20, -10, 15, 25])
            pack.item(name, flags, shadow=pack.rng.random() < 0.15)
        while coin_no < coins and coin_slots[coin_no] == i:
            coin_no += 1
            pack.place("coin_%d,nm,coin" % coin_no, 36, 36)
        if i == logo_slot:
            pack.place("quillmothlogo,nm,logo", 40, 40)
    pack.write()
    return pack


def build_hunt(scene, special, backgrounds, decoys, seed):
    pack = Pack("HO%d_data_C" % scene, seed)
    pack.background(backgrounds)
    pack.penalty_zone()
    # Room clutter that is drawn but never asked for, so the special objects hide among it.
    for name in decoys:
        w = h = entry_size(pack.rng)
        pack.place(name + ",deco", w, h)
    for k in range(1, SPECIAL_COPIES + 1):
        w = h = pack.rng.choice([30, 36, 42, 48, 54])
        pack.place("%s_%d,nm,mul" % (special, k), w, h)
    for k in range(1, 4):
        pack.place("coin_%d,nm,coin" % k, 36, 36)
    pack.place("quillmothlogo,nm,logo", 40, 40)
    pack.write()
    return pack


def build_decor():
    pack = Pack("Decor_data", 7)
    pack.background(DECOR_BACKGROUND)
    for k in range(1, 7):
        w = h = pack.rng.choice([60, 72, 84])
        pack.place("cobweb_%d,nm,mul" % k, w, h)
    for name in ["framed picture", "teapot", "candle", "potted plant"]:
        pack.item(name)
    pack.write()
    return pack


def pool_for(scene):
    title, pool, multis, special, backgrounds = (SCENES[scene][0],) + SCENES[scene][1:]
    # Nothing searchable looks like the room's own furniture or the special object.
    seen_emoji = {EMOJI[n] for n in backgrounds + [special] if n in EMOJI}
    names = []
    for name in pool:
        if name in EMOJI and EMOJI[name] not in seen_emoji and name not in multis and name != special:
            seen_emoji.add(EMOJI[name])
            names.append(name)
    multis = [m for m in multis if m in EMOJI and EMOJI[m] not in seen_emoji]
    multis = [m for i, m in enumerate(multis) if EMOJI[m] not in {EMOJI[n] for n in multis[:i]}]
    return names, multis, special, backgrounds


def main():
    os.makedirs(XML_DIR, exist_ok=True)
    packs = [build_decor()]
    for scene in range(1, 16):
        names, multis, special, backgrounds = pool_for(scene)
        rng = random.Random(1000 + scene)
        multi_count = 2 if scene % 2 == 1 else 1
        multis = multis[:multi_count]
        if len(multis) < multi_count or len(names) < 2 * SINGLES:
            sys.exit("scene %d: %d names, %d multi" % (scene, len(names), len(multis)))
        rng.shuffle(names)
        a, b = names[:SINGLES], names[SINGLES:2 * SINGLES]
        if scene == 1:
            # The tutorial points at the basketball: position 7 of the first list's
            # searchable names, which is 6 of its singles (a multi-instance name
            # goes in at 3).
            if "basketball" in b:
                b[b.index("basketball")] = a[6]
                a[6] = "basketball"
            else:
                a.remove("basketball")
                a.insert(6, "basketball")
        coins_a, coins_b = 3 + scene % 3, 3 + (scene + 1) % 3
        # Things of the room that nobody asks for, drawn under the searchable ones.
        clutter = names[2 * SINGLES:2 * SINGLES + 5]
        packs.append(build_pack(scene, "A", a, multis, backgrounds, 100 * scene + 1, coins_a, clutter))
        packs.append(build_pack(scene, "B", b, multis, backgrounds, 100 * scene + 2, coins_b, clutter))
        decoys = names[2 * SINGLES:2 * SINGLES + 6] + a[:6]
        packs.append(build_hunt(scene, special, backgrounds, decoys, 100 * scene + 3))
    write_art(packs)


def write_art(packs):
    used = set()
    with open(os.path.join(ROOT, "resources", "HiddenObjectScene", "ItemSizes.tsv"), "w", encoding="utf-8") as out:
        out.write("list\tentry\twidth\theight\n")
        for pack in packs:
            for name, x, y, w, h in pack.entries:
                out.write("%s\t%s\t%d\t%d\n" % (pack.list_name, name, w, h))
                base = name.split(",")[0]
                flags = name.split(",", 1)[1]
                if "rect" in flags:
                    continue
                if "nm,mul" in flags or "nm,coin" in flags:
                    base = base.split("_")[0]
                used.add(base)
    missing = sorted(n for n in used if n not in EMOJI)
    if missing:
        sys.exit("names without an emoji: %s" % ", ".join(missing))
    with open(os.path.join(ART_DIR, "HiddenObject-items.txt"), "w", encoding="utf-8") as out:
        out.write("# Hidden-object items by name (blanks written as \"_\"): the emoji each is drawn with.\n")
        out.write("# Written by tools/gen_ho_items.py; shadows are the item's emoji as a silhouette.\n")
        for name in sorted(used):
            key = name.replace(" ", "_")
            out.write("%-22s emoji  %s\n" % (key, EMOJI[name]))


if __name__ == "__main__":
    main()
