"""Paints surfaces in metres, and packs the results into one texture."""
import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFont
from scipy import ndimage

TITLE = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"
SLANTED = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf"
_GAMMA = 2.2
_OVERSAMPLING = 3
_GUTTER = 6


def rgb(color):
    """Display values from 0 to 1 of "#rrggbb"; numbers pass through."""
    return np.array(ImageColor.getrgb(color), "f4") / 255 if isinstance(color, str) else np.asarray(color, "f4")


def linear(color):
    return rgb(color) ** _GAMMA


def display(light):
    return np.maximum(light, 0) ** (1 / _GAMMA)


def image(values):
    return Image.fromarray(np.round(np.clip(values, 0, 1) * 255).astype("u1"))


def resize(values, width, height):
    channels = np.moveaxis(np.atleast_3d(values).astype("f4"), -1, 0)
    return np.stack([Image.fromarray(channel).resize((width, height), Image.BICUBIC) for channel in channels], -1)


class Picture:
    """A surface's `color` and the light it gives off, `glow`; both linear.

    x runs to the right from the middle and y upwards from the bottom edge. Drawing calls return the picture. Their
    `ink` arguments are `alpha`; `glow`, the strength at which the shape shines; and `halo`, the reach of its shine.
    """

    def __init__(self, width, height, density, color="#000000", glow=0, seed=0):
        self.width, self.height, self.density = width, height, density
        shape = max(2, round(height * density)), max(2, round(width * density)), 3
        self.color = np.full(shape, linear(color) * (not glow), "f4")
        self.glow = np.full(shape, linear(color) * glow, "f4")
        self.random = np.random.default_rng(seed)
        row, column = np.indices(shape[:2], "f4") + 0.5
        self.x, self.y = column / density - width / 2, height - row / density

    def fill(self, mask, color, alpha=1, glow=0, halo=0, window=np.s_[:, :]):
        """Paints through a mask that covers `window`."""
        mask, color = np.clip(mask, 0, 1).astype("f4")[..., None] * alpha, linear(color)
        self.color[window] += (color * (not glow) - self.color[window]) * mask
        self.glow[window] += (color * glow - self.glow[window]) * mask
        if halo:
            self.glow[window] += ndimage.gaussian_filter(mask, (halo * self.density,) * 2 + (0,)) * color * 0.7
        return self

    def polygon(self, points, color, **ink):
        return self._draw(points, 0, lambda pen, spots, _: pen.polygon(spots, fill=255), color, ink)

    def line(self, points, width, color, **ink):
        return self._draw(points, width, lambda pen, spots, scale: pen.line(
            spots, 255, max(1, round(width * scale)), "curve"), color, ink)

    def rect(self, x, y, width, height, color, slant=0, outline=0, **ink):
        """A rectangle about (x, y) whose top is pushed right by `slant`."""
        corners = [(x + i * width / 2 + j * slant / 2, y + j * height / 2)
                   for i, j in ((0, -1), (1, -1), (1, 1), (-1, 1), (-1, -1), (0, -1))]
        return self.line(corners, outline, color, **ink) if outline else self.polygon(corners, color, **ink)

    def disc(self, x, y, radius, color, outline=0, squash=1, **ink):
        rim = [(x + radius * np.cos(a), y + radius * squash * np.sin(a)) for a in np.arange(98) * np.pi / 48]
        return self.line(rim, outline, color, **ink) if outline else self.polygon(rim, color, **ink)

    def star(self, x, y, radius, color, **ink):
        spokes = [(radius * (1, 0.42)[i % 2], i * np.pi / 5) for i in range(10)]
        return self.polygon([(x + r * np.sin(a), y + r * np.cos(a)) for r, a in spokes], color, **ink)

    def text(self, words, x, y, size, color, font=TITLE, fit=np.inf, turn=0, **ink):
        """Capitals about (x, y), `size` high but at most `fit` long, turned anticlockwise by `turn` degrees."""
        face = ImageFont.truetype(font, 200)
        left, top, right, bottom = face.getbbox(words)
        stamp = Image.new("L", (right - left, bottom - top))
        ImageDraw.Draw(stamp).text((-left, -top), words, 255, face)
        scale = min(size / stamp.height, fit / stamp.width)
        stamp = stamp.rotate(turn, Image.BICUBIC, expand=True)
        half = np.array(stamp.size) * scale / 2

        def press(pen, spots, _):
            (x0, y0), (x1, y1) = np.round(spots).astype(int)
            pen.bitmap((x0, y0), stamp.resize((max(1, x1 - x0), max(1, y1 - y0)), Image.LANCZOS), 255)

        return self._draw([(x - half[0], y + half[1]), (x + half[0], y - half[1])], 0, press, color, ink)

    def gradient(self, stops, glow=0):
        """Covers the picture with (y, colour) stops, listed from the bottom."""
        heights, colors = [y for y, _ in stops], np.array([rgb(color) for _, color in stops])
        blend = np.stack([np.interp(self.y, heights, channel) for channel in colors.T], -1)
        return self.fill(np.ones_like(self.y), blend, glow=glow)

    def noise(self, size, stretch=1, octaves=4):
        """Clouds from about -1 to 1, with features `size` metres high and `stretch` times as wide."""
        total = 0
        for octave in range(octaves):
            cells = np.array([self.height, self.width / stretch]) * 2 ** octave / size
            values = self.random.uniform(-1, 1, cells.astype(int) + 2)
            total = total + resize(values, *self.x.shape[::-1])[..., 0] * 0.6 ** octave
        return total

    def shade(self, factor):
        self.color *= np.maximum(factor, 0)[..., None]
        return self

    def weather(self, amount, size=1, stretch=1):
        return self.shade(1 + amount * self.noise(size, stretch))

    def _draw(self, points, margin, stroke, color, ink):
        spots = (np.array(points) * (1, -1) + (self.width / 2, self.height)) * self.density
        margin = (margin + 3 * ink.get("halo", 0)) * self.density + 2
        low = np.maximum(spots.min(0) - margin, 0).astype(int)
        high = np.minimum(spots.max(0) + margin, self.x.shape[::-1]).astype(int)
        if (high <= low).any():
            return self
        mask = Image.new("L", tuple((high - low) * _OVERSAMPLING))
        stroke(ImageDraw.Draw(mask), [tuple(spot) for spot in (spots - low) * _OVERSAMPLING],
               self.density * _OVERSAMPLING)
        return self.fill(np.asarray(mask.reduce(_OVERSAMPLING)) / 255, color,
                         window=np.s_[low[1]:high[1], low[0]:high[0]], **ink)


def pack(tiles, width):
    """Packs RGB arrays into an image of the given width. Returns it and each tile's uv rectangle."""
    skyline = np.zeros(width, int)
    corners = {}
    padded = [np.pad(tile, ((_GUTTER,) * 2, (_GUTTER,) * 2, (0, 0)), "edge") for tile in tiles]
    for index in sorted(range(len(tiles)), key=lambda i: -padded[i].size):
        rows, columns = padded[index].shape[:2]
        tops = np.lib.stride_tricks.sliding_window_view(skyline, columns).max(1)
        left = tops.argmin()
        corners[index] = left, tops[left]
        skyline[left:left + columns] = tops[left] + rows
    page = np.zeros((skyline.max(), width, 3), "f4")
    rectangles = []
    for index, tile in enumerate(padded):
        left, top = corners[index]
        bottom, right = top + tile.shape[0], left + tile.shape[1]
        page[top:bottom, left:right] = tile
        edges = np.array([left, top, right, bottom]) + np.array([1, 1, -1, -1]) * _GUTTER
        rectangles.append(edges / np.tile(page.shape[1::-1], 2))
    return image(page), rectangles
