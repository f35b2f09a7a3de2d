"""Being hit and staying up. A left hook comes from the victim's right and throws him to his own left (`side` +1)."""
from clips.motion import keyed
from clips.pose import both
from clips.stances import GROGGY, GUARD

WHIP = {"head": -0.01, "l_fist": 0.03, "r_fist": 0.04, "hips": 0.02}
JOLTED = GUARD.but(l_fist=(0.28, 1.60, 0.30), r_fist=(-0.15, 1.57, 0.25))
LOOSE = GUARD.but(l_fist=(0.36, 1.38, 0.34), r_fist=(-0.30, 1.35, 0.30), **both(elbow=(0.6, -1, -0.3), twist=20))
FLUNG = LOOSE.but(l_fist=(0.52, 1.33, 0.33), r_fist=(-0.50, 1.28, 0.30))


def _flinch(head, l_fist, r_fist):
    """Only the neck and the arms are played, over whatever the body is doing: so it is over before a counter is due."""
    snap = GUARD.but(head=head, shrug=13, l_fist=l_fist, r_fist=r_fist)
    return keyed((0, GUARD), (0.05, snap), (0.21, snap), (0.36, GUARD.but(head=(14, -4, 0))), (0.42, GUARD),
                 lag={"l_fist": 0.03, "r_fist": 0.03}).despite_fade(GUARD)


def _rocked(snap, reel, length):
    """The blow snaps him into one pose, he reels into another, catches himself and covers up."""
    x, _, z = reel["hips"]
    caught = GUARD.but(hips=(x * 0.5, 0.875, z * 0.55), chest=(23, -20, 0), head=(18, -4, 0), r_foot=reel["r_foot"])
    return keyed((0, GUARD), (0.065, snap), (length * 0.4, reel), (length * 0.74, caught), (length, GUARD),
                 lag=WHIP).despite_fade(GUARD)


def _jabbed(side):
    snap = JOLTED.but(hips=(0, 0.915, -0.06), chest=(-2, -20 + 8 * side, 2 * side), head=(-24, 10 * side, 4 * side))
    reel = LOOSE.but(hips=(0.02 * side, 0.895, -0.15), pelvis=(0, -32, 0), chest=(-8, -20 + 12 * side, 4 * side),
                     head=(-12, 8 * side, 3 * side), r_foot=(-0.24, 0, -0.33), l_sole=(-8, -14, 0), r_sole=(4, -42, 0))
    return _rocked(snap, reel, 0.66)


def _hooked(side, fold):
    """`fold` is how far he doubles over, in degrees; without it the blow spins him upright."""
    snap = JOLTED.but(hips=(0.03 * side, 0.91, -0.04), chest=(8 + fold * 0.2, -20 + 20 * side, 13 * side),
                      head=(-4, 40 * side, 24 * side))
    reel = LOOSE.but(hips=(0.10 * side, 0.89 - fold * 0.003, -0.12 - fold * 0.002),
                     pelvis=(4, -32 + 14 * side, 4 * side), chest=(fold, -20 + 34 * side, 20 * side),
                     head=(4 + fold, 46 * side, 22 * side), r_foot=(-0.24 + 0.08 * side, 0, -0.32))
    return _rocked(snap, reel, 0.78)


def _lifted(side):
    snap = JOLTED.but(hips=(0, 0.955, -0.05), chest=(-5, -20 + 6 * side, 2 * side), head=(-34, 8 * side, 5 * side),
                      l_sole=(16, -14, 0), r_sole=(26, -42, 0))
    reel = FLUNG.but(hips=(0.03 * side, 0.925, -0.19), pelvis=(-6, -28, 0), chest=(-18, -16 + 10 * side, 6 * side),
                     head=(-34, 10 * side, 8 * side), r_foot=(-0.24, 0, -0.40), l_sole=(-14, -14, 0),
                     r_sole=(4, -42, 0))
    return _rocked(snap, reel, 0.86)


def _staggered(side, head):
    """A rage punch: two steps back on rubber legs, then back to his mark."""
    rear, lead = (-0.24 + 0.12 * side, 0, -0.52), (0.15 + 0.12 * side, 0, 0.02)
    thrown = FLUNG.but(hips=(0.06 * side, 0.92, -0.14), pelvis=(-4, -28 + 10 * side, 0), head=head,
                       chest=(head[0] * 0.45, -16 + 32 * side, 16 * side), l_sole=(-12, -14, 0))
    reel = thrown.but(hips=(0.13 * side, 0.87, -0.31), r_foot=rear, r_sole=(4, -42, 0))
    sag = GROGGY.but(hips=(0.13 * side, 0.80, -0.34), chest=(26, -10 + 12 * side, 8 * side), head=(28, 0, 0),
                     l_foot=lead, r_foot=rear)
    up = JOLTED.but(hips=(0.05 * side, 0.88, -0.15), head=(12, -14 * side, 0), r_foot=rear)
    return keyed((0, GUARD), (0.1, thrown), (0.3, reel), (0.54, sag), (0.8, up), (1.0, GUARD), lag=WHIP)


FLINCHES = {"head_back": _flinch((-30, -4, 0), (0.34, 1.66, 0.27), (-0.20, 1.62, 0.24)),
            "head_left": _flinch((-8, 38, 28), (0.36, 1.60, 0.24), (-0.02, 1.56, 0.28)),
            "head_right": _flinch((-8, -48, -28), (0.14, 1.58, 0.34), (-0.24, 1.57, 0.22))}

HITS = {
    "hitted_jab_left": _jabbed(1), "hitted_jab_right": _jabbed(-1),
    "hitted_hook_left": _hooked(1, -4), "hitted_hook_left_01": _hooked(1, 20),
    "hitted_hook_right": _hooked(-1, -4), "hitted_hook_right_01": _hooked(-1, 20),
    "hitted_uppercut_left": _lifted(1), "hitted_uppercut_right": _lifted(-1),
}

STAGGERS = {"block_broken": _staggered(0, (-34, 0, 0)), "block_broken_left": _staggered(1, (-10, 58, 24)),
            "block_broken_right": _staggered(-1, (-44, -24, -14))}
