"""Measures the sounds of a fight as a player hears them, on headphones and on a laptop's small loudspeakers.

Usage: python3 -m sound.measure [--check]   On the files in content/Sounds/; with --check it fails when a figure
misses its mark.

- The announcer: what a general speech recogniser hears in each line (sound.hearing).
- Each blow's take, and the fall at a knock-down: its share of energy above CRACK_PITCH, and the energy that a
  LAPTOP_PITCH high-pass takes away.
- The kinds of blow: the mean distance of each take to the other takes of each kind, in the spectral features of
  `features`; a take belongs with its own kind when that kind is the nearest.
- The rage punch's blow at its loudest, against the loudest of the other blows (momentary loudness).
- Each venue's crowd: how much its loudness moves (standard deviation over 0.4 s windows), how loud it is, how far
  the swells that the game sets off rise above it, and the jump at its loop's seam; its spectral centre and its
  energy above CRACK_PITCH and PRESENCE_PITCH against the whole, in dB, on headphones and through the high-pass; and
  how often the announcer's lines are understood over it, as the game mixes them (lowering it while he speaks).
- The loudness of each group of sounds that are heard together, of all files and through the high-pass.
"""

import sys
from itertools import groupby

import numpy as np

from common.content import CONTENT

from . import hearing, loudness
from .dsp import RATE, high_pass, samples
from .master import GROUP_SPREAD, GROUPS, decode

SOUNDS = CONTENT / "Sounds"
CRACK_PITCH, LAPTOP_PITCH = 2000, 300  # Hertz.
CRACK_AT_LEAST, LAPTOP_LOSS_AT_MOST = 0.10, 5.0  # A share of the energy; dB.
BREATH_AT_LEAST = 2.5  # Loudness units: the standard deviation of a crowd's loudness.
HEARD_AT_LEAST = hearing.HEARD_AT_LEAST
PRESENCE_PITCH = 4000  # Hertz.
HEARD_OVER_CROWD_AT_LEAST = 26  # Of the announcer's lines at three moments of each venue's crowd.
# dB against the whole: a crowd's energy above CRACK_PITCH and above PRESENCE_PITCH, where its claps, whistles and the
# edges of its voices lie; below these it sounds as if through a wall.
BED_CRACK_AT_LEAST, BED_PRESENCE_AT_LEAST = -12, -20
# The edges of the bands, in hertz, whose share of a blow's energy tells its kind.
BANDS = (40, 100, 200, 400, 800, 1600, 3200, 6400, 16000)
# What the game plays over a round's crowd when the hall reacts.
SWELLS = ("fx_cheer", "fx_winner_claim", "fx_timesup", "fx_bell")


def _mono(sound):
    return sound.mean(axis=1)


def crack(sound):
    """The share of the energy above CRACK_PITCH."""
    power = np.abs(np.fft.rfft(_mono(sound))) ** 2
    pitches = np.fft.rfftfreq(len(sound), 1 / RATE)
    return power[pitches >= CRACK_PITCH].sum() / power.sum()


def spectrum(sound):
    """The spectral centre in hertz, and the energy above CRACK_PITCH and above PRESENCE_PITCH against the whole, in
    dB."""
    power = np.abs(np.fft.rfft(_mono(sound))) ** 2
    pitches = np.fft.rfftfreq(len(sound), 1 / RATE)
    return ((power * pitches).sum() / power.sum(),
            *(10 * np.log10(power[pitches >= pitch].sum() / power.sum()) for pitch in (CRACK_PITCH, PRESENCE_PITCH)))


def laptop_loss(sound):
    """The energy in dB that a small loudspeaker takes away, as a high-pass at LAPTOP_PITCH."""
    return 10 * np.log10((sound ** 2).sum() / (high_pass(sound, LAPTOP_PITCH) ** 2).sum())


def features(sound):
    """What tells a blow by ear: the share of each band in dB, the brightness, and how fast it dies."""
    mono = _mono(sound)
    power = np.abs(np.fft.rfft(mono)) ** 2
    pitches = np.fft.rfftfreq(len(mono), 1 / RATE)
    bands = np.array([power[(pitches >= low) & (pitches < high)].sum() for low, high in zip(BANDS, BANDS[1:])])
    shares = 10 * np.log10(bands / bands.sum() + 1e-9)
    brightness = 10 * np.log2((power * pitches).sum() / power.sum())  # Its centre in tenths of an octave.
    energy = np.cumsum(mono ** 2) / (mono ** 2).sum()
    ringing = 100 * np.searchsorted(energy, 0.9) / RATE  # Centiseconds until nine tenths of its energy.
    return np.concatenate((shares, [brightness, ringing]))


