"""The clinch. The two stand face to face 0.452 m apart, each with his head over the other's right shoulder."""
from clips.idles import dizzy
from clips.motion import keyed, still
from clips.pose import At, both
from clips.reactions import FLUNG
from clips.stances import GROGGY, GUARD

PUSH_LENGTH = 1.0  # The game moves the boxers apart for as long as the clip lasts, and frees them after a second.

LEANING = GUARD.but(hips=(0.01, 0.90, -0.12), pelvis=(12, -8, 0), chest=(25, 4, 9), head=(20, 14, 16), shrug=6,
                    l_foot=(0.21, 0, 0.12), l_sole=(0, 4, 0), r_foot=(-0.20, 0, -0.36), r_sole=(26, -20, 0))
# The holder's arms go over and round the other's, which are trapped at his waist.
HOLDING = LEANING.but(l_fist=At(0.10, 1.33, 0.66), r_fist=At(-0.29, 1.24, 0.61), **both(elbow=(1, 0.1, 0), twist=10))
HELD = LEANING.but(hips=(0.01, 0.87, -0.12), l_fist=At(0.21, 1.02, 0.56), r_fist=At(-0.27, 1.02, 0.52),
                   **both(elbow=(0.7, -1, -0.3), twist=0))


def _wrestling(pose, facing):
    """`facing` is +1 for one boxer and -1 for the other, so that the pair sways as one."""
    sway, shove = (0.03 * facing, 0, 0), (0, 0, 0.025 * facing)
    return (still(pose, 2.0).waving(1, hips=sway, l_at=sway, r_at=sway, chest=(0, 7, 2 * facing), pelvis=(0, 4, 0))
            .waving(2, 0.15, hips=shove, l_at=shove, r_at=shove).waving(3, hips=(0, 0.012, 0), head=(3, 0, 0)))


def _push():
    coil = LEANING.but(hips=(0, 0.86, -0.14), chest=(20, 0, 0), head=(6, 0, 0),
                       **both(fist=(0.21, 1.46, 0.26), elbow=(0.7, -1, -0.3), twist=50))
    shove = coil.but(hips=(0, 0.89, -0.05), chest=(17, -4, 0), **both(fist=(0.17, 1.64, 0.66), twist=80))
    back = GUARD.but(hips=(0, 0.90, -0.08), l_foot=(0.16, 0, 0.14), r_foot=(-0.23, 0, -0.30))
    return keyed((0, HOLDING), (0.16, coil), (0.32, shove), (0.46, shove.but(r_foot=(-0.20, 0, -0.20))), (0.72, back),
                 (PUSH_LENGTH, GROGGY))


def _pushed_back():
    thrown = FLUNG.but(hips=(0, 0.91, -0.16), pelvis=(-2, -12, 0), chest=(-14, -4, 0), head=(12, 0, 0),
                       l_foot=(0.20, 0, 0.24), l_sole=(-16, 0, 0), r_foot=(-0.21, 0, -0.40))
    stumble = thrown.but(hips=(0.03, 0.88, -0.16), pelvis=(4, 6, 0), chest=(-4, 10, 5), head=(-8, 6, 0),
                         l_foot=(0.19, 0, -0.24), l_sole=(12, 8, 0), r_foot=(-0.21, 0, -0.02), r_sole=(0, -24, 0))
    caught = GROGGY.but(hips=(0, 0.85, -0.10), chest=(22, -10, 0), l_foot=(0.16, 0, 0.12), r_foot=(-0.24, 0, -0.28))
    return keyed((0, HELD), (0.16, HELD.but(chest=(12, 0, 4))), (0.36, thrown), (0.58, stumble), (0.8, caught),
                 (PUSH_LENGTH, GROGGY))


HOLDS = {"clinch_hold": _wrestling(HOLDING, 1), "clinch_pinioned": _wrestling(HELD, -1), "clinch_dizziness": dizzy()}
BREAKS = {"clinch_push": _push(), "clinch_pushedback": _pushed_back()}
