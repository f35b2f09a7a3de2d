"""Pictures of the far crowd, taken of the same spectators that fill the near rows.

The rows behind the hoardings are shared by every venue, so their people come from all of them; the arena's
stands are its own fans, phones and all.
"""
import functools
from dataclasses import replace

import numpy as np
from PIL import Image
from scipy import ndimage

from common import grids
from common.picture import image
from common.rays import Tracer
from people import cheering, spectator

WIDTH = 12  # Metres that either picture spans.
ROW_COUNT, ROW_HEIGHT, ROW_BOTTOM = 4, 1.5, 0.6  # A row is cut off ROW_BOTTOM above its feet.
STAND_RISE = 4.5
_DENSITY = 112
_FIGURES = 90
_SPACING = 0.52
_TIER = 0.41
_TOPS = ("#b8302e", "#2f6aa8", "#d8d2c4", "#34343c", "#2a3350", "#3f6b4a", "#dca430", "#5c4634", "#7a7f88", "#20242c")
_MOTIONS = (
    "watchstand_01_0", "watchstand_01_2", "cheerstand_01_0", "cheerstand_02_0", "cheerstand_02_2", "cheersit_01_0")


@functools.cache
def _figures(people):
    """`people` is "all", or a key of `spectator.CROWDS`."""
    random = np.random.default_rng(1)
    crowds = spectator.CROWDS.values() if people == "all" else [spectator.CROWDS[people]]
    looks = [look for crowd in crowds for look in crowd.values()]
    width, height = int(1.25 * _DENSITY) * 2, int(ROW_HEIGHT * _DENSITY) * 2
    origins = grids.sheet(1.25, ROW_HEIGHT, width - 1, height - 1).reshape(-1, 3) + (0, ROW_BOTTOM + ROW_HEIGHT / 2, 2)
    figures = []
    for index in range(_FIGURES):
        look = looks[index % len(looks)]
        if people == "all":  # Mixed further, so the venues share no one.
            look = replace(look, top=random.choice(_TOPS) if look.cut != "gown" else look.top, prop="",
                           cut="jacket" if look.cut == "vest" else look.cut)  # No work clothes at the theatre.
        motion = replace(cheering.takes()[random.choice(_MOTIONS)], seated=False, hop=0)
        mesh = cheering.posed(spectator.body("far", look, detail=2), motion, random.random())
        mesh.positions = grids.place(mesh.positions * random.uniform(0.9, 1), yaw=random.uniform(-25, 25))
        seen = Tracer([mesh]).look(origins, np.broadcast_to((0, 0, -1.0), origins.shape))
        seen[:, :3] *= random.uniform(0.65, 1.1)
        figures.append(image(seen.reshape(height, width, 4)).reduce(2))
    return figures


def _line_up(picture, top, random, people="all"):
    for x in random.permutation(np.arange(0.45, WIDTH - 0.3, _SPACING)):
        figure = _figures(people)[random.integers(_FIGURES)]
        left = round((x + random.uniform(-0.09, 0.09)) * _DENSITY) - figure.width // 2
        layer = Image.new("RGBA", picture.size)
        layer.paste(figure, (left, top))
        picture.alpha_composite(layer)


@functools.cache
def rows():
    """`ROW_COUNT` rows of people, one below the other, to be cut out."""
    random = np.random.default_rng(2)
    height = int(ROW_HEIGHT * _DENSITY)
    picture = Image.new("RGBA", (WIDTH * _DENSITY, ROW_COUNT * height))
    for row in range(ROW_COUNT):
        _line_up(picture, row * height, random)
    pixels = np.array(picture)
    pixels[np.arange(len(pixels)) % height >= height - 3, :, 3] = 0  # Keeps a row out of the next one's sky.
    solid = pixels[..., 3] > 127
    nearest = ndimage.distance_transform_edt(~solid, return_distances=False, return_indices=True)
    return Image.fromarray(np.dstack([pixels[..., :3][tuple(nearest)] & 0xFC, solid * np.uint8(255)]))


@functools.cache
def stand():
    """A full stand, `STAND_RISE` high as seen from the ring."""
    random = np.random.default_rng(3)
    picture = Image.new("RGBA", (WIDTH * _DENSITY, int(STAND_RISE * _DENSITY)), "#07070a")
    for top in np.arange(-0.25, STAND_RISE - 0.4, _TIER):
        _line_up(picture, round(top * _DENSITY), random, "arena")
    return picture.convert("RGB")
