"""The music, written as text and played by a General MIDI sound font.

A phrase is a row of "NOTES:LENGTH", the length in sixteenths.
NOTES is "D4", a chord "D3+A3", a drum's number, or "-" for a rest.
"""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
from scipy.io import wavfile

from .dsp import RATE, chance, cut, loop, stereo

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 120  # To a sixteenth.
BAR = 16


class Player(NamedTuple):
    channel: int
    program: int
    volume: int
    pan: int = 64
    reverb: int = 45


BRASS = Player(0, 61, 108, 56, 70)
TRUMPET = Player(1, 56, 96, 74, 80)
GUITAR = Player(2, 30, 74, 18)
SECOND_GUITAR = Player(3, 29, 70, 110)
BASS = Player(4, 34, 104, reverb=0)
STRINGS = Player(5, 48, 78, 80, 80)
TIMPANI = Player(6, 47, 104, 50, 70)
KEYS = Player(7, 4, 96, 48, 70)
HORNS = Player(8, 60, 100, 44, 80)
DRUMS = Player(9, 16, 112, reverb=30)

KICK, SNARE, RIM, HAT, OPEN_HAT, CRASH, HIGH_TOM, LOW_TOM = 36, 38, 37, 42, 46, 49, 48, 43
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _pitch(name):
    if name.isdigit():
        return int(name)
    return SEMITONES[name[0]] + ("#" in name) - ("b" in name) + 12 * (int(name[-1]) + 1)


def _track(player, phrase):
    dice, now, events = chance(phrase), 0, []
    for word in phrase.split():
        notes, length = word.split(":")
        for note in notes.split("+") if notes != "-" else ():
            force = int((104 if now % 4 == 0 else 90) + dice.integers(-6, 7))
            events += [(now * TICKS, _pitch(note), force), ((now + int(length)) * TICKS - TICKS // 5, _pitch(note), 0)]
        now += int(length)
    track = mido.MidiTrack([mido.Message("program_change", channel=player.channel, program=player.program)])
    for control, value in ((7, player.volume), (10, player.pan), (91, player.reverb)):
        track.append(mido.Message("control_change", channel=player.channel, control=control, value=value))
    last = 0
    for tick, note, force in sorted(events):
        track.append(mido.Message("note_on", channel=player.channel, note=note, velocity=force, time=tick - last))
        last = tick
    track.append(mido.MetaMessage("end_of_track", time=2 * BAR * TICKS))
    return track


def _play(parts, tempo):
    """The left and right channel of (player, phrase) parts, with their reverberation's tail."""
    song = mido.MidiFile(ticks_per_beat=4 * TICKS)
    song.tracks = [mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo))]),
                   *(_track(*part) for part in parts)]
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "song.mid"), Path(folder, "song.wav")
        song.save(midi)
        subprocess.run(["fluidsynth", "-niq", "-g", "0.3", "-r", str(RATE), "-F", wave, SOUND_FONT, midi], check=True)
        return wavfile.read(wave)[1].T / 32768


def sting(parts, tempo, seconds):
    """Music that plays once and has faded out after `seconds`."""
    return stereo(*(cut(side, seconds, seconds / 4) for side in _play(parts, tempo)))


def endless(parts, tempo, bars):
    return stereo(*(loop(side, bars * 4 * 60 / tempo) for side in _play(parts, tempo)))
