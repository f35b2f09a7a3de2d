"""The audience, built from single people: talkers, shouters, clappers and whistlers, each in his seat."""

from dataclasses import dataclass
from functools import cache

import numpy as np
from scipy import signal

from .dsp import (RATE, band, chance, clock, curve, cut, hall, loop, mix, peak, repitch, samples, sine, slap, stereo,
                  struck, unit)
from .speech import say

MURMUR_SECONDS = 20
# What the seats near the ring call out during a round, and what the far ones talk about.
CALLS = ("come on!", "hit him!", "jab!", "go to the body!", "hands up!", "get off the ropes!", "finish him!",
         "move!", "oh, what a shot!", "let's go!", "knock him out!", "that's it!")
TALK = ("did you see that", "he's tired now", "I told you he would", "watch the left hand", "he is still standing",
        "he can take a punch", "look at his feet", "that was close")
VOICES = ("rms", "awb", "slt", "kal16")
MEN, WOMEN = ("rms", "awb", "kal16"), ("slt",)
# What a whole hall says when a man goes down, and when the bell ends a round.
GROANS = ("oh", "whoa", "ooh")
CHEERS = ("yeah", "woo", "hey", "yes")
# The three lowest resonances of "ah", "oh" and "eh".
VOWELS = ((780, 1250, 2600), (560, 920, 2500), (620, 1750, 2600))


@cache
def _said(words, voice, stretch=1.0):
    return say(words, voice, stretch)


def _person(dice, words, stretch=1.0):
    """One member of the audience saying something, with a voice and a pitch of his own."""
    return repitch(_said(words[dice.integers(len(words))], VOICES[dice.integers(len(VOICES))], stretch),
                   dice.uniform(0.85, 1.35))


def _shout(dice, seconds):
    """A wordless yell: a throat's buzz through the resonances of a vowel."""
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


def _clap(dice):
    return slap(dice.uniform(700, 1300), dice.uniform(2000, 4500), 0.008)


def _applause(dice, start, seconds, people):
    """People clapping, each at his own pace, and tiring."""
    claps = []
    for _ in range(people):
        pace, at, end = dice.uniform(0.17, 0.3), start + dice.uniform(0, 0.4), start + seconds * dice.uniform(0.5, 1)
        while at < end:
            claps.append((at, dice.uniform(0.4, 1) * (1 - 0.5 * (at - start) / seconds), _clap(dice)))
            at += pace * dice.uniform(0.9, 1.1)
    return claps


