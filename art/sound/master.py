"""Brings a sound to its loudness, encodes it, and checks the file that the game will load."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from .dsp import RATE, samples

CEILING = 0.8  # Leaves room for the encoder's overshoot.
LOUDNESS_TOLERANCE = 1.5  # Decibels.
WINDOW = 0.2  # Seconds: about what the ear sums up.


def _channels(sound):
    return sound.reshape(len(sound), -1)


def loudness(sound):
    """Decibels below full scale of the loudest moment, without the bass that small loudspeakers drop."""
    heard = signal.sosfilt(signal.butter(1, 150, "highpass", fs=RATE, output="sos"), _channels(sound), axis=0)
    return 10 * np.log10(ndimage.uniform_filter1d((heard ** 2).mean(axis=1), samples(WINDOW), mode="constant").max())


def _limit(sound):
    """Turns the sound down round each peak that passes the ceiling."""
    reach = samples(0.006)
    gain = CEILING / np.maximum(np.abs(sound).max(axis=1), CEILING)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, 2 * reach, mode="wrap"), reach, mode="wrap")
    return sound * gain[:, None]


def write(file, sound, level):
    sound = _channels(sound)
    for _ in range(4):  # Limiting takes some loudness away again.
        sound = _limit(sound * 10 ** ((level - loudness(sound)) / 20))
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}", "--quality=5",
                    "--serial=1",
                    "--output", file, "-"], input=(sound * 32767).astype("<i2").tobytes(), check=True)


def faults(file, channels, level, loops):
    """What is wrong with a written file, in words."""
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", file], stdout=subprocess.PIPE,
                         check=True).stdout
    sound = np.frombuffer(pcm, "<i2").reshape(-1, channels) / 32768
    usual_step = np.percentile(np.abs(np.diff(sound, axis=0)), 99)
    checks = (
        (np.abs(sound).max() > 0.99, "it clips"),
        (abs(loudness(sound) - level) > LOUDNESS_TOLERANCE, f"its loudness is {loudness(sound):.1f} dB, not {level}"),
        (loops and np.abs(sound[0] - sound[-1]).max() > usual_step, "its loop clicks"),
        (not loops and np.abs(sound[-1]).max() > 0.01, "it ends with a click"),
    )
    return [words for failed, words in checks if failed]
