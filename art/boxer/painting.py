"""Paints textures by where each texel lies on the model, so that patterns ignore the seams of the layout."""
import io
import subprocess

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from boxer.raster import rasterise
from boxer.sculpt import probe, sample
from common.maths import length, ramp, unit

_PADDING = 12  # Texels by which an island's colours run on past its edge.
_KEY_LIGHT = unit((0, 0.85, 0.5))


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else np.asarray(colour)


def coat(under, colour, cover):
    """Lays a colour (a name, or one for each texel) over others where `cover` is 1."""
    return rgb(under) + (rgb(colour) - rgb(under)) * np.clip(cover, 0, 1)[:, None]


class Texels:
    """The texels of one mesh, with the point `p` and the normal `n` of the sculpted surface under each.

    `grain` is the size of the finest detail to be picked up, in the field's units.
    """

    def __init__(self, mesh, field, size, grain):
        self.field, self.size, self.grain = field, size, grain
        self.at = rasterise(mesh.uvs * size, mesh.triangles, size)
        p = self.at.mix(mesh.positions)
        distance, gradient = probe(field, p, grain)
        self.p = p - unit(gradient) * np.clip(distance / (length(gradient) + 1e-6), -4 * grain, 4 * grain)[:, None]
        self.level, gradient = probe(field, self.p, grain)
        self.n, self.slope = unit(gradient), np.maximum(length(gradient), 0.3)

    def inside(self, distance):
        """A crisp but smooth-edged cover where a distance is negative."""
        return ramp(distance, self.grain * 0.8, -self.grain * 0.8)

    def occlusion(self, reach, field=None):
        """From 0 in the open to 1 where the field (the texels' own, if none is given) closes in within `reach`."""
        field = field or self.field
        steps = reach * np.array([0.25, 0.55, 1])
        free = [(sample(field, self.p + self.n * step) - np.minimum(self.level, 0)) / step for step in steps]
        return np.clip(1 - np.mean(np.clip(free / np.minimum(self.slope, 1), 0, 1), axis=0), 0, 1)

    def bulge(self, reach):
        """Positive on ridges and negative in creases about `reach` wide."""
        return (probe(self.field, self.p, reach)[0] - self.level) / (reach * self.slope)

    def top_light(self):
        """From -1 to 1: the lamps above, the same for the front and the back."""
        return np.column_stack([self.n[:, :2], np.abs(self.n[:, 2])]) @ _KEY_LIGHT

    def image(self, colours, alpha=None, neighbours=()):
        """The padded texture; it is clear away from the islands, and wherever `neighbours`' texels are nearer."""
        pixels = np.zeros((self.size, self.size, 4))
        pixels[self.at.rows, self.at.columns, :3] = colours
        pixels[self.at.rows, self.at.columns, 3] = 1 if alpha is None else alpha
        empty = np.ones(pixels.shape[:2], bool)
        for texels in (self, *neighbours):
            empty[texels.at.rows, texels.at.columns] = False
        distance, nearest = ndimage.distance_transform_edt(empty, return_indices=True)
        pixels = pixels[tuple(nearest)]
        pixels[distance > _PADDING] = *np.mean(np.reshape(colours, (-1, 3)), axis=0), 0
        return to_image(pixels)


def to_image(pixels):
    return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))


def save(image, path):
    """Writes a JPEG, or a PNG with a palette, by the path's extension."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=92, subsampling=0)
        return
    data = io.BytesIO()
    image.save(data, "PNG", compress_level=1)
    path.write_bytes(subprocess.run(["pngquant", "--strip", "--floyd=0.4", "-"], input=data.getvalue(),
                                    stdout=subprocess.PIPE, check=True).stdout)
