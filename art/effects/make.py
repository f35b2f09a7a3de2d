"""Paints the effects' textures. All are white or grey where a template gives the colour."""
import numpy as np
from PIL import Image

from common.content import CONTENT
from common.maths import ramp

FOLDER = CONTENT / "Textures/Effects"


def grid(size):
    """x to the right and y up, each from -1 to 1."""
    steps = np.linspace(-1, 1, size)
    return np.meshgrid(steps, -steps)


def drop():
    """A bead that flies upwards: a round head with a glint, and a thin tail."""
    x, y = grid(64)
    head = 0.35
    width = 0.6 * np.clip((y + 1) / (head + 1), 1e-3, 1) ** 1.2
    reach = np.hypot(x / width, np.maximum(y - head, 0) / 0.6)
    glint = ramp(np.hypot(x + 0.15, y - 0.5), 0.6, 0)
    return 0.72 + 0.28 * glint, ramp(reach, 1, 0.65) * ramp(y, -1, -0.3)


def mist():
    """A puff of fine spray."""
    x, y = grid(128)
    random = np.random.default_rng(3)
    specks = sum(ramp(np.hypot(x - cx, y - cy), random.uniform(0.02, 0.045), 0.005)
                 for cx, cy in random.normal(0, 0.33, (110, 2)))
    fade = ramp(np.hypot(x, y), 1, 0.1)
    return 1, np.clip(0.4 * fade + specks, 0, 1) * fade


def impact():
    """A flash with uneven rays."""
    x, y = grid(128)
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    rays = np.abs(np.cos(angle * 4.5)) ** 8 * (0.75 + 0.25 * np.sin(angle * 4 + 1))
    return 1, np.maximum(ramp(radius / (0.3 + 0.7 * rays), 1, 0.3), 0.5 * ramp(radius, 0.7, 0))


def flame():
    """One tongue, wide below and swaying to a point."""
    x, y = grid(128)
    root = -0.4
    rise = np.clip((y - root) / (1 - root), 0, 1)
    width = 0.62 * (1 - rise) ** 0.9 + 1e-3
    reach = np.hypot((x - 0.22 * rise * np.sin(rise * 6)) / width, np.minimum(y - root, 0) / 0.58)
    return 1, ramp(reach, 1, 0.35)


def trail():
    """Speed lines that run from left to right."""
    _, y = grid(64)
    lines = 0.7 + 0.3 * np.cos(y * 11)
    return 1, lines * ramp(np.abs(y), 1, 0.35)


def fire_trail():
    """Tongues of flame along a ribbon whose head is on the left: a hot core that frays into licks towards the tail."""
    size = 128
    x, y = grid(size)
    along = (x + 1) / 2
    random = np.random.default_rng(11)
    licks = sum(amplitude * np.sin(frequency * np.pi * along + phase)
                for amplitude, frequency, phase in zip(random.uniform(0.05, 0.16, 6), random.uniform(3, 13, 6),
                                                       random.uniform(0, 2 * np.pi, 6)))
    width = (0.95 - 0.55 * along) * (1 + licks)
    core = ramp(np.abs(y) / np.maximum(width, 1e-3), 1, 0.15)
    tongues = 0.65 + 0.35 * np.cos(y * 9 + along * 14) ** 2
    heat = 0.55 + 0.45 * ramp(np.abs(y), 0.6, 0) * ramp(along, 0.7, 0)
    return heat, core * tongues * ramp(along, 1, 0.55)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for paint in (drop, mist, impact, flame, trail, fire_trail):
        shade, alpha = np.broadcast_arrays(*paint())
        pixels = np.round(np.dstack([shade, alpha]) * 255).astype(np.uint8)
        Image.fromarray(pixels, "LA").save(FOLDER / f"{paint.__name__}.png", optimize=True)


if __name__ == "__main__":
    main()
