"""The spectators' clips: arms that swing between two poses while the body bobs, leans and looks about.

Every clip name that the game asks for is baked in several takes, which differ in poses, beat and timing, so that
neighbours who start their clips together still move apart. Reactions play once, over the loop beneath them.
"""
from dataclasses import dataclass, replace

import numpy as np
from scipy.spatial.transform import Rotation

from common import glb
from common.maths import ramp, unit
from people.spectator import BONES

SEAT_HEIGHT = 0.45
_SECONDS = 12  # A loop holds two of the beats' bars, so that a loop's seam is hard to see.
_KEYS = 145
_REACTION_SECONDS, _REACTION_KEYS = 3, 46
TAKES_PER_CLIP = 3

# Where the left upper arm and forearm point.
_LAP = (0.15, -1, 0.3), (-0.45, -0.25, 1)
_HANGING = (0.15, -1, -0.05), (0, -1, 0.35)
_HIPS = (0.9, -0.8, -0.2), (-0.9, -0.5, 0.2)
_FOLDED = (0.1, -1, 0.5), (-1, 0.2, 0.35)
_CHIN = (-0.1, -0.8, 0.7), (-0.5, 1, 0.05)
_CLAP_OPEN = (0.3, -0.8, 0.5), (0, 0.75, 0.8)
_CLAP_SHUT = (0.1, -0.8, 0.6), (-0.75, 0.7, 0.6)
_CLAP_HIGH_OPEN = (0.45, 0.9, 0.45), (0.2, 1, 0.2)
_CLAP_HIGH_SHUT = (0.2, 0.9, 0.5), (-0.45, 1, 0.1)
_FIST_LOW = (0.8, -0.35, 0.5), (-0.1, 1, 0.3)
_FIST_HIGH = (0.5, 0.85, 0.35), (0.1, 1, 0.15)
_ARMS_UP = (0.6, 1, 0.1), (0.3, 1, 0)
_POINT = (0.1, 0.2, 1), (0, 0.3, 1)
_GUARD = (0.2, -0.9, 0.5), (-0.25, 1, 0.5)
_JAB = (0.1, -0.05, 1), (-0.15, 0.35, 1)
_FILM = (-0.15, -0.2, 1), (-0.2, 0.9, 0.45)  # A phone held up before the eyes.
_FILM_HIGH = (0.05, 0.55, 0.8), (-0.1, 1, 0.3)


@dataclass
class Motion:
    left: tuple  # The two poses between which the arm swings.
    right: tuple
    beats: int  # Swings in one loop.
    seated: bool = False
    lean: float = 0  # Degrees forward.
    hop: float = 0  # Metres.
    lag: float = 0  # Share of a beat by which the right arm follows the left.
    look: float = 12  # Degrees that the head turns about.
    once: bool = False  # A reaction: from the calm pose up and back, standing up from a seat on the way.
    swells: int = 0  # Times in a loop that a cheer flares up, with more bounce and lean, and dies down again.
    swell_at: float = 0  # Share of the loop at which it is at its loudest.


