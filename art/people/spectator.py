"""A spectator's body and clothes: about 340 triangles on nine bones, with the hall's dim light baked in."""
from dataclasses import dataclass

import numpy as np

from common import glb, grids
from common.picture import Picture, display, pack

# Each bone's parent and joint. The legs move as a pair.
BONES = {
    "hips": (None, (0, 0.92, 0)), "chest": ("hips", (0, 1.02, 0)), "head": ("chest", (0, 1.5, 0)),
    "arm_left": ("chest", (0.205, 1.39, 0)), "forearm_left": ("arm_left", (0.235, 1.13, 0)),
    "arm_right": ("chest", (-0.205, 1.39, 0)), "forearm_right": ("arm_right", (-0.235, 1.13, 0)),
    "thighs": ("hips", (0, 0.9, 0)), "shins": ("thighs", (0, 0.48, 0)),
}
_HEAD = ((0, 1.775), (0.078, 1.745), (0.108, 1.675), (0.102, 1.59), (0.07, 1.51), (0.052, 1.45))
_MAN = ((0.05, 1.49), (0.205, 1.425), (0.2, 1.27), (0.175, 1.06), (0.19, 0.84))
_WOMAN = ((0.045, 1.48), (0.19, 1.41), (0.185, 1.27), (0.135, 1.08), (0.19, 0.84))
_ARM = ((0.17, 1.445, 0.02), (0.215, 1.38, 0.064), (0.235, 1.13, 0.05), (0.235, 0.9, 0.034), (0.235, 0.82, 0.056),
        (0.235, 0.8, 0))  # x, y, radius
_LEG = ((0.92, 0.078), (0.48, 0.075), (0, 0.06))  # y, radius
# The key, rim and hall light baked into a venue's people, so that they sit in its light: what a white surface shows.
_LIGHTS = {
    "": ((0.38, 0.32, 0.25), (0.05, 0.1, 0.17), (0.2, 0.19, 0.24)),
    "cellar": ((0.44, 0.31, 0.19), (0.04, 0.09, 0.16), (0.22, 0.18, 0.16)),  # Bare bulbs, and the moon at the windows.
    "harbour": ((0.44, 0.32, 0.22), (0.12, 0.08, 0.2), (0.2, 0.18, 0.24)),  # Floodlights against the dusk.
    "theatre": ((0.48, 0.35, 0.25), (0.14, 0.05, 0.06), (0.26, 0.18, 0.17)),  # Candlelight off red velvet.
    "rooftop": ((0.36, 0.3, 0.38), (0.22, 0.05, 0.18), (0.18, 0.17, 0.3)),  # Neon in pink and cyan.
    "arena": ((0.4, 0.38, 0.35), (0.05, 0.11, 0.24), (0.2, 0.2, 0.27)),  # White rigs and blue screens.
}


@dataclass
class Look:
    woman: bool
    skin: str
    hair: str
    style: str  # "short", "bald", "beard", "long", "bun", "curls", "cap", "hat" or "beanie"
    top: str
    trim: str
    cut: str  # "tee", "stripes", "jacket", "suit", "tux", "vest", "jersey", "hoodie" or "gown"
    legs: str = "#343c52"
    prop: str = ""  # "phone", "bottle" or "scarf", in the colour of the trim.
    dress: bool = False


def _look(text):
    """A look written as "man skin hair style top trim cut [legs] [prop]"."""
    words = text.split()
    legs = next((word for word in words[7:] if word.startswith("#")), Look.legs)
    prop = next((word for word in words[7:] if not word.startswith("#") and word != "dress"), "")
    return Look(words[0] == "woman", *words[1:7], legs, prop, "dress" in words)


