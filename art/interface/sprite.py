"""Turns drawings into the PNG files and atlas.json of content/UI/."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy import ndimage

from common.content import CONTENT, DENSITY, write_atlas

from .svg import place

OVERSAMPLING = 2  # Filters and masks leave hard edges at the final size.
PALETTE_FROM_BYTES = 20_000  # Larger files are reduced to 256 colours.
WORKERS = 3


class Sprite(NamedTuple):
    """A drawing in interface units, with (0, 0) at its top left."""

    path: str  # "UI/Kit.panel": the atlas, a dot and the sprite's name.
    width: float
    height: float
    drawing: str
    border: tuple = ()  # Left, top, right, bottom, for a sprite that is stretched in slices.


def icon(path, drawing, size=64):
    """A square sprite of a drawing made in a 100 by 100 box."""
    return Sprite(path, size, size, place(drawing, size / 2, size / 2, size))


def render(width, height, drawing, density=DENSITY, oversampling=OVERSAMPLING):
    document = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{drawing}</svg>'
    png = subprocess.run(["rsvg-convert", "--zoom", str(density * oversampling)],
                         input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").reduce(oversampling)


def _bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 8, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
    return Image.fromarray(pixels)


def _write(sprite):
    atlas, name = sprite.path.split(".")
    file = CONTENT / atlas / f"{name}.png"
    _bleed(render(sprite.width, sprite.height, sprite.drawing)).save(file, optimize=True)
    if file.stat().st_size > PALETTE_FROM_BYTES:
        subprocess.run(["pngquant", "--force", "--speed", "1", "--output", file, file], check=True)


def write_atlases(sprites, wanted):
    """Writes every atlas.json, and the sprites whose path `wanted` accepts."""
    borders = {}
    for sprite in sprites:
        atlas, name = sprite.path.split(".")
        borders.setdefault(atlas, {}).update({name: sprite.border} if sprite.border else {})
    for atlas, sliced in borders.items():
        write_atlas(atlas, sliced)
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(_write, (sprite for sprite in sprites if wanted(sprite.path))))
