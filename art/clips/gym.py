"""Training: the reflex ball, whose centre is at (0, 1.60, 0.82), and squats under a bar carried by the chest bone."""
from clips.idles import breathing
from clips.motion import keyed
from clips.pose import At, both
from clips.punches import CROSS, JAB
from clips.stances import GUARD, STAND

UNDER_BAR = STAND.but(hips=(0, 0.98, 0), chest=(5, 0, 0), head=(4, 0, 0),
                      **both(fist=(0.47, 1.49, -0.105), elbow=(0.1, -1, 0.1), twist=75,
                             foot=(0.27, 0, 0.11), sole=(0, 22, 0)))
HALF_DOWN = UNDER_BAR.but(hips=(0, 0.80, -0.13), pelvis=(20, 0, 0), chest=(23, 0, 0), head=(4, 0, 0))
DEEP = UNDER_BAR.but(hips=(0, 0.53, -0.22), pelvis=(30, 0, 0), chest=(34, 0, 0), head=(2, 0, 0))


def _flick(strike):
    """The game cuts to it at the tap, so it has no wind-up."""
    strike = strike.but(hips=(0, 0.91, -0.02), l_foot=GUARD["l_foot"])
    return keyed((0, GUARD), (0.1, strike), (0.13, strike), (0.36, GUARD))


def _squat():
    return keyed((0, UNDER_BAR), (0.7, DEEP), (0.8, DEEP), (1.15, HALF_DOWN.but(head=(-10, 0, 0))),
                 (1.45, UNDER_BAR.but(head=(-6, 0, 0))), (1.7, UNDER_BAR))


def _straining():
    """The weight is winning: he sags, trembles and only just straightens."""
    bent = UNDER_BAR.but(hips=(0, 0.94, -0.04), pelvis=(8, 0, 0), chest=(12, 0, 0), head=(18, 0, 0))
    motion = keyed((0, bent), (1.0, HALF_DOWN.but(hips=(0, 0.86, -0.10), head=(26, 0, 0))), (2.4, bent))
    return breathing(motion, 3).waving(1, chest=(0, 2, 3)).waving(14, hips=(0.003, 0.002, 0), chest=(0, 0, 0.4))


FLICKS = {"speedball_left_01": _flick(JAB.but(chest=(11, -38, -2), l_fist=At(0.02, 1.60, 0.74))),
          "speedball_right_01": _flick(CROSS.but(pelvis=(6, -8, 0), chest=(12, 20, 3), r_sole=(30, -24, 0),
                                                 r_fist=At(-0.02, 1.60, 0.74)))}

SQUATS = {"weighttraining_01": _squat(), "weighttraining_02": _straining()}