# The people who come to each venue, by the name of the model without the venue's.
CROWDS = {
    # Working men after a shift, a bottle in hand, packed in standing.
    "cellar": {
        "man_1": _look("man #e0a882 #2b1c14 cap #4a4038 #c8b898 jacket #2c2824 bottle"),
        "man_2": _look("man #8d5a3b #15100e beard #6a2420 #d8c8a8 tee #30343c bottle"),
        "man_3": _look("man #d99c74 #5a3a1e beanie #3a4a3c #a8382c stripes #28282c"),
        "man_4": _look("man #6e442c #15100e bald #7c7872 #2c2c30 tee #3c3a40"),
        "man_5": _look("man #eab494 #8a4a22 short #5a3a28 #d0b080 jacket #23252c bottle"),
        "man_6": _look("man #c48a5e #1c1512 beard #2a2c34 #8c2a22 hoodie #30302c"),
        "woman_1": _look("woman #dca880 #2a1812 long #2a2a30 #a82848 jacket #1c1c20"),
        "woman_2": _look("woman #8a5638 #1a1210 curls #8c2a22 #e0d0b0 tee #25252c bottle"),
        "man_7": _look("man #d09a72 #2b1c14 cap #6a6048 #2c2c30 stripes #202024"),
        "man_8": _look("man #a06a48 #15100e short #2c3a4c #d8c8a0 jacket #2a2a2e bottle"),
        "man_9": _look("man #e8b896 #a8a49e beanie #4a2420 #8c8070 tee #34302c"),
        "woman_3": _look("woman #ecbc9c #5a2a18 bun #3a4a3c #d8c8a0 stripes #23252c"),
    },
    # Dock hands in their work clothes, straight off the quay.
    "harbour": {
        "man_1": _look("man #e0a882 #2b1c14 beanie #ff8a1c #d8dce0 vest #2c3444"),
        "man_2": _look("man #8d5a3b #15100e beard #d8e020 #c8ccd0 vest #343838"),
        "man_3": _look("man #d99c74 #5a3a1e cap #2c4a6c #e8e4dc jacket #2c3040"),
        "man_4": _look("man #6e442c #15100e beanie #3c4048 #e06a1c hoodie #30343c"),
        "man_5": _look("man #eab494 #a8a49e beard #1f5a68 #e8e4dc stripes #262a34"),
        "man_6": _look("man #c48a5e #1c1512 short #ff8a1c #d8dce0 vest #3c3428 bottle"),
        "woman_1": _look("woman #ecbc9c #d8b062 beanie #b8442a #f0e6d2 jacket #262a34"),
        "woman_2": _look("woman #8a5638 #1a1210 bun #d8e020 #c8ccd0 vest #2c3040"),
        "man_7": _look("man #d09a72 #5a3a1e beanie #1f5a68 #e06a1c jacket #2a2e38"),
        "man_8": _look("man #a06a48 #15100e cap #ff8a1c #d8dce0 vest #30343c"),
        "man_9": _look("man #e0a882 #8a4a22 beard #5a4634 #d8c8a0 hoodie #2c3040 bottle"),
        "woman_3": _look("woman #d09a72 #2a1812 long #2c4a6c #e8e4dc hoodie #262a34"),
    },
    # A gala: dinner jackets, gowns and the odd top hat, all in their seats.
    "theatre": {
        "man_1": _look("man #e0a882 #2b1c14 short #18181c #f4f0e8 tux #141418"),
        "man_2": _look("man #8d5a3b #15100e beard #1c1c24 #f4f0e8 tux #141418"),
        "man_3": _look("man #e8b896 #a8a49e hat #141418 #f0ece4 tux #141418"),
        "man_4": _look("man #d99c74 #5a3a1e short #3a2430 #e8d8b8 suit #201820"),
        "woman_1": _look("woman #ecbc9c #d8b062 bun #a0101c #e8c060 gown dress"),
        "woman_2": _look("woman #8a5638 #1a1210 long #101014 #d8d0c8 gown dress"),
        "woman_3": _look("woman #dca880 #2a1812 curls #1c4a6c #e8c060 gown dress"),
        "woman_4": _look("woman #d09a72 #4a2014 bun #6a2058 #f0e6d2 gown dress"),
        "man_5": _look("man #a06a48 #15100e bald #2a1c2c #f4f0e8 tux #141418"),
        "man_6": _look("man #ecbc9c #8a4a22 beard #24344c #e8d8b8 suit #18202c"),
        "woman_5": _look("woman #ecbc9c #a8a49e bun #2c6a48 #e8c060 gown dress"),
        "woman_6": _look("woman #a06a48 #15100e long #c8a060 #f0e6d2 gown dress"),
    },
    # A casino party on the roof: sharp jackets, short dresses, phones out.
    "rooftop": {
        "man_1": _look("man #e0a882 #2b1c14 short #c0c8e0 #20dcff suit #1c1830 phone"),
        "man_2": _look("man #8d5a3b #15100e bald #2a1850 #ff2c9c jacket #141020"),
        "man_3": _look("man #d99c74 #5a3a1e short #f0ece8 #2a2440 tee #2a2440 bottle"),
        "man_4": _look("man #eab494 #8a4a22 beard #1c1c24 #e0b040 suit #141418"),
        "woman_1": _look("woman #ecbc9c #d8b062 long #ff2c9c #f0e6f0 gown dress phone"),
        "woman_2": _look("woman #8a5638 #1a1210 curls #20c0e0 #f0f0ff gown dress"),
        "woman_3": _look("woman #dca880 #2a1812 long #e8e0f0 #6a4a98 gown dress"),
        "woman_4": _look("woman #d09a72 #4a2014 bun #7a20a0 #e0b040 jacket #1c1830 phone"),
        "man_5": _look("man #a06a48 #15100e short #ff2c9c #1c1830 tee #1c1830 phone"),
        "man_6": _look("man #ecbc9c #d8b062 short #1c1c24 #20dcff jacket #141020 bottle"),
        "woman_5": _look("woman #8a5638 #1a1210 bun #f0f0ff #ff2c9c gown dress phone"),
        "woman_6": _look("woman #ecbc9c #2a1812 curls #101014 #20dcff gown dress"),
    },
    # Fans in the champion's colours, scarves up and phones out.
    "arena": {
        "man_1": _look("man #e0a882 #2b1c14 cap #d8282f #f4f4f4 jersey #23283a phone"),
        "man_2": _look("man #8d5a3b #15100e beard #2460d0 #f4f4f4 jersey #23283a scarf"),
        "man_3": _look("man #d99c74 #5a3a1e short #1c2030 #e8b440 hoodie #2c3040 phone"),
        "man_4": _look("man #6e442c #15100e bald #d8282f #e8b440 tee #30343c scarf"),
        "man_5": _look("man #eab494 #8a4a22 beanie #2460d0 #f4f4f4 hoodie #23283a"),
        "man_6": _look("man #e8b896 #a8a49e short #2a3350 #e8e4dc suit #1c2030 phone"),
        "woman_1": _look("woman #ecbc9c #d8b062 long #d8282f #f4f4f4 jersey #23283a phone"),
        "woman_2": _look("woman #8a5638 #1a1210 curls #2460d0 #e8b440 tee #2a2c38 scarf"),
        "man_7": _look("man #a06a48 #15100e cap #2460d0 #f4f4f4 jersey #23283a scarf"),
        "man_8": _look("man #ecbc9c #d8b062 short #f4f4f4 #d8282f jersey #2a2c38 phone"),
        "man_9": _look("man #c48a5e #1c1512 beard #d8282f #1c2030 hoodie #23283a"),
        "woman_3": _look("woman #dca880 #2a1812 bun #f4f4f4 #2460d0 jersey #23283a phone"),
    },
}
# The judges and officials, who sit at the ring in every venue.
OFFICIALS = {
    "judge_man_1": _look("man #e0a882 #a8a49e short #1c2030 #f4f0e8 suit #1c2030"),
    "judge_man_2": _look("man #8d5a3b #15100e bald #2a2c34 #f4f0e8 tux #1c1c22"),
    "judge_woman_1": _look("woman #dca880 #2a1812 bun #1c2030 #f4f0e8 suit #1c2030"),
}
LOOKS = OFFICIALS | {f"{venue}_{name}": look for venue, looks in CROWDS.items() for name, look in looks.items()}


