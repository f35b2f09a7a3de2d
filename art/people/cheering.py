"""The spectators' clips: each swings between two arm poses while the body bobs, leans and looks about."""
from dataclasses import dataclass, replace

import numpy as np
from scipy.spatial.transform import Rotation

from common import glb
from common.maths import unit
from people.spectator import BONES

SEAT_HEIGHT = 0.45
_SECONDS = 6
_KEYS = 73

# Where the left upper arm and forearm point.
_LAP = (0.15, -1, 0.3), (-0.45, -0.25, 1)
_HANGING = (0.15, -1, -0.05), (0, -1, 0.35)
_FOLDED = (0.1, -1, 0.5), (-1, 0.2, 0.35)
_CHIN = (-0.1, -0.8, 0.7), (-0.5, 1, 0.05)
_CLAP_OPEN = (0.3, -0.8, 0.5), (0, 0.75, 0.8)
_CLAP_SHUT = (0.1, -0.8, 0.6), (-0.75, 0.7, 0.6)
_FIST_LOW = (0.8, -0.35, 0.5), (-0.1, 1, 0.3)
_FIST_HIGH = (0.5, 0.85, 0.35), (0.1, 1, 0.15)
_GUARD = (0.2, -0.9, 0.5), (-0.25, 1, 0.5)
_JAB = (0.1, -0.05, 1), (-0.15, 0.35, 1)


@dataclass
class Motion:
    left: tuple  # The two poses between which the arm swings.
    right: tuple
    beats: int  # Swings in one loop.
    seated: bool = False
    lean: float = 0  # Degrees forward.
    hop: float = 0  # Metres.


MOTIONS = {
    "watchsit_01": Motion((_LAP, _LAP), (_CHIN, _CHIN), 2, seated=True, lean=12),
    "cheersit_01": Motion((_CLAP_OPEN, _CLAP_SHUT), (_CLAP_OPEN, _CLAP_SHUT), 12, seated=True, lean=4),
    "cheersit_02": Motion((_LAP, _LAP), (_FIST_LOW, _FIST_HIGH), 8, seated=True, hop=0.03),
    "cheersit_03": Motion((_GUARD, _JAB), (_JAB, _GUARD), 6, seated=True, lean=10),
    "watchstand_01": Motion((_FOLDED, _FOLDED), (_FOLDED, _CHIN), 1),
    "cheerstand_01": Motion((_FIST_LOW, _FIST_HIGH), (_FIST_LOW, _FIST_HIGH), 7, hop=0.06),
    "cheerstand_02": Motion((_HANGING, _HANGING), (_GUARD, _FIST_HIGH), 9, lean=5, hop=0.025),
}


def _pointing(direction):
    """The shortest turn from straight down."""
    x, y, z = unit(direction)
    return Rotation.from_quat((-z, 0, x, 1 - y))


def pose(motion, phase):
    """The hips' position and each bone's own rotation, `phase` of the way through the loop."""
    def wave(count, offset=0):
        return np.sin(2 * np.pi * (phase * count + offset))

    def turn(pitch=0, yaw=0, roll=0):
        return Rotation.from_euler("xyz", (pitch, yaw, roll), degrees=True)

    swing = 0.5 + 0.5 * wave(motion.beats, -0.25)
    bend = 88 * motion.seated
    turns = {"hips": turn(yaw=4 * wave(1)), "thighs": turn(-bend), "shins": turn(bend),
             "chest": turn(motion.lean + 3 - 5 * swing, 7 * wave(2, 0.2), 3 * wave(3)),
             "head": turn(-motion.lean - 5 - 4 * swing, 12 * wave(1, 0.4), -3 * wave(3))}
    for side, poses, mirror in (("left", motion.left, 1), ("right", motion.right, -1)):
        upper, lower = (unit(poses[0]) * (1 - swing) + unit(poses[1]) * swing) * (mirror, 1, 1)
        turns[f"arm_{side}"] = _pointing(upper)
        turns[f"forearm_{side}"] = _pointing(turns[f"arm_{side}"].inv().apply(lower))
    height = SEAT_HEIGHT + 0.1 if motion.seated else BONES["hips"][1][1]
    return (0, height + motion.hop * swing, 0), turns


def tracks(motion, nodes):
    phases = np.linspace(0, 1, _KEYS)
    hips, turns = zip(*(pose(motion, phase) for phase in phases))
    return [glb.Track(nodes["hips"], "translation", phases * _SECONDS, np.array(hips))] + [
        glb.Track(node, "rotation", phases * _SECONDS, np.array([turn[bone].as_quat() for turn in turns]))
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
