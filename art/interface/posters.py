"""Whole pictures under content/Textures/: the menus' backdrop, the loading pictures and the window's icon.

A poster is 1120 by 600 units, which covers every screen shape when it is centred;
only the middle 800 by 480 always shows.
"""

import random

from common.content import CONTENT

from . import figure, gear
from .lettering import LOGO_SIZE, logo
from .palette import BLUE, CHARCOAL, GOLD, INK, ORANGE, PAPER, RED, SLATE, WHITE, darker, lighter
from .shapes import box, oval, polygon, slanted, spikes, sunburst
from .sprite import render
from .svg import backlit, blur, clip, fade, fill, line, place, radial, shadowed

WIDTH, HEIGHT = 1120, 600
SHEET = box(0, 0, WIDTH, HEIGHT)
LAMP = "#ffe2ae"
DENSITY = 1.75


def _halftone(x, y, reach, colour, opacity):
    """Printer's dots that shrink away from a point."""
    pitch = 12
    spots = ((column * pitch + row % 2 * pitch / 2, row * pitch) for row in range(HEIGHT // pitch + 1)
             for column in range(WIDTH // pitch + 1))
    sized = ((u, v, 5 * (1 - ((u - x) ** 2 + (v - y) ** 2) ** 0.5 / reach)) for u, v in spots)
    return fill("".join(oval(u, v, round(radius, 2)) for u, v, radius in sized if radius > 0.4), colour, opacity)


def _vignette():
    return radial(oval(WIDTH / 2, HEIGHT / 2, 780, 470), INK + "00", INK + "00", INK + "50", INK + "f0")


def _beams(*spots):
    cones = (fill(polygon((x - 10, -10), (x + 10, -10), (aim + 150, 560), (aim - 150, 560)),
                  (LAMP + "70", LAMP + "18", LAMP + "00"))
             for x, aim in spots)
    return blur("".join(cones), 5)


def _crowd():
    chance = random.Random(3)
    rows = ""
    for row, (y, size) in enumerate(((250, 7), (280, 9), (316, 11), (360, 14), (412, 17))):
        tone = darker(SLATE, 0.1 + 0.14 * row)
        for seat in range(int(WIDTH / (size * 3)) + 1):
            x, top = seat * size * 3 + chance.uniform(-size, size) * 0.6, y + chance.uniform(-size, size) * 0.5
            rows += (fill(oval(x, top, size * 0.75, size * 0.9), tone)
                     + fill(box(x - size * 1.5, top + size * 0.8, size * 3, size * 6, size), tone))
            if chance.random() < 0.2:
                rows += line(f"M{x + size} {top + size * 1.5}l{size * 0.8} {-size * 1.6}l{-size * 0.2} {-size * 1.8}",
                             tone, size * 0.7)
    flashes = "".join(radial(oval(chance.uniform(0, WIDTH), chance.uniform(190, 380), chance.uniform(5, 18)), WHITE,
                             "#bcd8ff50", "#bcd8ff00")
                      for _ in range(34))
    return blur(rows, 1.6) + flashes


def _ropes():
    return "".join(line(f"M-10 {y}Q560 {y + 22} 1130 {y}", INK, 11)
                   + line(f"M-10 {y}Q560 {y + 22} 1130 {y}", darker(colour, 0.3), 7)
                   + line(f"M-10 {y - 2}Q560 {y + 20} 1130 {y - 2}", lighter(colour, 0.2), 1.6, 0.7)
                   for y, colour in ((290, RED), (345, PAPER), (400, BLUE)))


def _hall():
    return (fill(SHEET, INK) + radial(oval(560, 230, 700, 330), "#44506e", "#1d2233", INK) + _crowd() + _ropes()
            + fill(box(0, 450, WIDTH, 150), (SLATE, CHARCOAL))
            + radial(oval(560, 490, 480, 46), LAMP + "b0", LAMP + "50", LAMP + "00")
            + _beams((180, 470), (420, 540), (700, 580), (940, 650)))


def _backdrop():
    slashes = (fill(slanted(760, 0, 300, HEIGHT), RED, 0.13) + fill(slanted(950, 0, 140, HEIGHT), RED, 0.2)
               + fill(slanted(60, 0, 190, HEIGHT), WHITE, 0.025))
    return (fill(SHEET, CHARCOAL) + fade(blur(_hall(), 5), 0.42) + slashes + _halftone(1060, 600, 520, RED, 0.16)
            + _halftone(60, 0, 420, WHITE, 0.035) + _vignette())


def _title_poster():
    def hanging(x, y, turn, mirror):
        lace = f"M380 -10L{x + turn * 2.2} {y - 108}"
        return line(lace, INK, 7) + line(lace, PAPER, 3.5) + place(gear.glove(ink=1.3), x, y, 250, 180 + turn, mirror)

    wall = (radial(oval(380, 270, 720, 560), lighter(RED, 0.05), darker(RED, 0.55), CHARCOAL, INK)
            + fill(sunburst(380, 280, 900, 22), INK, 0.16))
    width, height = LOGO_SIZE
    return (fill(SHEET, INK) + wall + _halftone(60, 600, 620, INK, 0.4) + _halftone(1120, 0, 460, RED, 0.2)
            + _vignette()
            + shadowed(hanging(300, 268, 10, True) + hanging(442, 306, -9, False), 12, 10)
            + f'<g transform="translate({752 - width / 2} {270 - height / 2})">{logo()}</g>')


def _bout_poster():
    floor, scale, blow = 500, 2.2, (640, 168)
    return (_hall() + radial(oval(560, 250, 520, 330), LAMP + "f0", GOLD + "a0", ORANGE + "50", RED + "20", RED + "00")
            + fill(sunburst(*blow, 900, 28), LAMP, 0.06)
            + radial(oval(550, floor, 300, 18), INK, INK + "90", INK + "00")
            + backlit(figure.rival(figure.STRUCK, 650, floor, scale), LAMP, lighter(BLUE))
            + radial(oval(*blow, 70), WHITE, LAMP + "70", LAMP + "00")
            + fill(spikes(*blow, (62, 9, 36, 9), 6), WHITE)
            + backlit(figure.hero(figure.JAB, 400, floor, scale), lighter(RED, 0.15), LAMP)
            + _halftone(0, 600, 430, RED, 0.35) + _halftone(1120, 600, 430, BLUE, 0.3) + _vignette())


def _window_icon():
    tile = box(3, 3, 94, 94, 20)
    field = (radial(oval(50, 46, 75), lighter(GOLD, 0.4), GOLD, darker(GOLD, 0.4))
             + fill(sunburst(50, 50, 80), WHITE, 0.2))
    return clip(field + shadowed(place(gear.glove(ink=3.2), 50, 51, 84, 24)), tile) + line(tile, INK, 4)


POSTERS = {"Textures/UI/backdrop": _backdrop, "Textures/UI/loading_1": _title_poster,
           "Textures/UI/loading_2": _bout_poster}


def write(wanted):
    (CONTENT / "Textures/UI").mkdir(parents=True, exist_ok=True)
    for path, draw in POSTERS.items():
        if wanted(path):
            poster = render(WIDTH, HEIGHT, draw(), DENSITY, oversampling=1).convert("RGB")
            poster.save(CONTENT / f"{path}.jpg", quality=90, subsampling=0)
    if wanted("Textures/icon"):
        render(100, 100, _window_icon(), density=2.56).save(CONTENT / "Textures/icon.png", optimize=True)