def _face(look):
    """The head unrolled: x is a share of the way round, and the rows of `_HEAD` lie 0.1 apart."""
    face = Picture(1, 0.5, 128, look.skin)
    side = np.abs(face.x)
    if look.style != "bald":
        hairline = np.interp(side, (0, 0.13, 0.2, 0.27, 0.33, 0.5), (0.345, 0.33, 0.23, 0.26, 0.15, 0.12))
        face.fill((face.y - hairline) * 90, look.hair)
    if look.style == "beard":
        face.fill((np.interp(side, (0, 0.1, 0.2, 0.23), (0.185, 0.175, 0.25, 0)) - face.y) * 90 * (face.y > 0.09),
                  look.hair)
    for x in (-0.062, 0.062):
        face.disc(x, 0.255, 0.042, "#40241c", squash=0.6, alpha=0.35).disc(x, 0.25, 0.028, "#e8e0d8", squash=0.45)
        face.disc(x * 0.95, 0.25, 0.015, "#18100c").line([(x * 0.45, 0.281), (x * 1.55, 0.288)], 0.013, "#24160f")
    face.disc(0, 0.198, 0.024, "#50281c", squash=0.4, alpha=0.5)
    face.disc(0, 0.152, 0.038, "#a02830" if look.woman else "#4a1a18", squash=0.4)
    return face.rect(0, 0.158, 0.05, 0.008, "#e8e0d8").shade(np.interp(face.y, (0.07, 0.12), (0.5, 1)))