def kind_of(name):
    if name.startswith("fx_blocked_hit"):
        return "blocked"
    if name == "fx_punch_hit":
        return "jab"
    return name.split("_")[3]


def blow_takes():
    """Each take of a blow, by kind: {kind: {name: sound}}."""
    files = [SOUNDS / "fx_punch_hit.ogg", SOUNDS / "fx_blocked_hit.ogg",
             *sorted((SOUNDS / "Takes").glob("fx_punch_hit_*.ogg")), *sorted((SOUNDS / "Takes").glob("fx_blocked*"))]
    named = sorted(((kind_of(file.stem), file.stem, decode(file)) for file in files), key=lambda take: take[0])
    return {kind: {name: sound for _, name, sound in takes} for kind, takes in groupby(named, lambda take: take[0])}


def separation(takes):
    """For each take, its mean distance to the other takes of each kind, with the spread of each feature as its
    unit; and how many takes lie nearest their own kind."""
    names = [(kind, name) for kind in takes for name in takes[kind]]
    table = np.array([features(takes[kind][name]) for kind, name in names])
    table = (table - table.mean(axis=0)) / table.std(axis=0)
    kinds = list(takes)
    rows, nearest_own = {}, 0
    for index, (kind, name) in enumerate(names):
        distances = {}
        for other in kinds:
            others = [row for row, (their_kind, their_name) in enumerate(names) if their_kind == other and row != index]
            distances[other] = np.linalg.norm(table[others] - table[index], axis=1).mean()
        rows[name] = distances
        nearest_own += min(distances, key=distances.get) == kind
    return rows, nearest_own


def breathing(sound):
    """The standard deviation of the loudness over windows of a loudness block, in loudness units."""
    weighted = loudness.block_powers(sound)[::round(loudness.BLOCK / loudness.STEP)]
    return float(np.std(-0.691 + 10 * np.log10(np.maximum(weighted, 1e-20))))


def loud_moments(sound):
    """The momentary loudness that a tenth of the sound passes."""
    return float(np.percentile(-0.691 + 10 * np.log10(np.maximum(loudness.block_powers(sound), 1e-20)), 90))


def seam_jump(sound):
    """The jump from a loop's end to its start, as a share of the steps between samples that only a hundredth pass."""
    return float(np.abs(sound[0] - sound[-1]).max() / np.percentile(np.abs(np.diff(sound, axis=0)), 99))


def _files(starts):
    return [file for file in [*SOUNDS.glob("*.ogg"), *(SOUNDS / "Takes").glob("*.ogg")] if file.stem.startswith(starts)]