def _reaction(dice, seconds, words, stretch, voices, claps, whistles, clapping_from):
    """Much of the hall at once: `voices` people with `words`, and `claps` people clapping from a moment on."""
    said = [(dice.beta(1.2, 4) * 0.35, dice.uniform(0.3, 1), _person(dice, words, stretch)) for _ in range(voices)]
    yells = [(dice.beta(1.5, 3) * seconds * 0.5, dice.uniform(0.2, 0.6), _shout(dice, dice.uniform(0.8, 2)))
             for _ in range(voices // 3)]
    whistled = [(dice.uniform(0.3, seconds * 0.6), 0.25, _whistle(dice)) for _ in range(whistles)]
    return mix(*said, *yells, *whistled, *_applause(dice, clapping_from, seconds - clapping_from, claps))


def groan(take=0):
    """A man goes down: the hall gasps "oh!", and his opponent's people cheer."""
    def side(seat):
        dice = chance("groan", take, seat)
        gasp = _reaction(dice, 3.2, GROANS, 2.6, 60, 0, 0, 0)
        cheer = _reaction(dice, 2.2, CHEERS, 1.2, 25, 30, 2, 0.3)
        return unit(cut(hall(mix((0, 1, gasp), (1.0, 0.5, cheer)), 1.8, 0.8, seat), 3.4, release=1.2))

    return stereo(side(0), side(1))


def roar(seconds=4, take=0, seat=0):
    """The hall leaps to its feet and settles into applause."""
    dice = chance("roar", take, seat)
    cheer = _reaction(dice, seconds, CHEERS, 1.3, 70, 60, 4, 0.2)
    return unit(cut(hall(cheer, 1.8, 0.9, seat), seconds, release=seconds / 3))


def cheer(take=0):
    return stereo(roar(4, take, 0), roar(4, take, 1))


def _tide(seconds, swing, dice):
    """The hall's loudness rising and falling as the fight draws it in and lets it go: a gain that comes back to
    where it started after `seconds`, and moves about `swing` dB either way."""
    time = clock(seconds) / seconds
    waves = sum(strength * np.sin(2 * np.pi * (cycles * time + dice.random()))
                for cycles, strength in ((2, 1), (3, 0.7), (5, 0.45), (8, 0.3)))
    return 10 ** (swing * waves / np.abs(waves).max() / 20)


def _wash(dice, seconds, people):
    """So many voices that none stands out: a vowel sung by the whole hall, its parts swelling apart."""
    vowel = VOWELS[dice.integers(len(VOWELS))]
    air = dice.standard_normal(samples(seconds))
    return unit(sum(band(air, centre * 0.8, centre * 1.2) * (1 + 0.5 * curve(seconds, *dice.standard_normal(9)))
                    for centre in vowel)) * min(people / 1000, 1)


@dataclass(frozen=True)
class Room:
    """Who fills a venue and how its room sounds. Counts are over the loop."""
    talkers: int  # Far off, talking among themselves.
    callers: int  # Near the ring, calling to the boxers.
    yells: int
    whistles: int
    clapping: int  # Bursts of clapping.
    clappers: int  # How many clap in each: more where the hall is fuller.
    swells: int  # Moments when a part of the hall rises at something in the ring.
    women: float  # The share of the voices that are women's.
    reverberation: float  # Seconds.
    wet: float
    walls: float  # How much of the highs the walls give back: brick much, velvet little.
    thousands: int  # A wash of voices under the rest, as of this many people.
    swing: float  # dB: how far the hall's loudness rises and falls.


ROOMS = {
    # A few dozen men round the ring, close enough to touch it, between brick walls.
    "cellar": Room(40, 36, 16, 3, 4, 5, 4, 0.1, 0.7, 0.45, 1, 0, 6.5),
    # Dock hands on an open quay: no roof to answer, the warehouses' walls a little.
    "harbour": Room(70, 26, 18, 6, 3, 5, 3, 0.15, 0.45, 0.4, 0.8, 0, 5),
    # A gala in the stalls and boxes: a murmur, polite applause, the odd shout, and a long velvet hall.
    "theatre": Room(220, 6, 4, 0, 7, 40, 3, 0.5, 1.9, 0.7, 0.5, 0, 7),
    # A party on a roof under the open sky, whistling and cheering.
    "rooftop": Room(150, 14, 10, 10, 5, 12, 3, 0.5, 0.4, 0.2, 0.8, 0, 5),
    # Thousands, in tiers that go up into the dark.
    "arena": Room(420, 12, 60, 14, 10, 40, 5, 0.4, 2.8, 1.0, 0.8, 8000, 7),
}
EFFORT = 5  # dB: what a raised voice gains round 3 kHz, which carries it across a hall.
CLAP_TOP = 10000  # Hertz: how high the crack of a clap reaches.
CUPPED = 0.35  # How strongly the air between the palms rings, against the crack.
WHISTLE, CLAPPING = 0.15, 1.2  # Gains in the hall's mix.
TALK_TOP = 5000  # Hertz: the far talk's edges, which reach the ring.
HALL_TOP = 10000  # Hertz: the highest that the walls give back.


def _talker(dice, room, words):
    """Somebody of the room: a woman's voice for the room's share of women."""
    voices = WOMEN if dice.random() < room.women else MEN
    return repitch(_said(words[dice.integers(len(words))], voices[dice.integers(len(voices))]),
                   dice.uniform(0.85, 1.25))


def _caller(dice, room):
    """Somebody near the ring calling out, his voice raised."""
    return peak(_talker(dice, room, CALLS), 3000, EFFORT, 0.8)


def _hand_clap(dice):
    """One clap: the crack of the palms, up to 10 kHz, and the air cupped between them ringing."""
    decay, cup = dice.uniform(0.005, 0.011), dice.uniform(800, 2200)
    ring = struck(band(dice.standard_normal(samples(decay * 7)), cup * 0.85, cup * 1.15), decay * 1.3)
    crack = slap(dice.uniform(600, 1000), dice.uniform(CLAP_TOP * 0.7, CLAP_TOP * 1.1), decay)
    return unit(crack + CUPPED * unit(ring))


def _fan_whistle(dice):
    """Two fingers in the mouth: a shrill note that rises, holds and falls, with the breath in it."""
    seconds = dice.uniform(0.4, 1)
    pitch = dice.uniform(2400, 3600) * curve(seconds, 0.75, 1, 1.08, *dice.uniform(0.95, 1.12, 2), 0.8)
    breath = band(dice.standard_normal(len(pitch)), 2000, 6000)
    tone = sine(pitch) + 0.12 * sine(2 * pitch) + 0.1 * unit(breath)
    return tone * curve(seconds, 0, 1, 1, 1, 0.7, 0)


def _hall_applause(dice, start, seconds, people):
    """People clapping, each at his own pace, and tiring."""
    claps = []
    for _ in range(people):
        pace, at, end = dice.uniform(0.17, 0.3), start + dice.uniform(0, 0.4), start + seconds * dice.uniform(0.5, 1)
        loudness = dice.uniform(0.3, 1)
        while at < end:
            claps.append((at, loudness * (1 - 0.5 * (at - start) / seconds), _hand_clap(dice)))
            at += pace * dice.uniform(0.9, 1.1)
    return claps


def murmur(venue="cellar"):
    """A venue's crowd during a round, as a loop: far talk, near calls, bursts of clapping, swells and its tide."""
    room = ROOMS[venue]

    def side(seat):
        dice = chance("murmur", venue, seat)

        def starts(count):
            return (np.arange(count) + dice.random(count)) * MURMUR_SECONDS / count

        far = [(start, dice.uniform(0.2, 0.7), _talker(dice, room, TALK)) for start in starts(room.talkers)]
        near = [(start, dice.uniform(0.5, 1), _caller(dice, room)) for start in starts(room.callers)]
        yells = [(start, dice.uniform(0.2, 0.5), _shout(dice, dice.uniform(0.7, 1.6))) for start in starts(room.yells)]
        whistles = [(start, WHISTLE, _fan_whistle(dice)) for start in starts(room.whistles)]
        claps = [clap for start in starts(room.clapping)
                 for clap in _hall_applause(dice, start, dice.uniform(1.5, 3), room.clappers)]
        swells = [(start, 0.8, _reaction(dice, 1.6, CHEERS, 1, 10, 0, 0, 0)) for start in starts(room.swells)]
        talk = band(mix(*far, (0, 0, clock(MURMUR_SECONDS))), 200, TALK_TOP)
        crowd = mix((0, 1, talk), (0, 1.2, mix(*near, *yells, *whistles, *swells)),
                    (0, CLAPPING, mix(*claps)),
                    (0, 0.5, _wash(dice, MURMUR_SECONDS, room.thousands)))
        bed = loop(hall(crowd, room.reverberation, room.wet, seat, room.walls, HALL_TOP), MURMUR_SECONDS)
        return bed * _tide(MURMUR_SECONDS, room.swing, chance("tide", venue))

    return stereo(side(0), side(1))
