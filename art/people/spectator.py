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
_KEY_LIGHT, _RIM_LIGHT, _HALL_LIGHT = np.array([(0.38, 0.32, 0.25), (0.05, 0.1, 0.17), (0.2, 0.19, 0.24)])


@dataclass
class Look:
    woman: bool
    skin: str
    hair: str
    style: str  # "short", "bald", "beard", "long", "bun", "curls", "cap" or "hat"
    top: str
    trim: str
    cut: str  # "tee", "stripes", "jacket" or "suit"


LOOKS = {
    "man_1": Look(False, "#e0a882", "#2b1c14", "short", "#2a3350", "#e8e4dc", "suit"),
    "man_2": Look(False, "#8d5a3b", "#15100e", "beard", "#b8302e", "#f0e6d2", "tee"),
    "man_3": Look(False, "#d99c74", "#5a3a1e", "cap", "#2f6aa8", "#e8e4dc", "jacket"),
    "man_4": Look(False, "#6e442c", "#15100e", "bald", "#d8d2c4", "#27303f", "stripes"),
    "man_5": Look(False, "#e8b896", "#a8a49e", "hat", "#5c4634", "#d9cfb8", "suit"),
    "man_6": Look(False, "#c48a5e", "#1c1512", "short", "#3f6b4a", "#e0b040", "jacket"),
    "man_7": Look(False, "#eab494", "#8a4a22", "beard", "#34343c", "#e0b040", "tee"),
    "woman_1": Look(True, "#ecbc9c", "#d8b062", "long", "#a82848", "#f0e6d2", "jacket"),
    "woman_2": Look(True, "#8a5638", "#1a1210", "curls", "#dca430", "#3a2a20", "tee"),
    "woman_3": Look(True, "#dca880", "#2a1812", "bun", "#2c8088", "#e8e4dc", "stripes"),
    "woman_4": Look(True, "#d09a72", "#4a2014", "long", "#6a4a98", "#e8e4dc", "tee"),
}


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
    if look.cut == "tee":
        top.rect(0, 0.22, 0.24, 0.025, look.trim).star(0, 0.3, 0.06, look.trim)
    if look.cut == "jacket":
        top.rect(0, 0.25, 0.11, 0.5, look.trim).rect(0, 0.25, 0.125, 0.6, "#101010", outline=0.014, alpha=0.6)
    if look.cut == "suit":
        top.polygon([(-0.14, 0.5), (0.14, 0.5), (0, 0.14)], look.trim).rect(0, 0.33, 0.032, 0.28, "#901c24")
    else:
        top.disc(0, 0.5, 0.12, look.skin, squash=0.9 if look.woman else 0.55)
    return top.weather(0.22, 0.1, 2)


def _sleeve(look):
    length = 0.6 if look.cut in ("jacket", "suit") else 0.29
    return Picture(0.1, 1, 48, look.skin).rect(0, 1, 0.2, 2 * length, look.top)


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
    if look.style == "hat":
        return [(grids.lathe(((0, 1.82), (0.095, 1.825), (0.115, 1.715), (0.19, 1.69)), sides, 1.1), look.top)]
    return []


def _parts(look, detail):
    """Yields each grid with its picture and the bone of each of its rows (one name stands for all)."""
    def plain(color):
        return Picture(1, 1, 4, color)

    yield grids.lathe(_HEAD, 8 * detail, 1.08), _face(look), ["head"]
    for grid, color in _headwear(look, 8 * detail):
        yield grid, plain(color), ["head"]
    yield grids.lathe(_WOMAN if look.woman else _MAN, 8 * detail, 0.66), _clothes(look), ["chest"] * 4 + ["hips"]
    for side, sign in (("left", 1), ("right", -1)):
        arm = grids.tube([(x * sign, y, 0) for x, y, _ in _ARM],
                         np.array(_ARM)[:, 2] * (0.85 if look.woman else 1), 5 * detail)
        yield arm, _sleeve(look), ["chest", f"arm_{side}", (f"arm_{side}", f"forearm_{side}")] + [f"forearm_{side}"] * 3
        leg = grids.tube([(0.09 * sign, y, 0) for y, _ in _LEG], np.array(_LEG)[:, 1], 5 * detail)
        yield leg, plain("#343c52"), ["thighs", ("thighs", "shins"), "shins"]


def _light(grid, rows):
    normal = grids.normals(grid)
    if rows[-1].startswith("forearm"):  # It shows its back when raised, and is never down in the dark.
        return _HALL_LIGHT + _KEY_LIGHT * (0.3 + 0.45 * np.abs(normal[..., 2:]))
    key = np.clip(normal @ (0.25, 0.55, 0.7) * 0.8 + 0.3, 0, 1)[..., None]
    rim = np.clip(normal @ (-0.8, 0.5, -0.3), 0, 1)[..., None]
    return (_HALL_LIGHT + key * _KEY_LIGHT + rim * _RIM_LIGHT) * np.interp(grid[..., 1:2], (0.3, 1.4), (0.45, 1))


def _binding(rows):
    pairs = [(row, row) if isinstance(row, str) else row for row in rows]
    return np.array([[[list(BONES).index(bone) for bone in pair] + [0, 0]] for pair in pairs])


def body(name, look, detail=1):
    """The skinned mesh in its rest pose. Its material is named after `name`, by which the game tells women."""
    shapes, pictures, rows = zip(*_parts(look, detail))
    texture, rectangles = pack([display(picture.color) for picture in pictures], 256)
    joints = [_binding(bones) for bones in rows]
    return grids.join(shapes, glb.Material(f"viewer_{name}", texture=texture, jpeg_quality=92, unlit=True),
                      uvs=[grids.uvs(shape, *rectangle) for shape, rectangle in zip(shapes, rectangles)],
                      colors=map(_light, shapes, rows), joints=joints,
                      weights=[np.where(j[..., :1] == j[..., 1:2], (1, 0, 0, 0), (0.5, 0.5, 0, 0)) for j in joints])


def skeleton():
    """The bones' nodes by name, linked in their rest pose."""
    nodes = {}
    for name, (parent, joint) in BONES.items():
        nodes[name] = glb.Node(name, np.subtract(joint, BONES[parent][1]) if parent else joint)
        if parent:
            nodes[parent].children.append(nodes[name])
    return nodes
