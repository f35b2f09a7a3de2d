"""Whether a listener understands the announcer: a speech recogniser that knows only what he says.

Usage: python3 -m sound.hearing [FILE...]   Without files, the announcer's files in content/Sounds/.
Prints what it heard in each and the count understood, and fails below HEARD_AT_LEAST.
"""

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
HEARD_AT_LEAST = 16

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
    config.set_string("-dict", str(MODEL / "cmudict-en-us.dict"))
    config.set_string("-logfn", "/dev/null")
    decoder = Decoder(config)
    phrases = " | ".join(sorted(set(LINES.values())))
    decoder.set_jsgf_string("announcer", f"#JSGF V1.0;\ngrammar announcer;\npublic <line> = {phrases};\n")
    decoder.set_search("announcer")
    return decoder


def read(file):
    """The file as the recogniser's samples: mono, at its rate."""
    return signal.resample_poly(decode(file).mean(axis=1) * 32768, HEARING_RATE // 100, RATE // 100)


def heard(decoder, sound):
    """The line that the recogniser takes the sound for; empty when none."""
    quiet = np.zeros(HEARING_RATE // 4)
    pcm = np.clip(np.concatenate((quiet, sound, quiet)), -32768, 32767).astype("<i2").tobytes()
    decoder.start_utt()
    decoder.process_raw(pcm, False, True)
    decoder.end_utt()
    return decoder.hyp().hypstr if decoder.hyp() else ""


def score(files):
    """How many of the files (name: path) the recogniser understands, with a line of words for each."""
    decoder = _decoder()
    understood, report = 0, []
    for name, file in files.items():
        words = heard(decoder, read(file))
        understood += words == LINES[name]
        report.append(f"{'ok ' if words == LINES[name] else 'NOT'} {name}: \"{LINES[name]}\" heard as \"{words}\"")
    return understood, report


def faults(paths=()):
    """Prints what the recogniser heard, and says so when it understood too little."""
    files = {Path(path).stem: path for path in paths} or {name: CONTENT / "Sounds" / f"{name}.ogg" for name in LINES}
    understood, report = score(files)
    print("\n".join(report))
    print(f"the announcer: {understood} of {len(files)} understood")
    return [] if understood >= min(HEARD_AT_LEAST, len(files)) else ["the announcer is not understood"]


def main(paths):
    sys.exit("\n".join(faults(paths)) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
