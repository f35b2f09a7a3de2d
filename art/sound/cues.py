"""Short sounds of the menus and the gym's verdicts. Tuned ones are in the theme's key of D."""

from .dsp import chance, cut, drive, hall, mix, ringing, slap, thump, whoosh
from .foley import punch
from .music import BRASS, CRASH, DRUMS, sting

CHIME_MODES = ((1, 1, 0.2), (2, 0.35, 0.12), (3.01, 0.18, 0.07), (4.2, 0.1, 0.04))
COIN_MODES = ((1, 1, 0.09), (1.58, 0.7, 0.07), (2.31, 0.6, 0.05), (3.3, 0.3, 0.03))


def chimes(notes, gap, seconds):
    """MIDI notes, one after another."""
    bars = ((index * gap, 1, ringing(440 * 2 ** ((note - 69) / 12), CHIME_MODES, 1.2))
            for index, note in enumerate(notes))
    return cut(hall(mix(*bars), 0.9, 0.25), seconds, seconds / 3)


def button():
    return cut(mix((0, 1, thump(620, 300, 0.016)), (0, 0.6, slap(1500, 5000, 0.005)), (0, 0.5, thump(170, 110, 0.02))),
               0.11, 0.03)


def fight_button():
    stab = sting(((BRASS, "D3+A3+D4+A4:3"), (DRUMS, f"{CRASH}:3")), 120, 1.1).mean(axis=1)
    return mix((0, 1, punch()), (0.01, 0.9, drive(stab, 1)))


def locked():
    clunk = mix((0, 1, ringing(310, ((1, 1, 0.04), (2.7, 0.6, 0.03), (5.2, 0.5, 0.02)), 0.3)),
                (0, 0.9, slap(1200, 5000, 0.007)))
    return cut(mix((0, 0.7, clunk), (0.1, 1, clunk), (0.1, 0.8, thump(140, 90, 0.04))), 0.36)


def coins():
    dice = chance("coins")
    clinks = ((index * 0.05 + dice.uniform(0, 0.03), 1 - index * 0.07,
               ringing(dice.uniform(2500, 3900), COIN_MODES, 0.5)) for index in range(9))
    return cut(hall(mix(*clinks), 0.5, 0.15), 0.8, 0.2)


def bucks():
    """Notes are riffled."""
    leaves = ((index * 0.038, 0.9 + index * 0.1, slap(1500 + index * 120, 7000, 0.012, 0.004)) for index in range(8))
    return mix(*leaves, (0.28, 0.35, chimes((86, 93), 0.07, 0.55)))


def purchase():
    """A till: the key, the drawer, its bell."""
    return mix((0, 1.2, locked()), (0.03, 0.5, whoosh(0.16, 1500, 4000)), (0.16, 1, chimes((93, 98), 0.05, 0.8)),
               (0.22, 0.3, coins()))


def new_skill():
    return mix((0, 0.8, whoosh(0.35, 500, 4000)), (0.1, 1, chimes((74, 81, 86, 90, 93), 0.06, 1)))
