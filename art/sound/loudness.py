"""Loudness as a listener hears it, in LUFS: the integrated loudness of EBU R 128 (ITU-R BS.1770).

A mono file counts as it plays, on both loudspeakers at once.
"""

import numpy as np
from scipy import signal

from .dsp import RATE, samples

BLOCK, STEP = 0.4, 0.1  # Seconds: gating blocks that overlap by three quarters.
ABSOLUTE_GATE, RELATIVE_GATE = -70, -10


def _k_weighting():
    """The ear's weighting: a shelf that lifts the highs by 4 dB, then a high-pass near 38 Hz."""
    shelf, quality, gain = np.tan(np.pi * 1681.974450955533 / RATE), 0.7071752369554196, 3.999843853973347
    high, lift = 10 ** (gain / 20), 10 ** (gain / 20 * 0.4996667741545416)
    scale = 1 + shelf / quality + shelf ** 2
    pre = ([(high + lift * shelf / quality + shelf ** 2) / scale, 2 * (shelf ** 2 - high) / scale,
            (high - lift * shelf / quality + shelf ** 2) / scale],
           [1, 2 * (shelf ** 2 - 1) / scale, (1 - shelf / quality + shelf ** 2) / scale])
    corner, quality = np.tan(np.pi * 38.13547087602444 / RATE), 0.5003270373238773
    scale = 1 + corner / quality + corner ** 2
    low_cut = ([1, -2, 1], [1, 2 * (corner ** 2 - 1) / scale, (1 - corner / quality + corner ** 2) / scale])
    return pre, low_cut


PRE, LOW_CUT = _k_weighting()


def _as_played(sound):
    sound = sound.reshape(len(sound), -1)
    return np.repeat(sound, 2, axis=1) if sound.shape[1] == 1 else sound


def block_powers(sound):
    """The weighted power of each block, summed over the loudspeakers. A sound shorter than a block is one block."""
    weighted = signal.lfilter(*LOW_CUT, signal.lfilter(*PRE, _as_played(sound), axis=0), axis=0)
    power = (weighted ** 2).sum(axis=1)
    length, step = samples(BLOCK), samples(STEP)
    power = np.pad(power, (0, max(length - len(power), 0)))
    sums = np.concatenate(([0], np.cumsum(power)))
    starts = np.arange(0, len(power) - length + 1, step)
    return (sums[starts + length] - sums[starts]) / length


def _lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated(sound):
    powers = block_powers(sound)
    heard = powers[_lufs(powers) > ABSOLUTE_GATE]
    if not len(heard):
        return -np.inf
    heard = heard[_lufs(heard) > _lufs(heard.mean()) + RELATIVE_GATE]
    return float(_lufs(heard.mean()))


def loudest_moment(sound):
    """The momentary loudness (one block) at its highest."""
    return float(_lufs(block_powers(sound).max()))
