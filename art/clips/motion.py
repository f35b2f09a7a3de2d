"""Motions: the channels of a pose (see pose.py) sampled over time, made from key poses, waves and gaits."""
from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator

from clips.pose import SIDES, At
from clips.rig import BOXER
from common.maths import ramp

FRAME_RATE = 40
STEP_HEIGHT = 0.04
FADE = 0.3  # The game's usual cross-fade, in seconds.


@dataclass
class Motion:
    """Each channel has a row for every time. A fist has two more: `_at`, its place in the model, and `_pin`, how
    far it keeps to that place rather than to the chest."""
    times: np.ndarray
    channels: dict

    @property
    def length(self):
        return self.times[-1]

    def waving(self, cycles, phase=0.0, **amplitudes):
        """Adds a sine to some channels. Whole `cycles` keep a loop closed; `phase` delays it, in cycles."""
        wave = np.sin(2 * np.pi * (cycles * self.times / self.length - phase))[:, None]
        return self.plus(**{name: wave * amplitude for name, amplitude in amplitudes.items()})

    def plus(self, **offsets):
        return Motion(self.times, {**self.channels, **{name: self.channels[name] + offset
                                                       for name, offset in offsets.items()}})

    def mixed(self, other, weights):
        """This motion pulled towards `other`, which has the same length, by a weight for each time."""
        return self.plus(**{name: (other.channels[name] - values) * weights[:, None]
                            for name, values in self.channels.items()})

    def settling(self, pose, seconds):
        """Eases into `pose` over the last `seconds`."""
        return self.mixed(still(pose, self.length), ramp((self.times - self.length) / seconds + 1))

    def despite_fade(self, pose):
        """Overacts the start, so that a blow still snaps while the game fades the clip in over `pose`."""
        rest = still(pose, self.length)
        overacted = rest.mixed(self, 1 / np.clip(self.times / FADE, 0.4, 1))
        kept = {name: values for name, values in self.channels.items() if name.endswith(("foot", "sole", "hips"))}
        return Motion(self.times, {**overacted.channels, **kept})


def _rows(poses, rig):
    """One row a pose, with each fist in both of its frames."""
    rows = {name: np.array([np.atleast_1d(pose[name]) for pose in poses], float) for name in poses[0]}
    for side in SIDES:
        given = rows[f"{side}_fist"]
        pinned = np.array([[isinstance(pose[f"{side}_fist"], At)] for pose in poses])
        rows[f"{side}_pin"] = pinned.astype(float)
        rows[f"{side}_at"] = np.where(pinned, given, rig.to_model(rows, given))
        rows[f"{side}_fist"] = np.where(pinned, rig.to_chest(rows, given), given)
    return rows


def snapping(start, end):
    """A timing for `keyed`'s `warp`: from `start` to `end` a channel gathers speed all the way and stops dead at
    `end`, as a blow does when it lands."""
    def warp(times):
        share = np.clip((times - start) / (end - start), 0, 1)
        return np.where((times > start) & (times < end), start + (end - start) * (1 - np.cos(share * np.pi / 2)),
                        times)
    return warp


def leading(seconds, until):
    """A timing for `keyed`'s `warp`: a channel runs `seconds` ahead of its keys and falls back onto them over the
    last tenth of a second before `until`, as the hips do that lead a blow and then brace for it."""
    def warp(times):
        ahead = ramp(times / 0.1) * ramp((until - times) / 0.1)
        return times + seconds * np.where(times < until, ahead, 0)
    return warp


def keyed(*keys, lag=None, warp=None, lift=(STEP_HEIGHT, 1.2), loop=False, rig=BOXER):
    """A motion through (time, pose) keys that starts and ends at rest and never overshoots a key. A `loop`, whose
    last key repeats the first, is instead as smooth across its seam as anywhere else.

    `lag` delays single channels by some seconds (or hurries them, if negative); `warp` maps the clip's times to
    those at which single channels are read (see `snapping`). A foot that moves is lifted: `lift` is the height in
    metres, and the speed in metres a second at which it is three quarters up.
    """
    key_times, poses = zip(*keys)
    length = key_times[-1]
    times = np.linspace(0, length, round(length * FRAME_RATE) + 1)
    inside = ramp(np.minimum(times, length - times) / 0.15)
    if loop:
        padded = [key_times[-2] - length, *key_times, length + key_times[1]], [poses[-2], *poses, poses[1]]
    else:
        padded = [-1, *key_times, length + 1], [poses[0], *poses, poses[-1]]
    channels = {}
    for name, rows in _rows(padded[1], rig).items():
        curve = PchipInterpolator(padded[0], rows)
        read = (warp or {}).get(name, lambda t: t)(times)
        channels[name] = curve(read - (lag or {}).get(name, 0) * inside)
        if name.endswith("foot"):
            speed = np.linalg.norm(curve(times, 1)[:, [0, 2]], axis=1)
            channels[name][:, 1] += lift[0] * np.tanh(speed / lift[1])
    return Motion(times, channels)


def still(pose, length, rig=BOXER):
    return keyed((0, pose), (length, pose), rig=rig)


def stepping(motion, cycles, velocity, lift, roll=0.0, lead="l", gap=0.5, airborne=0.4):
    """Makes the feet walk on the spot, so that they stay planted while the game carries the figure at `velocity`.

    The `lead` foot leaves the floor at time 0, the other one `gap` of a cycle later; each is `airborne` for that
    share of a cycle. `roll` is how far the heel rises at the push-off, in degrees.
    """
    stride = np.array(velocity, float) * motion.length / cycles * (1 - airborne)
    offsets = {}
    for side in SIDES:
        phase = (cycles * motion.times / motion.length - (0 if side == lead else gap)) % 1
        swing, stance = np.minimum(phase / airborne, 1), np.maximum(phase - airborne, 0) / (1 - airborne)
        along = ramp(swing) - stance - 0.5
        offsets[f"{side}_foot"] = along[:, None] * stride + np.outer(np.sin(np.pi * swing), (0, lift, 0))
        heel = PchipInterpolator([0, 0.1, airborne, airborne + 0.12, 0.78, 1], [0.85, 1, -0.45, 0, 0, 0.85])
        offsets[f"{side}_sole"] = np.outer(heel(phase), (roll, 0, 0))
    return motion.plus(**offsets)
