"""Building blocks. A sound is a numpy array of samples at RATE; times are seconds and pitches hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def chance(*key):
    """Random numbers that depend on the key alone, so that a rebuild gives the same sound."""
    return np.random.default_rng(zlib.crc32(repr(key).encode()))


def unit(sound):
    return sound / np.abs(sound).max()


def band(sound, low, high, order=2):
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    return unit(band(chance(seconds, low, high).standard_normal(samples(seconds)), low, high))


def curve(seconds, *values):
    """A line through equally spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def struck(sound, decay, attack=0.001):
    """Shapes a sound like something hit: it rises in `attack` and falls to a third in each `decay`."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.exp(-time / decay)


def sine(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def thump(start, end, decay):
    """A drum-like tone that drops in pitch."""
    return struck(sine(end + (start - end) * np.exp(-clock(decay * 7) / (decay * 0.4))), decay)


def slap(low, high, decay, attack=0.001):
    return struck(noise(decay * 7, low, high), decay, attack)


def ringing(pitch, modes, seconds):
    """A struck body. Each mode is (multiple of the pitch, strength, decay)."""
    return sum(strength * struck(np.sin(2 * np.pi * pitch * ratio * clock(seconds)), decay)
               for ratio, strength, decay in modes)


def whoosh(seconds, *pitches):
    """Air that swells and fades while its colour glides through the pitches."""
    glide = np.log(curve(seconds, *pitches))
    centres = np.geomspace(min(pitches), max(pitches), 8)
    air = sum(noise(seconds, centre * 0.75, centre * 1.3) * np.exp(-((glide - np.log(centre)) / 0.3) ** 2)
              for centre in centres)
    return unit(air * np.hanning(len(air)))


def mix(*layers):
    """Adds layers, each (start time, gain, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start):samples(start) + len(sound)] += gain * sound
    return total


def drive(sound, amount):
    """Saturates, which gives low sounds overtones that a small loudspeaker can play."""
    return np.tanh(unit(sound) * amount) / np.tanh(amount)


def repitch(sound, factor):
    """Plays a sound `factor` times as fast."""
    return signal.resample_poly(sound, 100, round(100 * factor))


def hall(sound, seconds, wet, seat=0, highs=0.5, top=7000):
    """Adds a reverberation that dies in `seconds`, its highs up to `top` twice as fast and `highs` as strong. Each
    `seat` hears different echoes."""
    echoes = chance("hall", seat).standard_normal(samples(seconds))
    response = (struck(band(echoes, 150, 2200), seconds / 6.9, 0.02)
                + struck(band(echoes, 2200, top), seconds / 14, 0.01) * highs)
    return mix((0, 1, sound), (0.018, wet, signal.fftconvolve(sound, response / np.linalg.norm(response))))


def cut(sound, seconds, release=0.08):
    """Makes a sound exactly this long, fading it out over the last `release`."""
    sound = mix((0, 1, sound), (0, 0, clock(seconds)))[:samples(seconds)]
    return sound * np.minimum(np.arange(len(sound))[::-1] / samples(release), 1)


def loop(sound, seconds):
    """Wraps whatever rings on after `seconds` round to the start, so that the sound repeats without a seam."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def stereo(left, right):
    return np.stack((left, right), axis=1)


def _biquad(sound, numerator, denominator):
    return signal.lfilter(numerator, denominator, sound, axis=0)


def peak(sound, pitch, gain, quality=1.0):
    """Lifts (or, with a negative gain in dB, cuts) a band round the pitch; the higher the quality, the narrower."""
    lift, angle = 10 ** (gain / 40), 2 * np.pi * pitch / RATE
    spread = np.sin(angle) / (2 * quality)
    return _biquad(sound, [1 + spread * lift, -2 * np.cos(angle), 1 - spread * lift],
                   [1 + spread / lift, -2 * np.cos(angle), 1 - spread / lift])


def high_pass(sound, pitch, order=2):
    return signal.sosfilt(signal.butter(order, pitch, "highpass", fs=RATE, output="sos"), sound, axis=0)
