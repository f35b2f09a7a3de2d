"""The audience, built from single people: talkers, shouters, clappers and whistlers."""

import numpy as np
from scipy import signal

from .dsp import RATE, band, chance, curve, cut, hall, loop, mix, noise, repitch, sine, slap, stereo, unit
from .speech import say

MURMUR_SECONDS = 14
CALLS = ("come on, keep your hands up", "go to the body", "hit him again", "that's it, that's the way",
         "get off the ropes",
         "oh, what a shot", "move your feet, use the jab", "let's go, let's go")
VOICES = ("rms", "awb", "slt", "kal16")
# The three lowest resonances of "ah", "oh" and "eh".
VOWELS = ((780, 1250, 2600), (560, 920, 2500), (620, 1750, 2600))


def _shout(dice, seconds):
    wobble = 1 + 0.03 * curve(seconds, *dice.standard_normal(14))
    pitch = dice.uniform(150, 400) * curve(seconds, 0.8, 1.05, 1.08, 1.03, 0.96, 0.78) * wobble
    throat = signal.sawtooth(2 * np.pi * np.cumsum(pitch) / RATE) + 0.5 * dice.standard_normal(len(pitch))
    size = dice.uniform(0.9, 1.2)
    vowel = sum(band(throat, centre * size * 0.88, centre * size * 1.12)
                for centre in VOWELS[dice.integers(len(VOWELS))])
    return unit(vowel) * curve(seconds, 0, 1, 1, 0.9, 0.8, 0.6, 0.3, 0)


def _whistle(dice):
    seconds = dice.uniform(0.5, 0.9)
    return sine(dice.uniform(1900, 2600) * curve(seconds, 0.7, 1, 1.12, 1.1, 1.14, 0.8)) * curve(seconds, 0, 1, 1, 1,
                                                                                                 0.7, 0)


def _people(dice, starts, shouts, claps, whistles):
    """Layers for `mix`; `starts(count)` says when so many people join in."""
    return ([(start, dice.uniform(0.3, 1), _shout(dice, dice.uniform(0.9, 2.4))) for start in starts(shouts)]
            + [(start * 1.8, dice.uniform(0.2, 1.3), slap(dice.uniform(700, 1300), dice.uniform(2000, 4500), 0.008))
               for start in starts(claps)]
            + [(start, 0.3, _whistle(dice)) for start in starts(whistles)])


def roar(seconds, seat=0):
    """The hall leaps to its feet and settles into applause."""
    dice = chance("roar", seat)
    people = _people(dice, lambda count: dice.beta(0.8, 2.2, count) * seconds * 0.6, shouts=90, claps=500, whistles=3)
    wash = noise(seconds, 300, 2200) * curve(seconds, 0, 1, 1, 0.8, 0.6, 0.4, 0.25, 0.1, 0)
    return unit(cut(hall(mix((0, 3, wash), *people), 1.8, 0.9, seat), seconds, release=seconds / 3))


def cheer():
    return stereo(roar(4, 0), roar(4, 1))


def murmur():
    """The hall during a round, as a loop."""
    phrases = [say(call, voice) for call in CALLS for voice in VOICES]

    def side(seat):
        dice = chance("murmur", seat)

        def starts(count):
            return (np.arange(count) + dice.random(count)) * MURMUR_SECONDS / count

        talkers = [(start, dice.uniform(0.3, 1),
                    repitch(phrases[dice.integers(len(phrases))], dice.uniform(0.95, 1.45))) for start in starts(320)]
        voices = band(mix(*talkers, *_people(dice, starts, shouts=44, claps=200, whistles=2)), 260, 4200)
        return loop(hall(voices, 2.2, 1.6, seat), MURMUR_SECONDS)

    return stereo(side(0), side(1))
