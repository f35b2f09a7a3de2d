"""Her walk on the spot, and the lap of the ring that carries it along."""
import numpy as np

from clips.motion import stepping, still
from clips.pose import both
from clips.rig import Rig, Y
from clips.stances import STAND
from people.girl.figure import HEEL_Z, JOINT, PALM

SPEED = 0.85  # Metres a second.
STRIDE_SECONDS = 1.1
LAP_RADIUS = 1.4
_LAP_KEYS = 48

RIG = Rig(JOINT, fist=PALM, heel_z=HEEL_Z, elbow_fold=Y)


def stride():
    forearm = JOINT["L Hand"] - JOINT["L Forearm"]
    palm = JOINT["L Hand"] + forearm / np.linalg.norm(forearm) * PALM
    # The rig lifts the shoulders of raised arms; hers are modelled raised already.
    pose = STAND.but(hips=(0, 0.972, 0), pelvis=(3, 0, 0), chest=(-2, 0, 0), head=(-3, 0, 0), shrug=-17,
                     **both(fist=tuple(palm), elbow=(1, -0.35, 0), twist=0, foot=(0.055, 0, 0.09), sole=(0, 6, 0)))
    return (stepping(still(pose, STRIDE_SECONDS, RIG), 1, (0, 0, SPEED), lift=0.04, roll=38)
            .waving(1, -0.05, hips=(-0.026, 0, 0), pelvis=(0, 0, 6), chest=(0, 0, 2), head=(0, 0, -1))
            .waving(1, 0.2, pelvis=(0, -9, 0), chest=(0, 4, 0))
            .waving(2, 0.15, hips=(0, 0.011, 0)))


def lap(path):
    """The clip that takes the object at `path` once round the ring's centre, in the game's axes."""
    seconds = 2 * np.pi * LAP_RADIUS / SPEED
    keys = [(round(share * seconds, 3), 2 * np.pi * share) for share in np.linspace(0, 1, _LAP_KEYS + 1)]
    return {"wrap": "Loop", "tracks": [{
        "path": path,
        "position": [[time, [round(LAP_RADIUS * np.sin(angle), 3), 0, round(-LAP_RADIUS * np.cos(angle), 3)]]
                     for time, angle in keys],
        "rotation": [[time, [0, round(90 - np.degrees(angle), 1), 0]] for time, angle in keys]}]}