def report():
    """Prints every figure; returns the faults."""
    faults = []
    print("== The announcer, to a general recogniser")
    understood, lines = hearing.score({name: SOUNDS / f"{name}.ogg" for name in hearing.LINES})
    print("\n".join(lines))
    print(f"understood: {understood} of {len(hearing.LINES)}")
    if understood < HEARD_AT_LEAST:
        faults.append(f"the announcer: {understood} lines understood")

    print("\n== Blows and the fall: energy above 2 kHz, energy lost to a 300 Hz high-pass")
    takes = blow_takes()
    fall = {"fx_knock_down": decode(SOUNDS / "fx_knock_down.ogg")}
    for named in [*takes.values(), fall]:
        for name, sound in named.items():
            share, loss = crack(sound), laptop_loss(sound)
            print(f"{name:28} {100 * share:5.1f} %  {loss:4.1f} dB")
            if share < CRACK_AT_LEAST or loss > LAPTOP_LOSS_AT_MOST:
                faults.append(f"{name}: {100 * share:.1f} % above 2 kHz, {loss:.1f} dB lost to a small loudspeaker")

    print("\n== Kinds of blow: mean distance of each take to the others of each kind (features' spreads)")
    rows, nearest_own = separation(takes)
    print(f"{'':28}" + "".join(f"{kind:>9}" for kind in takes))
    for name, distances in rows.items():
        mark = "" if min(distances, key=distances.get) == kind_of(name) else "  NOT NEAREST ITS OWN"
        print(f"{name:28}" + "".join(f"{distances[kind]:9.2f}" for kind in takes) + mark)
    print(f"nearest their own kind: {nearest_own} of {len(rows)}")
    if nearest_own < len(rows):
        faults.append(f"the kinds of blow: {len(rows) - nearest_own} takes lie nearer another kind")

    loudest = {kind: max(loudness.loudest_moment(sound) for sound in named.values()) for kind, named in takes.items()}
    others = max(value for kind, value in loudest.items() if kind != "rage")
    print(f"\nthe rage punch's blow at its loudest: {loudest['rage']:.1f} LUFS, the other blows' {others:.1f}")
    if loudest["rage"] <= others:
        faults.append("the rage punch's blow is not the biggest")

    print("\n== Crowds: loudness standard deviation over 0.4 s, loudness, its loud moments (the loudest tenth); how "
          "far the swells that the game sets off (knock-down, bell, end) rise above those at their loudest")
    swells = {file.stem: loudness.loudest_moment(decode(file)) for file in _files(SWELLS)}
    for file in sorted(_files(("fx_spectators",))):
        sound = decode(file)
        moves, level, loud = breathing(sound), loudness.integrated(sound), loud_moments(sound)
        rises = [swell - loud for swell in swells.values()]
        seam = seam_jump(sound)
        print(f"{file.stem:28} {moves:4.1f} LU  {level:6.1f} LUFS  {loud:6.1f} LUFS; swells "
              f"{min(rises):+.1f} to {max(rises):+.1f} LU; seam {seam:.2f} of a usual step")
        if moves < BREATH_AT_LEAST:
            faults.append(f"{file.stem}: its loudness moves {moves:.1f} LU")
        if seam > 1:
            faults.append(f"{file.stem}: its loop clicks")

    depth, attack, _ = hearing.ducking()
    print("\n== Crowds: spectral centre, energy above 2 kHz and above 4 kHz against the whole | the same through a "
          f"300 Hz high-pass; the announcer's lines understood over each at three moments, it lowered {depth} dB "
          f"(in {attack} s) while he speaks")
    lines = {name: SOUNDS / f"{name}.ogg" for name in hearing.LINES}
    for file in sorted(_files(("fx_spectators",))):
        sound = decode(file)
        heard, tries = hearing.score_over_crowd(lines, bed=file)
        print(f"{file.stem:28} " + " | ".join("{:5.0f} Hz {:6.1f} dB {:6.1f} dB".format(*spectrum(version))
                                              for version in (sound, high_pass(sound, LAPTOP_PITCH)))
              + f"; understood {heard} of {tries}")
        _, above_crack, above_presence = spectrum(sound)
        if above_crack < BED_CRACK_AT_LEAST or above_presence < BED_PRESENCE_AT_LEAST:
            faults.append(f"{file.stem}: dull, {above_crack:.1f} dB above 2 kHz, {above_presence:.1f} dB above 4 kHz")
        if heard < HEARD_OVER_CROWD_AT_LEAST:
            faults.append(f"{file.stem}: the announcer is understood over it {heard} times of {tries}")

    print("\n== Loudness of each group, LUFS: as mixed | through a 300 Hz high-pass")
    for group, starts in GROUPS.items():
        sounds = [decode(file) for file in _files(starts)]
        heard = [loudness.integrated(sound) for sound in sounds]
        small = [loudness.integrated(high_pass(sound, LAPTOP_PITCH)) for sound in sounds]
        peaks = max(np.abs(sound).max() for sound in sounds)
        print(f"{group:10} {len(sounds):3}: {min(heard):6.1f} to {max(heard):6.1f} | {min(small):6.1f} to "
              f"{max(small):6.1f}; highest peak {peaks:.2f}")
        if max(heard) - min(heard) > GROUP_SPREAD:
            faults.append(f"{group}: its loudness spreads over {max(heard) - min(heard):.1f} LU")
        if peaks > 0.99:
            faults.append(f"{group}: a sound clips")
    return faults


def main(arguments):
    faults = report()
    if "--check" in arguments:
        sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