def _clothes(look):
    top = Picture(1, 0.5, 96, look.top)
    if look.cut == "stripes":
        top.fill(np.sin(top.y * 75) * 4 - 1, look.trim)
    if look.cut == "tee":  # Each look has its own print.
        print_ = int(look.top[1:3], 16) % 3
        if print_ == 0:
            top.rect(0, 0.22, 0.24, 0.025, look.trim).star(0, 0.3, 0.06, look.trim)
        elif print_ == 1:
            top.rect(0, 0.3, 1, 0.05, look.trim).rect(0, 0.24, 1, 0.015, look.trim)
        else:
            top.disc(0.06, 0.33, 0.045, look.trim, outline=0.01).rect(0.06, 0.33, 0.07, 0.015, look.trim)
    if look.cut in ("jacket", "hoodie"):
        top.rect(0, 0.25, 0.11, 0.5, look.trim).rect(0, 0.25, 0.125, 0.6, "#101010", outline=0.014, alpha=0.6)
    if look.cut == "hoodie":
        top.rect(0, 0.1, 0.3, 0.12, "#000000", alpha=0.25).line([(-0.03, 0.45), (-0.035, 0.32)], 0.01, look.trim)
    if look.cut == "vest":  # Bands that shine back in the floodlights.
        for y in (0.12, 0.26):
            top.rect(0, y, 1, 0.035, look.trim)
        for x in (-0.09, 0.09, 0.41, 0.59, -0.41, -0.59):
            top.rect(x, 0.4, 0.03, 0.24, look.trim)
    if look.cut == "jersey":
        for x in (-0.5, 0.5):
            top.text(str(int(look.skin[1:3], 16) % 23 + 2), x, 0.27, 0.2, look.trim)
        top.rect(0.25, 0.25, 0.03, 0.5, look.trim).rect(-0.25, 0.25, 0.03, 0.5, look.trim)
        top.star(0.07, 0.36, 0.035, look.trim)
    if look.cut == "gown":
        top.fill(top.y > 0.41, look.skin)
        for x in (-0.08, 0.08):
            top.rect(x, 0.45, 0.012, 0.1, look.top)
        for x, y in top.random.uniform((-0.5, 0), (0.5, 0.41), (60, 2)):
            top.disc(x, y, 0.006, look.trim, alpha=0.6)
    elif look.cut in ("suit", "tux"):
        top.polygon([(-0.14, 0.5), (0.14, 0.5), (0, 0.14)], look.trim)
        if look.cut == "suit":
            top.rect(0, 0.33, 0.032, 0.28, "#901c24")
        else:
            top.polygon([(0, 0.455), (-0.045, 0.475), (-0.045, 0.435)], "#08080a")
            top.polygon([(0, 0.455), (0.045, 0.475), (0.045, 0.435)], "#08080a")
            top.polygon([(-0.14, 0.5), (-0.07, 0.5), (-0.01, 0.2), (-0.03, 0.18)], "#050507", alpha=0.6)
            top.polygon([(0.14, 0.5), (0.07, 0.5), (0.01, 0.2), (0.03, 0.18)], "#050507", alpha=0.6)
    else:
        top.disc(0, 0.5, 0.12, look.skin, squash=0.9 if look.woman else 0.55)
    return top.weather(0.22, 0.1, 2)


