"""The tunes, all in D, in the notation of music.py. Each line of a phrase ends with a blank so that phrases add up."""

from .music import (BASS, BRASS, CRASH, DRUMS, GUITAR, HAT, HIGH_TOM, HORNS, KEYS, KICK, LOW_TOM, OPEN_HAT, RIM,
                    SECOND_GUITAR, SNARE, STRINGS, TIMPANI, TRUMPET, endless, sting)

# Bass note, power chord and triad.
CHORDS = {
    "Dm": ("D2", "D3+A3", "D4+F4+A4"),
    "Bb": ("Bb1", "Bb2+F3", "D4+F4+Bb4"),
    "C": ("C2", "C3+G3", "C4+E4+G4"),
    "F": ("F2", "F2+C3", "C4+F4+A4"),
    "Gm": ("G1", "G2+D3", "D4+G4+Bb4"),
    "A": ("A1", "A2+E3", "C#4+E4+A4"),
}
VERSE = "Dm Dm Bb C Dm Dm Gm A "
CHORUS = "Bb C F Dm Bb C A A "

VERSE_TUNE = ("D4:3 F4:3 A4:6 -:2 G4:1 A4:1  C5:3 A4:3 G4:2 A4:6 -:2  Bb4:3 A4:3 F4:6 D4:2 F4:2  "
              "G4:3 E4:3 C4:2 E4:6 -:2 "
              "D4:3 F4:3 A4:6 -:2 A4:1 C5:1  D5:3 C5:3 A4:2 F4:6 -:2  G4:3 Bb4:3 D5:4 C5:2 Bb4:4  A4:12 -:4 ")
CHORUS_TUNE = ("D5:6 C5:2 D5:4 F5:4  E5:6 D5:2 C5:4 G4:4  A4:3 C5:3 F5:6 E5:4  D5:12 A4:2 C5:2 "
               "D5:6 C5:2 D5:4 F5:4  G5:6 F5:2 E5:4 C5:4  E5:3 E5:3 D5:2 E5:8  C#5:3 C#5:3 D5:2 E5:4 -:4 ")

GROOVE = f"{KICK}:3 {KICK}:1 {SNARE}:2 {KICK}:4 {KICK}:2 {SNARE}:4 "
FILL = (f"{KICK}:3 {KICK}:1 {SNARE}:2 {KICK}:2 " + f"{SNARE}:1 " * 2 + f"{HIGH_TOM}:1 " * 2 + f"{LOW_TOM}:1 " * 2
        + f"{SNARE}:2 ")
HATS = f"{HAT}:2 " * 7 + f"{OPEN_HAT}:2 "


def _comp(chords, rhythm):
    """A bar of `rhythm` for each chord; {0} stands for its bass note, {1} its power chord and {2} its triad."""
    return "".join(rhythm.format(*CHORDS[chord]) for chord in chords.split())


def _rest(bars):
    return f"-:{16 * bars} "


def menu_theme():
    """Eight bars each of riff, verse, chorus and a breather."""
    form = VERSE + VERSE + CHORUS + VERSE
    riff = _comp(VERSE * 2, "{1}:3 {1}:3 {1}:2 -:2 {1}:1 {1}:1 {1}:2 {1}:2 ") + _comp(CHORUS, "{1}:6 {1}:6 {1}:4 ")
    half_time = f"{KICK}:6 {KICK}:2 {SNARE}:6 {KICK}:2 "
    return endless((
        (DRUMS, (GROOVE * 7 + FILL) * 3 + half_time * 7 + FILL),
        (DRUMS, HATS * 32),
        (DRUMS, f"{CRASH}:64 " * 7),
        (BASS, _comp(form, "{0}:3 {0}:3 {0}:2 {0}:2 {0}:1 {0}:1 {0}:2 {0}:2 ")),
        (GUITAR, riff + _comp(VERSE, "{1}:16 ")),
        (SECOND_GUITAR, riff),
        (BRASS, _comp(VERSE, "{2}:2 -:4 {2}:2 -:8 ") + VERSE_TUNE + CHORUS_TUNE),
        (TRUMPET, _rest(16) + CHORUS_TUNE),
        (HORNS, _rest(16) + _comp(CHORUS, "{2}:16 ") + VERSE_TUNE),
        (STRINGS, _rest(8) + _comp(VERSE + CHORUS + VERSE, "{2}:16 ")),
        (TIMPANI, ("D2:112 " + "A2:8 " + "A2:1 " * 8) * 4),
    ), tempo=105, bars=32)


def rest_music():
    """It ends by itself, because nothing stops it after the last round."""
    chords = "Dm Bb Gm A " * 2
    return sting((
        (DRUMS, f"{KICK}:4 {RIM}:3 {KICK}:3 {KICK}:2 {SNARE}:4 " * 8),
        (DRUMS, HATS * 8),
        (BASS, _comp(chords, "{0}:4 -:3 {0}:3 {0}:2 -:2 {0}:2 ")),
        (KEYS, _comp(chords, "{2}:6 {2}:4 -:2 {2}:4 ")),
        (TRUMPET, _rest(2)
         + "-:8 D5:2 C5:2 Bb4:2 G4:2  A4:12 -:4  D4:3 F4:3 A4:8 C5:2  Bb4:3 A4:3 F4:10  G4:3 Bb4:3 D5:10  C#5:16"),
    ), tempo=105, seconds=18)


def victory():
    return sting((
        (TRUMPET, "D4:1 F#4:1 A4:2 D5:4 C5:2 D5:2 E5:2 F#5:14"),
        (BRASS, "-:4 Bb3+D4+F4:4 C4+E4+G4:6 D4+F#4+A4+D5:14"),
        (BASS, "-:4 Bb1:4 C2:6 D2:14"),
        (TIMPANI, "D2:2 D2:2 Bb2:4 C3:2 C3:2 A2:2 D2:8"),
        (DRUMS, f"{SNARE}:1 {SNARE}:1 {SNARE}:2 {KICK}+{CRASH}:4 {KICK}:2 {SNARE}:2 {SNARE}:2 {KICK}+{CRASH}:8"),
    ), tempo=120, seconds=4.2)


def defeat():
    return sting((
        (HORNS, "A4:4 G4:2 F4:2 E4:4 D4:12"),
        (STRINGS, "D3+F3+A3:4 Bb2+G3+D4:4 A2+E3+C#4:4 D2+D3+F3+A3:12"),
        (TIMPANI, "D2:8 A2:4 D2:8"),
    ), tempo=100, seconds=4.2)


def achievement():
    return sting((
        (TRUMPET, "A4:1 D5:1 F#5:1 A5:6"),
        (BRASS, "-:3 D4+F#4+A4:6"),
        (KEYS, "D5:1 F#5:1 A5:1 D6+A6:6"),
    ), tempo=150, seconds=1.5)
