"""Sounds of the ring and the gym: blows, falls, steps, breath and the bell."""

import numpy as np

from .dsp import band, chance, curve, cut, drive, hall, loop, mix, noise, ringing, slap, thump, unit, whoosh

# A brass gong: inharmonic modes, the low ones in close pairs that beat against each other.
BELL_PITCH = 830
BELL_MODES = ((1, 1, 0.75), (1.004, 0.6, 0.9), (0.418, 0.18, 0.6), (1.73, 0.5, 0.5), (2.32, 0.8, 0.55),
              (2.331, 0.5, 0.45), (3.17, 0.35, 0.3), (3.89, 0.6, 0.3), (3.906, 0.35, 0.26), (5.64, 0.4, 0.16),
              (7.55, 0.28, 0.1), (9.6, 0.16, 0.06))
CHAIN_MODES = ((1, 1, 0.03), (1.47, 0.7, 0.025), (2.09, 0.5, 0.015))


def _blow(weight, crack, low=1.0):
    """Leather on a body: a crack, the meat of the glove, and a low thud `weight` times as deep as a jab's, `low`
    times as strong."""
    return drive(mix((0, crack, slap(1400, 7000, 0.011)), (0.007, crack * 0.6, slap(900, 4000, 0.02)),
                     (0, 1.2, slap(220, 1100, 0.032 * weight)),
                     (0.002, low, thump(210, 62 / weight ** 0.5, 0.06 * weight)),
                     (0.004, 0.7 * low, slap(60, 240, 0.06 * weight))), 2.8)


def _rattle(seconds, links):
    dice = chance("chain", links)
    return mix(*((start, 1 - start / seconds, ringing(dice.uniform(2600, 4600), CHAIN_MODES, 0.2))
                 for start in dice.uniform(0, seconds, links)))


# The blows that land, each (weight, crack, skin, low): how deep, how sharp, how much it slaps, and how much of its
# thud lies below what a small loudspeaker plays. The thud is felt; the crack and the slap are what is heard.
BLOWS = {
    "jab": (0.55, 1.8, 0.4, 0.4),
    "hook": (1.1, 2.1, 2.2, 0.3),
    "uppercut": (1.15, 1.4, 0.4, 0.45),
    "body": (2.2, 2.2, 0.5, 0.3),
}
TAKES = 3  # Of each blow: enough that no two hits in a row sound the same.


def _jitter(dice, value, spread=0.08):
    return value * dice.uniform(1 - spread, 1 + spread)


def punch(kind="jab", take=0):
    """A glove that lands: the blow's own crack and weight, with the small differences of each take."""
    dice = chance("punch", kind, take)
    weight, crack, skin, low = (_jitter(dice, value) for value in BLOWS[kind])
    layers = [(0, 1, _blow(weight, crack, low)),
              (0.001, skin, slap(_jitter(dice, 900), _jitter(dice, 3800), _jitter(dice, 0.014)))]
    if kind == "uppercut":  # The jaw snaps shut.
        layers.append((0.012, 0.6, ringing(_jitter(dice, 2300), CHAIN_MODES, 0.1)))
    if kind == "body":  # The air that the blow drives out of him.
        layers.append((0.03, 1.2, slap(_jitter(dice, 320), _jitter(dice, 1100), 0.05, 0.01)))
    return cut(hall(mix(*layers), 0.7, 0.12, take), 0.36 + 0.06 * weight)


def rage_impact(take=0):
    """The rage punch landing: a blow three times a hook's weight, a crack like timber, and a boom in the hall."""
    dice = chance("rage impact", take)
    boom = drive(thump(_jitter(dice, 120), 38, 0.22), 2)
    layers = ((0, 1, _blow(_jitter(dice, 3), 1.6, 0.4)), (0, 4.4, slap(_jitter(dice, 1800), 9000, 0.06, 0.004)),
              (0.004, 0.45, boom), (0.01, 0.35, slap(120, _jitter(dice, 1400), 0.25)),
              (0.03, 0.25, whoosh(0.5, 2400, 900, 300)))
    return cut(hall(drive(mix(*layers), 1.2), 2.2, 0.4, take), 1.5, 0.6)


def blocked(take=0):
    """A glove on a glove or a forearm."""
    dice = chance("blocked", take)
    pat = mix((0, 1, slap(_jitter(dice, 350), _jitter(dice, 1500), _jitter(dice, 0.018))),
              (0, 0.4, thump(_jitter(dice, 260), _jitter(dice, 140), 0.028)),
              (_jitter(dice, 0.012), 1.2, slap(_jitter(dice, 1800), 5000, 0.012)))
    return cut(hall(drive(pat, 1.8), 0.6, 0.12, take), 0.24)


def sandbag():
    return cut(hall(mix((0, 1, _blow(1.3, 0.7)), (0.02, 0.12, slap(2500, 7000, 0.07)), (0.05, 0.06, _rattle(0.3, 9))),
                    0.5, 0.16), 0.5)


