"""Whether a listener understands the announcer: a general speech recogniser of English, with its full language model
and no list of what he might say, so that it can mishear him as a listener can.

Usage: python3 -m sound.hearing [FILE...]   Without files, the announcer's files in content/Sounds/.
Prints what it heard in each and the count understood, and fails below HEARD_AT_LEAST. It also prints how often he
is understood over the cellar's crowd of a round, as the game mixes them: the crowd lowered while he speaks, as the
sound manager's `Ducking` says; `sound.measure` holds that over each venue's. Each line is heard with PADDING of
silence round it.
"""

import json
import sys
from pathlib import Path

import numpy as np
from scipy import signal

from common.content import CONTENT

from .dsp import RATE
from .master import decode
from .speech import NUMBERS

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
HEARING_RATE = 16000  # The acoustic model's.
HEARD_AT_LEAST = 14
PADDING = 0.3  # Seconds.
CROWD = CONTENT / "Sounds" / "fx_spectators.ogg"  # What he speaks over during a bout.
# Where the game says how far the crowd is lowered while he speaks.
SOUND_MANAGER = CONTENT / "Prefabs" / "_SoundManager.json"

# What each file says.
LINES = {
    **{f"fx_number_{number}": word for number, word in enumerate(NUMBERS, 1)},
    "fx_round": "round",
    "fx_fight": "fight",
    "fx_KO": "knock out",
    "fx_timesup": "times up",
    "fx_winner_claim": "we have a winner",
}


def _decoder():
    from pocketsphinx import Decoder  # Only this check needs it.

    config = Decoder.default_config()
    config.set_string("-hmm", str(MODEL / "en-us"))
    config.set_string("-lm", str(MODEL / "en-us.lm.bin"))
    config.set_string("-dict", str(MODEL / "cmudict-en-us.dict"))
    config.set_string("-logfn", "/dev/null")
    return Decoder(config)


def read(file):
    """The file as the recogniser's samples: mono, at its rate."""
    return signal.resample_poly(decode(file).mean(axis=1) * 32768, HEARING_RATE // 100, RATE // 100)


def heard(decoder, sound):
    """The words that the recogniser takes the sound for; empty when none."""
    quiet = np.zeros(round(HEARING_RATE * PADDING))
    pcm = np.clip(np.concatenate((quiet, sound, quiet)), -32768, 32767).astype("<i2").tobytes()
    decoder.start_utt()
    decoder.process_raw(pcm, False, True)
    decoder.end_utt()
    return decoder.hyp().hypstr if decoder.hyp() else ""


def understood(words, line):
    """Whether the words heard are the line; "time's up" is "times up" to the ear."""
    return words.replace("'", "") == line


def score(files):
    """How many of the files (name: path) the recogniser understands, with a line of words for each."""
    decoder = _decoder()
    count, report = 0, []
    for name, file in files.items():
        words = heard(decoder, read(file))
        count += understood(words, LINES[name])
        report.append(f"{'ok ' if understood(words, LINES[name]) else 'NOT'} {name}: \"{LINES[name]}\" heard as "
                      f"\"{words}\"")
    return count, report


def ducking():
    """How the game lowers the crowd while the announcer speaks: (depth in dB, attack in seconds, names of the
    lines), from the sound manager's `Ducking`."""
    fields = json.loads(SOUND_MANAGER.read_text())["components"]["Ducking"]
    return fields["depth"], fields["attack"], fields["over"]


def ducked(length, depth, attack):
    """The gain on the crowd over a line of `length` samples that starts it falling: `depth` dB lower, reached in
    `attack` seconds, falling evenly in dB. It comes back only after the line, where the recogniser hears silence."""
    time = np.arange(length) / HEARING_RATE
    return 10 ** (-depth * np.minimum(time / attack, 1) / 20)


def score_over_crowd(files, spots=3, bed=CROWD):
    """How often the lines are understood as the game mixes them, over a venue's crowd of a round at a few moments,
    the crowd lowered under each line as the game lowers it."""
    decoder, crowd = _decoder(), read(bed)
    depth, attack, lines = ducking()
    count = 0
    for index, (name, file) in enumerate(files.items()):
        line = read(file)
        gain = ducked(len(line), depth, attack) if name in lines else 1
        for spot in range(spots):
            start = (index + spot * 5) * HEARING_RATE % (len(crowd) - len(line))
            count += understood(heard(decoder, line + gain * crowd[start:start + len(line)]), LINES[name])
    return count, spots * len(files)


def faults(paths=()):
    """Prints what the recogniser heard, and says so when it understood too little."""
    files = {Path(path).stem: path for path in paths} or {name: CONTENT / "Sounds" / f"{name}.ogg" for name in LINES}
    count, report = score(files)
    print("\n".join(report))
    print(f"the announcer: {count} of {len(files)} understood; over the crowd, %d of %d" % score_over_crowd(files))
    return [] if count >= min(HEARD_AT_LEAST, len(files)) else ["the announcer is not understood"]


def main(paths):
    sys.exit("\n".join(faults(paths)) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
