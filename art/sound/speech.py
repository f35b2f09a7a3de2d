"""Spoken words: the ring announcer, and raw voices for the crowd."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile
from scipy.linalg import solve_toeplitz

from .dsp import RATE, band, chance, cut, mix, samples, struck, unit

NUMBERS = "one two three four five six seven eight nine ten eleven twelve".split()

ANNOUNCER = "rms"
DEEPER = 0.8  # His pitch, as a share of the plain voice's.
DRAWL = 1.15  # How much slower than the plain voice he speaks, before the deepening slows him again.
VOCAL_TRACT = 30  # The detail of the mouth's filter that the deepening keeps, as the order of a linear prediction.
FRAME_RATE = 200  # A second.


def _speak(words, voice, stretch):
    """The words at the voice's own rate, without the silence round them."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}", "-t", words, "-o",
                        file.name], check=True)
        rate, pcm = wavfile.read(file.name)
    sound = unit(pcm.astype(float))
    heard = np.flatnonzero(np.abs(sound) > 0.015)
    margin = round(0.02 * rate)
    return sound[max(heard[0] - margin, 0):heard[-1] + margin], rate


def say(words, voice, stretch=1.0):
    """The words without the silence round them."""
    sound, rate = _speak(words, voice, stretch)
    return unit(signal.resample_poly(sound, RATE, rate))


def _prediction(frame):
    """The filter of the vocal tract that shaped a frame."""
    correlation = np.correlate(frame, frame, "full")[len(frame) - 1:len(frame) + VOCAL_TRACT]
    correlation[0] = correlation[0] * 1.0001 + 1e-9
    return np.concatenate(([1], -solve_toeplitz(correlation[:VOCAL_TRACT], correlation[1:])))


def deepen(sound, rate, factor):
    """Lowers a voice's pitch by `factor` and slows it as much, while its vowels keep their resonances.

    The voice is split into the buzz of the throat and the filter of the mouth; the buzz is played slower and the
    filter of each moment laid over it again.
    """
    hop = rate // FRAME_RATE
    size, ring = 4 * hop, 16 * hop
    window = np.hanning(size + 1)[:-1]
    padded = np.pad(sound, (0, size))
    filters = [_prediction(padded[start:start + size] * window) for start in range(0, len(sound), hop)]
    throat = np.zeros(len(padded))
    for index, tract in enumerate(filters):  # Windows that overlap by three quarters add up to two.
        start = index * hop
        throat[start:start + size] += signal.lfilter(tract, [1], padded[start:start + size] * window) / 2
    slow = np.pad(signal.resample_poly(throat, round(100 / factor), 100), (0, size))
    voice = np.zeros(len(slow) + ring)
    for start in range(0, len(slow) - size, hop):
        tract = filters[min(round(start * factor / hop), len(filters) - 1)]
        voice[start:start + size + ring] += signal.lfilter([1], tract, np.pad(slow[start:start + size] * window,
                                                                               (0, ring))) / 2
    return voice


def _level(sound, seconds):
    return np.sqrt(ndimage.uniform_filter1d(sound ** 2, samples(seconds)) + 1e-12)


def _compress(sound, ratio=3, threshold=0.3):
    """Evens out the syllables, as a loud voice does."""
    level = _level(sound, 0.03)
    level /= level.max()
    return unit(sound * np.where(level > threshold, (level / threshold) ** (1 / ratio - 1), 1))


def _loudspeakers(voice, seconds=1.6, wet=0.4, duck=0.95):
    """The hall's echo, held back while he speaks so that the words stay clear, blooming in each pause."""
    echoes = chance("hall", 0).standard_normal(samples(seconds))
    response = (struck(band(echoes, 400, 2500), seconds / 6.9, 0.02)
                + struck(band(echoes, 2500, 7000), seconds / 14, 0.01) * 0.5)
    echo = signal.fftconvolve(voice, response / np.linalg.norm(response))
    speaking = _level(np.pad(voice, (0, len(echo) - len(voice))), 0.06)
    speaking = np.minimum(speaking / (0.5 * speaking.max()), 1)
    speaking = ndimage.uniform_filter1d(ndimage.maximum_filter1d(speaking, samples(0.2)), samples(0.06))
    return mix((0, 1, voice), (0.05, wet, echo * (1 - duck * speaking)))


def announce(words, stretch=1.0, tail=0.25):
    """A big, deep voice over the hall's loudspeakers. A queued sound waits for the one before, so `tail` is short."""
    plain, rate = _speak(words, ANNOUNCER, stretch * DRAWL)
    voice = unit(signal.resample_poly(deepen(plain, rate, DEEPER), RATE, rate))
    # A bite that carries over the crowd. More chest would spend the loudness where it buys no words.
    voice = _compress(voice + 0.8 * band(voice, 2000, 4500))
    heard = np.flatnonzero(np.abs(voice) > 0.02)
    return cut(_loudspeakers(voice), heard[-1] / RATE + tail, release=tail)