# The clips the game plays, each with the kinds of behaviour that its takes are drawn from.
CLIPS = {
    "watchsit_01": [Motion((_LAP, _LAP), (_CHIN, _CHIN), 2, seated=True, lean=12),
                    Motion((_LAP, _LAP), (_LAP, _POINT), 3, seated=True, lean=18, look=20),
                    Motion((_FOLDED, _FOLDED), (_FOLDED, _FOLDED), 1, seated=True, lean=2)],
    "cheersit_01": [Motion((_CLAP_OPEN, _CLAP_SHUT), (_CLAP_OPEN, _CLAP_SHUT), 10, seated=True, lean=4, hop=0.02),
                    Motion((_CLAP_OPEN, _CLAP_SHUT), (_CLAP_OPEN, _CLAP_SHUT), 11, seated=True, lean=10, hop=0.02),
                    Motion((_CLAP_HIGH_OPEN, _CLAP_HIGH_SHUT), (_CLAP_HIGH_OPEN, _CLAP_HIGH_SHUT), 10, seated=True)],
    "cheersit_02": [Motion((_LAP, _LAP), (_FIST_LOW, _FIST_HIGH), 8, seated=True, hop=0.04),
                    Motion((_FIST_LOW, _FIST_HIGH), (_FIST_LOW, _FIST_HIGH), 7, seated=True, hop=0.05, lag=0.5),
                    Motion((_LAP, _LAP), (_POINT, _FIST_HIGH), 6, seated=True, lean=8)],
    "cheersit_03": [Motion((_GUARD, _JAB), (_JAB, _GUARD), 6, seated=True, lean=10),
                    Motion((_GUARD, _JAB), (_GUARD, _JAB), 9, seated=True, lean=14, lag=0.5),
                    Motion((_CHIN, _FIST_LOW), (_FIST_LOW, _FIST_HIGH), 5, seated=True, lean=6, hop=0.03)],
    "watchstand_01": [Motion((_FOLDED, _FOLDED), (_FOLDED, _CHIN), 1),
                      Motion((_HIPS, _HIPS), (_HIPS, _HIPS), 2, look=20, lean=-3),
                      Motion((_HANGING, _HANGING), (_CHIN, _FIST_LOW), 3, lean=6, look=18)],
    "cheerstand_01": [Motion((_FIST_LOW, _FIST_HIGH), (_FIST_LOW, _FIST_HIGH), 7, hop=0.1),
                      Motion((_CLAP_HIGH_OPEN, _CLAP_HIGH_SHUT), (_CLAP_HIGH_OPEN, _CLAP_HIGH_SHUT), 9, hop=0.06),
                      Motion((_FIST_LOW, _ARMS_UP), (_FIST_LOW, _ARMS_UP), 5, hop=0.1, lag=0.5)],
    "cheerstand_02": [Motion((_HANGING, _HANGING), (_GUARD, _FIST_HIGH), 8, lean=5, hop=0.05),
                      Motion((_CLAP_OPEN, _CLAP_SHUT), (_CLAP_OPEN, _CLAP_SHUT), 10, lean=3, hop=0.05),
                      Motion((_HIPS, _HIPS), (_POINT, _FIST_HIGH), 6, lean=8, hop=0.04)],
}
# Phone holders play these in place of every clip of their kind.
FILMING = {"filmsit": Motion((_LAP, _LAP), (_FILM, _FILM_HIGH), 1, seated=True, look=4),
           "filmstand": Motion((_HANGING, _FOLDED), (_FILM, _FILM_HIGH), 1, look=4)}
# Reactions to a knock-down and to the bell, by the names the game knows them by.
REACTIONS = {"rise_01": Motion((_LAP, _ARMS_UP), (_LAP, _ARMS_UP), 1, seated=True, once=True),
             "rise_02": Motion((_LAP, _FIST_HIGH), (_LAP, _CLAP_HIGH_SHUT), 1, seated=True, once=True, lean=-6),
             "roar_01": Motion((_HANGING, _ARMS_UP), (_HANGING, _ARMS_UP), 1, hop=0.12, once=True),
             "roar_02": Motion((_HANGING, _FIST_HIGH), (_HANGING, _ARMS_UP), 1, hop=0.08, once=True, lean=-8),
             "roar_03": Motion((_HANGING, _CHIN), (_HANGING, _ARMS_UP), 1, hop=0.05, once=True, lean=10)}


def _varied(motion, random):
    """A take of a motion: its poses nudged, its beat and timing its own."""
    def nudge(poses):
        return tuple(tuple(tuple(np.add(direction, random.normal(0, 0.12, 3)).round(3)) for direction in pose)
                     for pose in poses)

    return replace(motion, left=nudge(motion.left), right=nudge(motion.right),
                   beats=max(1, motion.beats + int(random.integers(-1, 2))), lean=motion.lean + random.uniform(-4, 4),
                   hop=motion.hop * random.uniform(0.7, 1.3), lag=motion.lag + random.uniform(-0.15, 0.15),
                   look=motion.look * random.uniform(0.6, 1.4),
                   swells=motion.swells or int(motion.beats > 2) * int(random.integers(1, 3)), swell_at=random.random())


def takes():
    """Every baked clip, by the name of its take in the model file."""
    random = np.random.default_rng(11)
    baked = {}
    for clip, kinds in CLIPS.items():
        for index in range(TAKES_PER_CLIP):
            baked[f"{clip}_{index}"] = _varied(kinds[index % len(kinds)], random)
    for name, motion in FILMING.items():
        for index in range(2):
            baked[f"{name}_{index}"] = _varied(motion, random)
    return baked | REACTIONS