def _sleeve(look):
    length = {"gown": 0, "jacket": 0.6, "suit": 0.6, "tux": 0.6, "hoodie": 0.6, "vest": 0.5}.get(look.cut, 0.29)
    color = "#3a3e48" if look.cut == "vest" else look.top
    return Picture(0.1, 1, 48, look.skin).rect(0, 1, 0.2, 2 * length, color)


def _props(look, sides):
    """What a spectator holds or wears beyond his clothes: each grid with its picture, bone and brightness."""
    if look.prop == "phone":  # Held up, its screen faces him and its lamp the ring.
        body = [face + (-0.235, 0.72, 0.045) for face in grids.box((0.075, 0.15, 0.014), 1)]
        yield from ((face, Picture(1, 1, 4, "#18181c"), "forearm_right", False) for face in body[1:])
        yield body[0] + (0, 0, 0.001), Picture(1, 1, 4, "#dcecff"), "forearm_right", True
        yield grids.ball(0.012, 4) + (-0.255, 0.665, 0.036), Picture(1, 1, 4, "#ffffff"), "forearm_right", True
    if look.prop == "bottle":
        glass = grids.tube([(0.235, y, 0.05) for y in (0.9, 0.86, 0.8, 0.76, 0.64, 0.62)],
                           (0, 0.012, 0.014, 0.03, 0.03, 0), sides - 3)
        yield glass, Picture(1, 1, 4, "#4a2a10" if look.top < "#8" else "#2c5a24"), "forearm_left", False
    if look.prop == "scarf":
        scarf = Picture(1, 1, 32, look.top)
        scarf.fill(np.sin(scarf.y * 40) * 3, look.trim)  # Bands along its length.
        yield grids.tube([(0.1 * np.sin(a), 1.46, 0.08 * np.cos(a)) for a in np.linspace(0, 2 * np.pi, sides + 1)],
                         0.035, 4), scarf, "chest", False
        yield grids.sheet(0.08, 0.34, 1, 2) + (0.05, 1.28, 0.14), scarf, "chest", False


def _skirt(sides):
    return grids.lathe(((0.19, 0.86), (0.22, 0.66), (0.25, 0.46)), sides, 0.8)


def _headwear(look, sides):
    """Hair and hats that change the head's outline, each with its colour."""
    if look.style == "long":
        fall = grids.lathe(((0.06, 1.775), (0.126, 1.68), (0.135, 1.42)), sides - 3, arc=235)
        return [(grids.place(fall, yaw=180), look.hair), (grids.place(fall[:, ::-1], yaw=180), look.hair)]
    if look.style in ("bun", "curls"):
        radius, centre = (0.06, (0, 1.79, -0.05)) if look.style == "bun" else (0.145, (0, 1.69, -0.06))
        return [(grids.ball(radius, sides - 2) + centre, look.hair)]
    if look.style == "cap":
        crown = grids.lathe(((0, 1.8), (0.095, 1.77), (0.118, 1.69)), sides, 1.08)
        return [(crown, look.top), (grids.lathe(((0.1, 1.71), (0.14, 1.68)), 3, 1.6, arc=110), look.trim)]
    if look.style == "beanie":
        color = "#2c2c34" if look.cut == "vest" else look.trim
        return [(grids.lathe(((0, 1.8), (0.08, 1.785), (0.112, 1.72), (0.116, 1.67)), sides, 1.08), color)]
    if look.style == "hat":
        return [(grids.lathe(((0, 1.82), (0.095, 1.825), (0.115, 1.715), (0.19, 1.69)), sides, 1.1), look.top)]
    return []


