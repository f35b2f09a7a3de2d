"""Symbols and prizes, each drawn in a 100 by 100 box."""

from .gear import gloss
from .palette import BLUE, GOLD, GREEN, INK, LEATHER, ORANGE, PAPER, RED, SILVER, SLATE, STEEL, darker, lighter
from .shapes import box, oval, polar, polygon, spikes
from .svg import fill, line, place, solid, text


def star(colour=GOLD):
    facets = "".join(polygon((50, 54), polar(50, 54, 46, angle), polar(50, 54, 22, angle + 36))
                     for angle in range(0, 360, 72))
    return solid(colour, spikes(50, 54, (46, 22), 5), depth=0, detail=fill(facets, darker(colour, 0.22)))


def burst(colour=GOLD):
    """The flash of a blow."""
    return solid(colour, spikes(50, 50, (47, 25, 38, 23, 43, 27), 4), depth=0, ink=1.8,
                 detail=fill(spikes(50, 50, (30, 15, 24, 14, 27, 17), 4), lighter(colour, 0.7)))


def bolt(colour=BLUE):
    return solid(colour, polygon((44, 4), (76, 4), (59, 37), (82, 37), (33, 96), (44, 56), (20, 56)), depth=5)


def heart(colour=RED):
    return solid(colour, "M50 90C22 70 7 54 7 35C7 10 40 4 50 28C60 4 93 10 93 35C93 54 78 70 50 90Z", depth=7,
                 detail=gloss("M18 35Q19 23 31 22"))


def shield(colour=BLUE, rim=SILVER):
    outline = "M50 5C62 13 75 16 88 16C90 56 78 82 50 96C22 82 10 56 12 16C25 16 38 13 50 5Z"
    face = solid(colour, outline, depth=0, detail=fill(box(50, 0, 50, 100), darker(colour, 0.22)))
    return solid(rim, outline) + place(face, 50, 49, 74)


def flame():
    outline = ("M52 3C56 22 78 28 76 48C81 45 83 40 83 35C98 62 84 96 50 96"
               "C16 96 4 66 22 38C23 46 26 50 31 52C26 30 42 22 52 3Z")
    core = place(fill(outline, GOLD), 50, 68, 58, mirror=True) + place(fill(outline, PAPER), 50, 82, 28)
    return solid(ORANGE, outline, detail=core)


def wing(colour=PAPER):
    feathers = line("M80 36Q56 46 36 46M68 57Q50 62 34 60", INK, 2.2)
    return solid(colour, "M96 10C94 24 88 32 80 37C82 46 76 54 67 58C66 68 56 74 46 75C40 88 16 92 8 76"
                         "C2 62 12 42 34 33"
                         "C56 25 78 24 96 10Z", depth=5, detail=feathers + line("M32 72C22 78 16 66 26 58", INK, 2.2))


def cross(colour=GREEN):
    return solid(colour, box(35, 10, 30, 80, 5), box(10, 35, 80, 30, 5), ink=4)


def arrow(colour=GOLD):
    """Points up."""
    return solid(colour, polygon((50, 6), (88, 50), (65, 50), (65, 92), (35, 92), (35, 50), (12, 50)), ink=3.5)


def crown(colour=GOLD):
    tips = (oval(x, y, 6) for x, y in ((10, 32), (50, 18), (90, 32)))
    return (solid(colour, polygon((10, 34), (32, 52), (50, 20), (68, 52), (90, 34), (80, 76), (20, 76)), *tips)
            + solid(colour, box(18, 73, 64, 11, 3), depth=2) + solid(RED, spikes(50, 58, (9, 6), 2), depth=1, ink=1.5))


def trophy(metal=GOLD):
    handles = "M28 19H11C9 40 20 49 35 51M72 19H89C91 40 80 49 65 51"
    return (line(handles, INK, 11) + line(handles, metal, 6)
            + solid(metal, "M44 56H56V68Q58 76 66 80H34Q42 76 44 68Z", depth=3)
            + solid(metal, "M25 10H75C76 42 68 60 50 62C32 60 24 42 25 10Z", depth=8,
                    detail=gloss("M33 20Q33 36 38 45", 3) + fill(spikes(51, 33, (13, 5.6), 5), darker(metal, 0.45)))
            + solid(metal, box(21, 6, 58, 7, 3), depth=2)
            + solid(STEEL, box(27, 79, 46, 16, 2), depth=3, detail=fill(box(38, 84, 24, 6), metal)))


