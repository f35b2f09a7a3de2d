"""Coins and bucks, from one piece to a hoard, each drawn in a 100 by 100 box."""

from .emblems import star
from .gear import gloss
from .palette import GOLD, GREEN, INK, LEATHER, MINT, PAPER, SILVER, STEEL, WHITE, darker, lighter
from .shapes import box, oval, spikes
from .svg import fill, line, place, solid, text


def coin():
    return (solid(GOLD, oval(50, 50, 45), depth=6, ink=3.5, detail=gloss("M14 42Q18 22 38 14", 3))
            + solid(darker(GOLD, 0.1), oval(50, 50, 32), depth=-4, ink=0) + text("K", 49, 53, 60, darker(GOLD, 0.5))
            + text("K", 48, 50, 60, lighter(GOLD, 0.65)))


def _note():
    """Pale, so that it stands out on a green button."""
    printing = (line(box(11, 31, 78, 38, 4), GREEN, 2.6) + fill(oval(22, 50, 4) + oval(78, 50, 4), GREEN)
                + fill(oval(50, 50, 16), darker(GREEN, 0.2)) + fill(spikes(50, 50.5, (12, 5), 5), PAPER))
    return solid(MINT, box(5, 25, 90, 50, 4), depth=3, ink=3.5, detail=printing)


def bucks():
    return place(_note(), 51, 60, 92, -2) + place(_note(), 49, 44, 92, -16)


def _coin_stack(x, floor, count):
    def flat_coin(y):
        edge = line("".join(f"M{x + dx} {y}v14" for dx in range(-10, 11, 5)), darker(GOLD, 0.45), 0.7)
        return (solid(darker(GOLD, 0.15), oval(x, y + 5, 14, 5.5), box(x - 14, y, 28, 5), depth=1.5, ink=1.2,
                      detail=edge)
                + fill(oval(x, y, 14, 5.5), lighter(GOLD, 0.25)) + line(oval(x, y, 9, 3.2), darker(GOLD, 0.2), 1))

    return "".join(flat_coin(floor - 6.5 * level) for level in range(count))


def _bundle(x, y):
    leaves = line("M0 60H100M0 66H100", darker(GREEN, 0.5), 1.5)
    band = solid(PAPER, "M46 26H66L56 54V72H36V54Z", depth=2, ink=1.8)
    return place(solid(darker(GREEN, 0.1), "M4 54H80L96 28V46L80 72H4Z", detail=leaves)
                 + solid(MINT, "M20 28H96L80 54H4Z", depth=2, ink=1.8,
                         detail=line("M23 33H87L77 49H13Z", GREEN, 1.6)) + band, x, y, 54)


def _sack(emblem):
    folds = line("M42 34Q34 42 31 52M58 34Q66 42 68 50", darker(LEATHER, 0.5), 1.4)
    cloth = lighter(LEATHER, 0.25)
    return (solid(cloth, "M41 30L31 11Q41 15 50 8Q59 15 69 11L59 30C78 42 88 62 84 77C80 92 20 92 16 77"
                         "C12 62 22 42 41 30Z",
                  depth=7, ink=1.6, detail=folds)
            + solid(GOLD, box(38, 26, 24, 6, 3), depth=1, ink=1.2) + place(emblem, 50, 61, 36))


def _chest(wood, metal, hoard):
    bands = solid(metal, box(20, 0, 8, 100), box(72, 0, 8, 100), depth=1.5, ink=1)
    return (solid(darker(wood), "M14 52L10 22Q50 4 90 22L86 52Z", ink=1.6, detail=bands) + hoard
            + solid(wood, box(11, 54, 78, 35, 3), ink=1.6, detail=line("M0 67H100M0 78H100", INK, 0.8) + bands)
            + solid(metal, box(9, 51, 82, 7, 2), box(43, 54, 14, 17, 4), depth=1.5, ink=1.3)
            + fill(oval(50, 63, 2.5), INK))


def _sparkles(*points):
    return "".join(fill(spikes(x, y, (7, 1.4), 4), WHITE) for x, y in points)


def _heap(piece, size):
    spots = ((50, 31), (36, 37), (64, 37), (24, 48), (76, 48), (50, 43), (39, 51), (62, 51))
    return "".join(place(piece, x, y, size, (index * 47) % 60 - 30) for index, (x, y) in enumerate(spots))


# Six amounts each, from the least to the most.
COIN_PILES = (
    _coin_stack(40, 68, 3) + place(coin(), 63, 62, 34),
    _coin_stack(56, 62, 5) + _coin_stack(30, 72, 3) + place(coin(), 68, 68, 32),
    _coin_stack(48, 62, 7) + _coin_stack(76, 70, 5) + _coin_stack(23, 73, 4) + place(coin(), 52, 73, 32),
    _sack(coin()) + _coin_stack(80, 83, 2),
    place(_sack(coin()), 66, 42, 72, 8) + place(_sack(coin()), 38, 52, 86) + _coin_stack(80, 83, 4)
    + _sparkles((14, 26)),
    _chest(LEATHER, GOLD, _heap(coin(), 22)) + _coin_stack(83, 86, 2) + _sparkles((28, 28), (72, 22)),
)
BUCK_PILES = (
    place(bucks(), 50, 55, 58),
    _bundle(46, 64) + _bundle(54, 50),
    _bundle(30, 70) + _bundle(71, 70) + _bundle(50, 56) + _bundle(53, 44),
    _sack(bucks()) + _bundle(71, 82),
    _chest(LEATHER, SILVER, _heap(_note(), 26)),
    _chest(STEEL, GOLD, _heap(_note(), 32)) + _bundle(72, 84) + place(star(), 20, 80, 24)
    + _sparkles((22, 20), (80, 16)),
)
