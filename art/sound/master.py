"""Brings a sound to its loudness, encodes it, and checks the file that the game will load."""

import subprocess

import numpy as np
from scipy import ndimage

from .dsp import RATE, samples
from .loudness import integrated as loudness

CEILING = 0.8  # Leaves room for the encoder's overshoot.
LOUDNESS_TOLERANCE = 0.5  # Loudness units: two sounds meant to be equally loud differ by at most twice that.
# Sounds heard together, whose loudness lies within GROUP_SPREAD; by the start of their names.
GROUPS = {
    "blows": ("fx_punch_hit", "fx_blocked_hit", "fx_knock_down"),
    "interface": ("fx_button", "fx_locked", "fx_coins", "fx_bucks", "fx_purchased", "fx_achivement_pop",
                  "fx_change_clothes", "fx_perfect", "fx_good", "fx_not good", "fx_miss", "fx_btn_fight", "fx_switch",
                  "fx_menu_popout"),
    "announcer": ("fx_number_", "fx_round", "fx_fight", "fx_KO", "fx_timesup", "fx_winner_claim"),
    "crowd": ("fx_spectators", "fx_cheer"),
}
GROUP_SPREAD = 3  # Loudness units.


def _channels(sound):
    return sound.reshape(len(sound), -1)


def _limit(sound):
    """Turns the sound down round each peak that passes the ceiling."""
    reach = samples(0.006)
    gain = CEILING / np.maximum(np.abs(sound).max(axis=1), CEILING)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, 2 * reach, mode="wrap"), reach, mode="wrap")
    return sound * gain[:, None]


def write(file, sound, level):
    """Encodes the sound at `level` LUFS."""
    sound = _channels(sound)
    for _ in range(6):  # Limiting takes some loudness away again.
        sound = _limit(sound * 10 ** ((level - loudness(sound)) / 20))
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}", "--quality=5",
                    "--serial=1",
                    "--output", file, "-"], input=(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(file):
    """The samples of a file, from -1 to 1, a column to each channel."""
    info = subprocess.run(["ogginfo", str(file)], stdout=subprocess.PIPE, text=True, check=True).stdout
    channels = int(info.split("Channels: ")[1].split()[0])
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", str(file)], stdout=subprocess.PIPE,
                         check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels) / 32768


def heard_loudness(file):
    return loudness(decode(file))


def faults(file, level, loops):
    """What is wrong with a written file, in words."""
    sound = decode(file)
    usual_step = np.percentile(np.abs(np.diff(sound, axis=0)), 99)
    checks = (
        (np.abs(sound).max() > 0.99, "it clips"),
        (abs(loudness(sound) - level) > LOUDNESS_TOLERANCE, f"its loudness is {loudness(sound):.1f} LUFS, not {level}"),
        (loops and np.abs(sound[0] - sound[-1]).max() > usual_step, "its loop clicks"),
        (not loops and np.abs(sound[-1]).max() > 0.01, "it ends with a click"),
    )
    return [words for failed, words in checks if failed]