def medal(metal=GOLD, ribbon=RED):
    strap = solid(ribbon, polygon((16, 4), (38, 4), (62, 46), (40, 46)), depth=2, detail=line("M27 2L52 48", PAPER, 6))
    return (place(strap, 50, 50, mirror=True) + strap + solid(metal, oval(50, 66, 29))
            + line(oval(50, 66, 22), darker(metal), 1.6) + place(star(lighter(metal)), 50, 65, 38))


def laurel(colour=GOLD):
    """A wreath that is open at the top and leaves the middle free."""
    leaf = solid(colour, "M50 4C76 30 72 70 50 96C28 70 24 30 50 4Z", depth=14, ink=6)
    branch = "".join(place(leaf, *polar(50, 48, 40 + side * 3.5, angle), 16, angle - 90 + side * 32)
                     for angle in range(48, 175, 15) for side in (-1, 1))
    return branch + place(branch, 50, 50, mirror=True)


def stopwatch(colour=RED):
    ticks = "".join("M{} {}L{} {}".format(*polar(50, 57, 24, angle), *polar(50, 57, 28, angle))
                    for angle in range(0, 360, 30))
    dial = fill("M50 57V26A31 31 0 0 1 77 72Z", colour, 0.8) + line(ticks, INK, 1.6) + line("M50 36V57L66 66", INK, 4)
    return (solid(SILVER, box(45, 8, 10, 14), box(38, 4, 24, 8, 3), polygon((72, 28), (80, 19), (87, 26), (78, 34)),
                  depth=2)
            + solid(SILVER, oval(50, 57, 39)) + solid(PAPER, oval(50, 57, 30), depth=-2, ink=2, detail=dial))


def hourglass():
    sand = fill("M30 32H70L50 52ZM50 62L76 86H24Z", GOLD) + line("M50 50V66", GOLD, 2)
    return (solid(lighter(BLUE, 0.65),
                  "M26 14H74C74 38 58 42 55 50C58 58 74 62 74 86H26C26 62 42 58 45 50C42 42 26 38 26 14Z", detail=sand)
            + solid(LEATHER, box(18, 6, 64, 10, 3), box(18, 84, 64, 10, 3), depth=3))


def calendar(day="7"):
    page = fill(box(0, 0, 100, 36), RED) + line("M0 36H100") + text(day, 50, 64, 54, INK, lean=False)
    return (solid(PAPER, box(12, 14, 76, 78, 8), detail=page)
            + solid(SILVER, box(27, 5, 9, 20, 4), box(64, 5, 9, 20, 4), depth=2))


def gift(colour=RED):
    bow = "M50 32C40 4 16 8 22 23C25 31 40 32 50 32C60 32 75 31 78 23C84 8 60 4 50 32Z"
    ribbon = solid(GOLD, box(42, 0, 16, 100), depth=2, ink=1.6)
    return (solid(GOLD, bow, depth=3) + solid(colour, box(16, 46, 68, 47, 3), depth=6, detail=ribbon)
            + solid(colour, box(10, 32, 80, 18, 3), depth=3, detail=ribbon))


def padlock(colour=GOLD):
    shackle = "M31 46V30A19 19 0 0 1 69 30V46"
    return (line(shackle, INK, 16) + line(shackle, SILVER, 10) + solid(colour, box(16, 43, 68, 51, 8), depth=6)
            + fill(oval(50, 63, 8), INK) + fill(polygon((47, 64), (53, 64), (56, 83), (44, 83)), INK))


def door():
    return (solid(LEATHER, box(20, 5, 60, 88, 2), detail=fill(box(27, 12, 46, 82), (PAPER, GOLD)))
            + solid(RED, polygon((27, 12), (54, 21), (54, 97), (27, 92)), depth=3, ink=2)
            + fill(oval(47, 60, 2.8), GOLD))


def tag(words, colour=RED):
    """A short caption on a plate, to hang on a corner of another drawing."""
    return solid(colour, box(6, 24, 88, 52, 12), ink=4.5) + text(words, 50, 50, 50 if len(words) < 4 else 40)


def member_card(colour=GOLD):
    face = fill(box(0, 62, 100, 8), SLATE) + text("GYM VIP", 60, 45, 22, INK) + place(crown(RED), 19, 44, 22)
    return solid(colour, box(4, 22, 92, 57, 7), depth=3, ink=2, detail=face)
