"""Spoken words: the ring announcer, and raw voices for the crowd."""

import subprocess
import tempfile

import numpy as np
from scipy import signal
from scipy.io import wavfile

from .dsp import RATE, band, cut, drive, hall, mix, repitch, samples, unit

NUMBERS = "one two three four five six seven eight nine ten eleven twelve".split()


def say(words, voice, stretch=1.0):
    """The words without the silence round them."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}", "-t", words, "-o",
                        file.name], check=True)
        rate, pcm = wavfile.read(file.name)
    sound = unit(signal.resample_poly(pcm.astype(float), RATE, rate))
    heard = np.flatnonzero(np.abs(sound) > 0.015)
    return sound[max(heard[0] - samples(0.02), 0):heard[-1] + samples(0.02)]


def announce(words, stretch=1.0, tail=0.25):
    """A deep voice over the hall's loudspeakers. A queued sound waits for the one before, so `tail` is short."""
    voice = repitch(say(words, "rms", stretch), 0.88)
    voice = drive(band(voice, 80, 7500) + 1.4 * band(voice, 1800, 5500), 2.4)
    echoing = mix((0, 1, voice), (0.11, 0.16, band(voice, 300, 3000)))
    return cut(hall(echoing, 1.5, 0.3), len(voice) / RATE + tail, release=tail)