def _parts(look, detail):
    """Yields each grid with its picture, the bone of each of its rows (one name stands for all) and whether it
    shines by itself."""
    def plain(color):
        return Picture(1, 1, 4, color)

    yield grids.lathe(_HEAD, 8 * detail, 1.08), _face(look), ["head"], False
    for grid, color in _headwear(look, 8 * detail):
        yield grid, plain(color), ["head"], False
    yield grids.lathe(_WOMAN if look.woman else _MAN, 8 * detail, 0.66), _clothes(look), ["chest"] * 4 + ["hips"], False
    if look.dress:
        yield _skirt(8 * detail), plain(look.top), ["hips", "thighs", "thighs"], False
    for side, sign in (("left", 1), ("right", -1)):
        arm = grids.tube([(x * sign, y, 0) for x, y, _ in _ARM],
                         np.array(_ARM)[:, 2] * (0.85 if look.woman else 1), 5 * detail)
        bones = ["chest", f"arm_{side}", (f"arm_{side}", f"forearm_{side}")] + [f"forearm_{side}"] * 3
        yield arm, _sleeve(look), bones, False
        leg = grids.tube([(0.09 * sign, y, 0) for y, _ in _LEG], np.array(_LEG)[:, 1], 5 * detail)
        yield leg, plain(look.skin if look.dress else look.legs), ["thighs", ("thighs", "shins"), "shins"], False
    for grid, picture, bone, bright in _props(look, 8 * detail):
        yield grid, picture, [bone] * len(grid), bright


def _light(grid, rows, bright, lights):
    if bright:
        return np.ones(grid.shape)
    key_light, rim_light, hall_light = np.array(lights)
    normal = grids.normals(grid)
    if rows[-1].startswith("forearm"):  # It shows its back when raised, and is never down in the dark.
        return hall_light + key_light * (0.3 + 0.45 * np.abs(normal[..., 2:]))
    key = np.clip(normal @ (0.25, 0.55, 0.7) * 0.8 + 0.3, 0, 1)[..., None]
    rim = np.clip(normal @ (-0.8, 0.5, -0.3), 0, 1)[..., None]
    return (hall_light + key * key_light + rim * rim_light) * np.interp(grid[..., 1:2], (0.3, 1.4), (0.45, 1))


def _binding(rows):
    pairs = [(row, row) if isinstance(row, str) else row for row in rows]
    return np.array([[[list(BONES).index(bone) for bone in pair] + [0, 0]] for pair in pairs])


def body(name, look, detail=1):
    """The skinned mesh in its rest pose, lit as the venue that begins `name` is. Its material is named after `name`,
    by which the game tells women."""
    shapes, pictures, rows, bright = zip(*_parts(look, detail))
    lights = [_LIGHTS.get(name.split("_")[0], _LIGHTS[""])] * len(shapes)
    texture, rectangles = pack([display(picture.color) for picture in pictures], 256)
    joints = [_binding(bones) for bones in rows]
    return grids.join(shapes, glb.Material(f"viewer_{name}", texture=texture, jpeg_quality=92, unlit=True),
                      uvs=[grids.uvs(shape, *rectangle) for shape, rectangle in zip(shapes, rectangles)],
                      colors=map(_light, shapes, rows, bright, lights), joints=joints,
                      weights=[np.where(j[..., :1] == j[..., 1:2], (1, 0, 0, 0), (0.5, 0.5, 0, 0)) for j in joints])


def skeleton():
    """The bones' nodes by name, linked in their rest pose."""
    nodes = {}
    for name, (parent, joint) in BONES.items():
        nodes[name] = glb.Node(name, np.subtract(joint, BONES[parent][1]) if parent else joint)
        if parent:
            nodes[parent].children.append(nodes[name])
    return nodes