def _pointing(direction):
    """The shortest turn from straight down."""
    x, y, z = unit(direction)
    return Rotation.from_quat((-z, 0, x, 1 - y))


def _rest(motion):
    """The calm pose that a reaction starts from and returns to."""
    return (_LAP if motion.seated else _HANGING)[0], (_LAP if motion.seated else _HANGING)[1]


def pose(motion, phase):
    """The hips' position and each bone's own rotation, `phase` of the way through the loop."""
    def wave(count, offset=0):
        return np.sin(2 * np.pi * (phase * count + offset))

    def turn(pitch=0, yaw=0, roll=0):
        return Rotation.from_euler("xyz", (pitch, yaw, roll), degrees=True)

    # A reaction rises quickly, holds with the arms pumping and settles back.
    if motion.once:
        effort = ramp(phase, 0, 0.18) * ramp(phase, 1, 0.72)
    else:  # Cheering comes and goes; in its lulls he looks about more.
        effort = 0.6 + 0.8 * (0.5 + 0.5 * np.cos(2 * np.pi * (phase - motion.swell_at) * motion.swells))
    beats = 5 if motion.once else motion.beats * _SECONDS // 6
    swing = 0.5 + 0.5 * wave(beats, -0.25)
    standing = effort if motion.once and motion.seated else 0
    bend = 88 * motion.seated * (1 - standing)
    turns = {"hips": turn(yaw=4 * wave(1)), "thighs": turn(-bend), "shins": turn(bend),
             "chest": turn(motion.lean * effort + 3 - 7 * swing, 10 * wave(2, 0.2), 5 * wave(3)),
             "head": turn(-motion.lean * effort - 5 - 4 * swing - 12 * effort * motion.once,
                         motion.look * (2 - min(effort, 1)) * wave(2 if motion.once else 3, 0.4),
                         -3 * wave(3))}
    for side, poses, mirror, lag in (("left", motion.left, 1, 0), ("right", motion.right, -1, motion.lag)):
        own = 0.5 + 0.5 * wave(beats, -0.25 - lag)
        if motion.once:
            calm = _rest(motion)
            upper, lower = (unit(c) * (1 - effort) + unit(h) * effort for c, h in zip(calm, poses[1]))
            upper, lower = upper * (mirror, 1, 1), lower * (mirror, 1, 1)
            if own < 0.5:  # Pumps the fists a little while up.
                lower = lower + np.array((0, -0.3, 0.2)) * effort * (0.5 - own)
        else:
            upper, lower = (unit(poses[0]) * (1 - own) + unit(poses[1]) * own) * (mirror, 1, 1)
        turns[f"arm_{side}"] = _pointing(upper)
        turns[f"forearm_{side}"] = _pointing(turns[f"arm_{side}"].inv().apply(lower))
    seat = SEAT_HEIGHT + 0.1
    height = seat + (BONES["hips"][1][1] - seat) * standing if motion.seated else BONES["hips"][1][1]
    shift = 0 if motion.seated else 0.025 * wave(1, 0.1)  # His weight, from one foot to the other.
    return (shift, height + motion.hop * swing * effort, 0), turns


def tracks(motion, nodes):
    seconds, keys = (_REACTION_SECONDS, _REACTION_KEYS) if motion.once else (_SECONDS, _KEYS)
    phases = np.linspace(0, 1, keys)
    hips, turns = zip(*(pose(motion, phase) for phase in phases))
    return [glb.Track(nodes["hips"], "translation", phases * seconds, np.array(hips))] + [
        glb.Track(node, "rotation", phases * seconds, np.array([turn[bone].as_quat() for turn in turns]))
        for bone, node in nodes.items()]


def posed(mesh, motion, phase):
    """A copy of a spectator's mesh, frozen in one moment of a clip."""
    hips, turns = pose(motion, phase)
    world, moved = {}, []
    for bone, (parent, joint) in BONES.items():
        if parent:
            rotation, origin = world[parent]
            world[bone] = rotation * turns[bone], origin + rotation.apply(np.subtract(joint, BONES[parent][1]))
        else:
            world[bone] = turns[bone], np.array(hips)
        moved.append(world[bone][0].apply(mesh.positions - joint) + world[bone][1])
    by_joint = np.array(moved)[mesh.joints, np.arange(len(mesh.positions))[:, None]]
    return replace(mesh, positions=(by_joint * mesh.weights[..., None]).sum(1), joints=None, weights=None)