def reflex_bag():
    """The glove, then the ball's three rebounds from the board."""
    knock = mix((0, 1, ringing(190, ((1, 1, 0.03), (2.3, 0.6, 0.02), (4.1, 0.4, 0.012)), 0.2)),
                (0, 1.1, slap(600, 3200, 0.009)))
    return cut(hall(mix((0, 1.6, slap(500, 4000, 0.014)), (0.04, 1, knock), (0.135, 0.65, knock), (0.24, 0.4, knock)),
                    0.5, 0.15), 0.42)


def knock_down():
    """Hips, then shoulders, on boards that boom and shake the ropes' fittings; the canvas slaps under his back."""
    boards = ringing(58, ((1, 1, 0.16), (1.6, 0.8, 0.12), (2.7, 0.6, 0.09), (4.4, 0.4, 0.06)), 0.8)
    fall = mix((0, 0.7, _blow(1.6, 1.2, 0.35)), (0.12, 1, _blow(2, 1.6, 0.35)), (0.12, 0.25, boards),
               (0.29, 0.25, _blow(1, 1, 0.35)), (0.12, 1.6, slap(1200, 6000, 0.04, 0.003)),
               (0.14, 0.2, _rattle(0.4, 12)))
    return cut(hall(fall, 1.2, 0.22), 0.85, 0.25)


def step():
    return cut(mix((0, 1, thump(130, 75, 0.03)), (0, 0.8, slap(150, 700, 0.022)),
                   (0.015, 0.22, slap(1500, 5000, 0.035, 0.015))), 0.18)


def _bell(strokes, gap, seconds):
    stroke = mix((0, 1, unit(ringing(BELL_PITCH, BELL_MODES, seconds))), (0, 0.5, slap(2000, 9000, 0.005)))
    return cut(hall(mix(*((index * gap, 1, stroke) for index in range(strokes))), 1.6, 0.25), seconds, 0.8)


def bell_start():
    return _bell(2, 0.24, 2.2)


def bell_end():
    return _bell(3, 0.2, 2.6)


def breath():
    """One lift's breath, in through the nose and out through the teeth, as a loop that never falls silent."""
    def air(seconds, resonances, *swell):
        return unit(sum(noise(seconds, centre * 0.85, centre * 1.15) for centre in resonances)) * curve(seconds, *swell)

    return loop(mix((0, 0.5, air(0.9, (1300, 2600, 4200), 0.1, 0.3, 0.7, 1, 0.4, 0.1)),
                    (0.7, 1, air(1.3, (520, 1100, 2400), 0.1, 1, 0.8, 0.5, 0.35, 0.25, 0.15, 0.1)),
                    (0, 0.12, air(1.8, (700, 1500), 1, 1))), 1.8)


def rage_full():
    """A fire catching over two heartbeats."""
    flicker = np.abs(curve(1.1, *chance("fire").standard_normal(50)))
    fire = unit(band(noise(1.1, 150, 3000) * flicker, 120, 3500)) * curve(1.1, 0, 0.6, 1, 0.5, 0.2, 0)
    beat = drive(thump(110, 50, 0.08), 2.5)
    return cut(hall(mix((0, 0.8, whoosh(0.6, 200, 700, 2600)), (0.1, 0.7, fire), (0.3, 0.9, beat), (0.52, 0.7, beat)),
                    1, 0.2), 1.3, 0.3)


def rage_punch():
    """The rage punch let loose: fire that roars up behind the fist. Its blow has a sound of its own."""
    flicker = np.abs(curve(0.9, *chance("rage fire").standard_normal(40)))
    fire = unit(band(noise(0.9, 120, 2500) * flicker, 100, 3000)) * curve(0.9, 0, 0.7, 1, 0.6, 0.2, 0)
    growl = drive(thump(95, 55, 0.12), 3)
    return cut(hall(mix((0, 1, whoosh(0.55, 250, 800, 3400)), (0.05, 0.8, fire), (0.02, 0.6, growl)), 1.4, 0.3),
               1.2, 0.4)


def clinch():
    """Two bodies meet and scuffle."""
    return cut(hall(mix((0, 0.5, whoosh(0.2, 400, 1100)), (0.13, 1, _blow(1.4, 0.2)), (0.27, 0.5, blocked()),
                        (0.2, 0.3, whoosh(0.45, 2400, 1200, 2000))), 0.8, 0.15), 0.75)


def miss():
    return cut(mix((0, 1, whoosh(0.26, 1800, 900, 350)), (0.1, 0.35, drive(thump(200, 110, 0.06), 4))), 0.4)


def change_clothes():
    return cut(mix((0, 0.8, whoosh(0.2, 900, 3500)), (0.14, 0.7, whoosh(0.22, 3200, 1400)),
                   (0.31, 1, slap(500, 3500, 0.014))), 0.45)
