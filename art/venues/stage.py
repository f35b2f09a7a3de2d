"""Collects the surfaces, lamps and glows of one set, in the model file's right-handed space."""
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np

from common import grids
from common.maths import unit
from common.picture import Picture, linear, rgb

# Parts of the glow texture. A streak is one line across the halo.
_HALO_UV, _BEAM_UV, _STREAK_UV = (0, 0, 0.5, 1), (0.5, 0, 1, 1), (0, 0.38, 0.5, 0.38)


@dataclass
class Painted:
    """Baked into the set's texture."""
    grid: np.ndarray
    picture: Picture


@dataclass
class Solid:
    """Baked into vertex colours."""
    grid: np.ndarray
    color: np.ndarray
    glow: np.ndarray
    gloss: float


@dataclass
class Card:
    """A piece of a texture that all sets share. It is tinted by hand and casts no shadow."""
    grid: np.ndarray
    uvs: np.ndarray
    tint: np.ndarray


@dataclass
class Lamp:
    position: np.ndarray
    light: np.ndarray  # What a white surface one metre away shows.
    axis: np.ndarray
    cone: float  # Degrees from the axis at which the light has faded out.
    radius: float
    reach: float


class Stage:
    """Everything is given in the current frame (see `at`). Walls are built at -z, facing the middle."""

    def __init__(self, ambient="#000000", haze="#000000", haze_distance=np.inf):
        self.ambient, self.haze, self.haze_distance = linear(ambient), linear(haze), haze_distance
        self.painted, self.solids, self.lamps = [], [], []
        self.cards = {"crowd_rows": [], "crowd_stand": [], "venue_glow": []}
        self.random = np.random.default_rng(7)
        self._frames = []

    @contextmanager
    def at(self, x=0, y=0, z=0, **turn):
        self._frames.append(((x, y, z), turn))
        yield
        self._frames.pop()

    def around(self, count=4, start=0):
        """Repeats a loop's body in `count` frames turned about the middle."""
        for index in range(count):
            with self.at(yaw=start + 360 * index / count):
                yield index

    def world(self, points):
        for origin, turn in reversed(self._frames):
            points = grids.place(points, origin, **turn)
        return np.asarray(points, float)

    def paint(self, grid, picture):
        self.painted.append(Painted(self.world(grid), picture))

    def wall(self, picture, x=0, y=0, z=0):
        """Stands a picture on the middle of its bottom edge."""
        self.paint(grids.sheet(picture.width, picture.height) + (x, y + picture.height / 2, z), picture)

    def floor(self, picture, x=0, y=0, z=0):
        self.paint(grids.place(grids.sheet(picture.width, picture.height), (x, y, z), pitch=-90), picture)

    def solid(self, grid, color, gloss=0, glow=0):
        color = linear(color)
        self.solids.append(Solid(self.world(grid), color * (not glow), color * glow, gloss))

    def box(self, base, size, color, step=1.2, **finish):
        """A box standing on `base`."""
        for face in grids.box(size, step):
            self.solid(face + base + (0, size[1] / 2, 0), color, **finish)

    def tube(self, points, radius, color, sides=5, **finish):
        self.solid(grids.tube(points, radius, sides), color, **finish)

    def lathe(self, base, profile, color, sides=10, **finish):
        self.solid(grids.lathe(profile, sides) + base, color, **finish)

    def lamp(self, position, color, power, aim=None, cone=None, radius=0.15, reach=np.inf):
        """Shines all round, or in a `cone` towards `aim`."""
        position = self.world(position)
        axis = unit(self.world(aim) - position) if cone else None
        self.lamps.append(Lamp(position, linear(color) * power, axis, cone, radius, reach))

    def card(self, material, grid, uv_rectangle, tint):
        self.cards[material].append(Card(self.world(grid), grids.uvs(grid, *uv_rectangle), tint))

    def halo(self, position, size, color, strength=1):
        """A glow that faces the middle of the set, where the camera always is."""
        x, y, z = centre = self.world(position)
        tilt = np.degrees(np.arctan2(y - 2, np.hypot(x, z)))
        grid = grids.place(grids.sheet(size, size) + (0, 0, 0.15), centre, np.degrees(np.arctan2(-x, -z)), tilt)
        self.cards["venue_glow"].append(Card(grid, grids.uvs(grid, *_HALO_UV), rgb(color) * strength))

    def beam(self, start, end, width, color, strength=0.3):
        """A shaft of light in the haze, `width` across at its end."""
        self._ribbon(start, end, np.linspace(0.25, width, 5), _BEAM_UV, rgb(color) * strength)

    def streak(self, start, end, width, color):
        """The glow along a neon tube."""
        self._ribbon(start, end, np.array([width, width]), _STREAK_UV, rgb(color))

    def _ribbon(self, start, end, widths, uv_rectangle, tint):
        start, end = self.world(start), self.world(end)
        across = unit(np.cross(end - start, (start + end) / 2 - (0, 2, 0)))
        offsets = across * widths[:, None, None] * np.array([-0.5, 0, 0.5])[:, None]
        grid = np.linspace(start, end, len(widths))[:, None] + offsets
        self.cards["venue_glow"].append(Card(grid, grids.uvs(grid, *uv_rectangle), tint))
