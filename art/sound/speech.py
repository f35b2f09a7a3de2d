"""Spoken words: the ring announcer, and raw voices for the crowd."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from .dsp import RATE, band, chance, cut, mix, peak, samples, struck, unit

NUMBERS = "one two three four five six seven eight nine ten eleven twelve".split()

ANNOUNCER = "awb"
PITCH = 75  # Hertz: his voice's usual pitch, which the synthesiser reaches with the mouth's resonances unchanged.
DRAWL = 1.1  # How much slower than the plain voice he speaks.
# In dB: the boxy low middle round 400 Hz that muddies a loudspeaker, taken away; the bite of the consonants round
# 3.2 kHz, which carries over a crowd. His low pitch is chest enough: more would spend loudness that buys no words.
BOX, BITE = 3, 4


def _speak(words, voice, stretch, pitch=None, breath=False):
    """The words at the voice's own rate, without the silence round them; with `breath`, down to the breath that ends
    a last consonant."""
    setting = ["--setf", f"int_f0_target_mean={pitch}"] if pitch else []
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}", *setting, "-t", words,
                        "-o", file.name], check=True)
        rate, pcm = wavfile.read(file.name)
    sound = unit(pcm.astype(float))
    start = np.flatnonzero(np.abs(sound) > 0.015)[0] - round(0.02 * rate)
    end = np.flatnonzero(np.abs(sound) > (0.005 if breath else 0.015))[-1] + round((0.05 if breath else 0.02) * rate)
    return sound[max(start, 0):end], rate


def say(words, voice, stretch=1.0, pitch=None, breath=False):
    """The words without the silence round them."""
    sound, rate = _speak(words, voice, stretch, pitch, breath)
    return unit(signal.resample_poly(sound, RATE, rate))


def _level(sound, seconds):
    return np.sqrt(ndimage.uniform_filter1d(sound ** 2, samples(seconds)) + 1e-12)


def _compress(sound, ratio=3, threshold=0.3):
    """Evens out the syllables, as a loud voice does."""
    level = _level(sound, 0.03)
    level /= level.max()
    return unit(sound * np.where(level > threshold, (level / threshold) ** (1 / ratio - 1), 1))


def _loudspeakers(voice, seconds=1.6, wet=0.3, duck=0.95, delay=0.06):
    """The hall's echo, held back while he speaks so that the words stay clear, blooming in each pause. It comes
    back from the far end of the hall, `delay` seconds after the voice."""
    echoes = chance("hall", 0).standard_normal(samples(seconds))
    response = (struck(band(echoes, 400, 2500), seconds / 6.9, 0.02)
                + struck(band(echoes, 2500, 7000), seconds / 14, 0.01) * 0.5)
    echo = signal.fftconvolve(voice, response / np.linalg.norm(response))
    speaking = _level(np.pad(voice, (0, len(echo) - len(voice))), 0.06)
    speaking = np.minimum(speaking / (0.5 * speaking.max()), 1)
    speaking = ndimage.uniform_filter1d(ndimage.maximum_filter1d(speaking, samples(0.2)), samples(0.06))
    return mix((0, 1, voice), (delay, wet, echo * (1 - duck * speaking)))


def announce(words, stretch=1.0, lift=1.0, tail=0.25):
    """A big, deep voice over the hall's loudspeakers, `lift` times his usual pitch. A queued sound waits for the one
    before, so `tail` is short."""
    voice = say(words, ANNOUNCER, stretch * DRAWL, round(PITCH * lift), breath=True)
    voice = peak(peak(voice, 400, -BOX), 3200, BITE, 0.7)
    voice = _compress(voice)
    heard = np.flatnonzero(np.abs(voice) > 0.02)
    return cut(_loudspeakers(voice), heard[-1] / RATE + tail, release=tail)
