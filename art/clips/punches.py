"""The twelve punches, and the arm coming back after a hook or an uppercut has landed.

A punch lands by contact, so these numbers are the rules of the fight. The opponent stands 1.2 m ahead: his face is at
about (0, 1.63, 0.95) and his belly at (0, 1.15, 1.02). A blow ends about a hand's breadth inside him, which leaves it
room to land and a dodge room to escape. The reach test in tests/content holds them to that.
"""
from clips.motion import keyed
from clips.pose import At
from clips.stances import GUARD

HOLD = 0.04  # Seconds at the end of a blow, for the eye to catch it.
HIPS_LEAD = {"pelvis": -0.04, "chest": -0.012, "l_foot": -0.03}

# The other glove stays at the chin.
LEFT = GUARD.but(r_fist=(-0.02, 1.62, 0.225), shrug=8)
RIGHT = GUARD.but(l_fist=(0.05, 1.63, 0.225), l_twist=-15, shrug=8)


def _step(side, lead_z, rear_z, pivot):
    """The feet after stepping in, with the heel on the punching side turned out."""
    feet = {"l_foot": (0.13, 0, lead_z), "r_foot": (-0.24, 0, rear_z)}
    if side == "l":
        return {**feet, "l_sole": (pivot * 0.4, -14 - pivot * 0.6, 0), "r_sole": (26, -42, 0)}
    return {**feet, "l_sole": (0, -10, 0), "r_sole": (18 + pivot * 0.7, -42 + pivot * 0.8, 0)}


def _recovering(strike):
    """On the way back: the gloves are home before the feet are."""
    def half(name, share):
        return tuple(a + (b - a) * share for a, b in zip(strike[name], GUARD[name]))
    return GUARD.but(hips=half("hips", 0.55), pelvis=half("pelvis", 0.7), chest=half("chest", 0.75),
                     l_elbow=half("l_elbow", 0.7), r_elbow=half("r_elbow", 0.7), l_foot=strike["l_foot"])


def _punch(length, *keys):
    """From the guard through `keys`, of which the last is the blow's end, and back."""
    end, strike = keys[-1]
    return keyed((0, GUARD), *keys, (end + HOLD, strike), (end + (length - end) * 0.62, _recovering(strike)),
                 (length, GUARD), lag=HIPS_LEAD)


def _straight(load, strike, drive, arrives, length):
    """The arm is straight on arrival; the body then drives it `drive` metres further."""
    side = "l" if isinstance(strike["l_fist"], At) else "r"
    (x, y, z), (fx, fy, fz) = strike["hips"], strike[f"{side}_fist"]
    through = strike.but(hips=(x, y, z + drive), **{f"{side}_fist": At(fx, fy, fz + drive)})
    return _punch(length, (arrives - 0.14, load), (arrives, strike), (arrives + 0.06, through))


JAB_LOAD = LEFT.but(hips=(0.02, 0.87, -0.03), chest=(20, -2, 4), l_fist=(0.25, 1.60, 0.23))
JAB = LEFT.but(hips=(0, 0.905, -0.03), pelvis=(6, -44, 0), chest=(14, -50, -3), head=(13, -10, -5),
               l_fist=At(0.02, 1.60, 0.94), l_elbow=(0.6, -1, -0.3), l_twist=65, **_step("l", 0.40, -0.23, 8))
LOW_JAB = JAB.but(hips=(-0.02, 0.77, -0.02), pelvis=(10, -44, 0), chest=(19, -46, -10), head=(8, -10, -8),
                  l_fist=At(0.02, 1.19, 1.0), **_step("l", 0.48, -0.23, 8))

CROSS_LOAD = RIGHT.but(hips=(-0.03, 0.87, -0.08), pelvis=(6, -40, 0), chest=(14, -42, -4), r_fist=(-0.22, 1.58, 0.19))
CROSS = RIGHT.but(hips=(0.03, 0.895, 0.0), pelvis=(8, 14, 0), chest=(14, 36, 5), head=(11, 6, 6),
                  r_fist=At(-0.01, 1.60, 0.94), r_elbow=(-0.6, -1, -0.3), r_twist=70, **_step("r", 0.38, -0.23, 44))
LOW_CROSS = CROSS.but(hips=(0.04, 0.77, -0.01), pelvis=(11, 14, 0), chest=(22, 36, 10), head=(8, 6, 8),
                      r_fist=At(-0.01, 1.19, 1.0), **_step("r", 0.45, -0.23, 50))

# Each of the bent-arm punches: the wind-up, the swing, and the end of the blow.
LEFT_HOOK = (
    LEFT.but(hips=(0.06, 0.86, 0.04), pelvis=(8, -12, 0), chest=(16, 18, 9), head=(8, 2, 4),
             l_fist=(0.56, 1.56, 0.24), l_elbow=(0.7, -0.4, -0.9), l_twist=15, l_foot=(0.13, 0, 0.40)),
    LEFT.but(hips=(0.04, 0.885, 0.20), pelvis=(8, -34, 0), chest=(14, -24, 2), head=(9, -4, 0),
             l_fist=At(0.38, 1.54, 0.88), l_elbow=(1, 0.1, -0.7), l_twist=35, **_step("l", 0.54, -0.12, 14)),
    LEFT.but(hips=(0, 0.905, 0.24), pelvis=(6, -56, 0), chest=(12, -68, -5), head=(10, -14, -6),
             l_fist=At(-0.10, 1.58, 0.96), l_elbow=(0.7, 0.25, -0.9), l_twist=45, **_step("l", 0.54, -0.08, 46)))
RIGHT_HOOK = (
    RIGHT.but(hips=(-0.06, 0.86, 0), pelvis=(8, -44, 0), chest=(13, -52, -9), head=(8, -10, -4),
              r_fist=(-0.56, 1.56, 0.22), r_elbow=(-0.7, -0.4, -0.9), r_twist=15, l_foot=(0.13, 0, 0.40)),
    RIGHT.but(hips=(-0.02, 0.885, 0.20), pelvis=(8, -6, 0), chest=(15, 14, -2), head=(9, 0, 0),
              r_fist=At(-0.38, 1.55, 0.86), r_elbow=(-1, 0.1, -0.7), r_twist=35, **_step("r", 0.54, -0.12, 26)),
    RIGHT.but(hips=(0.03, 0.895, 0.25), pelvis=(6, 24, 0), chest=(14, 60, 6), head=(10, 12, 7),
              r_fist=At(0.10, 1.58, 0.965), r_elbow=(-0.9, 0.2, -0.8), r_twist=45, **_step("r", 0.54, -0.08, 54)))
LEFT_UPPERCUT = (
    LEFT.but(hips=(0.07, 0.78, 0.06), pelvis=(12, -12, 0), chest=(24, 14, 15), head=(4, 0, 6),
             l_fist=(0.30, 1.16, 0.27), l_elbow=(0.3, -0.5, -1), l_twist=-40, l_foot=(0.13, 0, 0.44)),
    LEFT.but(hips=(0.04, 0.84, 0.22), pelvis=(8, -34, 0), chest=(16, -28, 6), head=(6, -4, 2),
             l_fist=At(0.12, 1.24, 0.84), l_elbow=(0.2, -1, -0.3), l_twist=-25, **_step("l", 0.55, -0.11, 12)),
    LEFT.but(hips=(0, 0.96, 0.30), pelvis=(0, -50, 0), chest=(2, -60, -6), head=(2, -10, -5),
             l_fist=At(0.01, 1.73, 0.98), l_elbow=(0.3, -1, 0.2), l_twist=-35, **_step("l", 0.55, -0.04, 36)))
RIGHT_UPPERCUT = (
    RIGHT.but(hips=(-0.07, 0.78, 0.02), pelvis=(12, -44, 0), chest=(22, -48, -15), head=(4, -8, -6),
              r_fist=(-0.29, 1.15, 0.24), r_elbow=(-0.3, -0.5, -1), r_twist=-40, l_foot=(0.13, 0, 0.44)),
    RIGHT.but(hips=(-0.03, 0.84, 0.22), pelvis=(8, -4, 0), chest=(17, 18, -6), head=(6, 0, -2),
              r_fist=At(-0.12, 1.24, 0.82), r_elbow=(-0.2, -1, -0.3), r_twist=-25, **_step("r", 0.55, -0.11, 26)),
    RIGHT.but(hips=(0.02, 0.95, 0.30), pelvis=(0, 22, 0), chest=(4, 56, 7), head=(2, 10, 6),
              r_fist=At(-0.01, 1.73, 0.98), r_elbow=(-0.3, -1, 0.2), r_twist=-35, **_step("r", 0.55, -0.04, 54)))


def _lowered(poses, side, swing, end, elbow):
    """The same punch from bent knees, with the fist passing `swing` and ending at `end`, in the ribs."""
    def sunk(pose, depth, **arm):
        (x, y, z), (pitch, yaw, roll) = pose["hips"], pose["chest"]
        return pose.but(hips=(x, y - depth, z - 0.04), chest=(pitch + 5, yaw, roll),
                        **{f"{side}_{name}": value for name, value in arm.items()})
    x, y, z = poses[0][f"{side}_fist"]
    return (sunk(poses[0], 0.05, fist=(x, min(y, 1.26), z)), sunk(poses[1], 0.09, fist=swing, elbow=elbow),
            sunk(poses[2], 0.12, fist=end, elbow=elbow))


# Both wind up for long enough that a player who reacts in a quarter of a second can still tap his dodge key.
def _hook(poses):
    return _punch(0.88, *zip((0.29, 0.415, 0.52), poses))


def _uppercut(poses):
    return _punch(0.96, *zip((0.32, 0.46, 0.58), poses))


def _retraction(poses):
    return keyed((0, poses[-1]), (0.07, poses[-1]), (0.27, _recovering(poses[-1])), (0.46, GUARD))


PUNCHES = {
    "attack_jab_left": _straight(JAB_LOAD, JAB, 0.05, 0.24, 0.62),
    "attack_jab_right": _straight(CROSS_LOAD, CROSS, 0.05, 0.27, 0.68),
    "attack_hook_left": _hook(LEFT_HOOK),
    "attack_hook_right": _hook(RIGHT_HOOK),
    "attack_uppercut_left": _uppercut(LEFT_UPPERCUT),
    "attack_uppercut_right": _uppercut(RIGHT_UPPERCUT),
    "attack_jab_left_down": _straight(JAB_LOAD.but(hips=(0, 0.85, -0.01)), LOW_JAB, 0.05, 0.26, 0.66),
    "attack_jab_right_down": _straight(CROSS_LOAD.but(hips=(-0.02, 0.85, -0.04)), LOW_CROSS, 0.05, 0.28, 0.70),
    "attack_hook_left_down":
        _hook(_lowered(LEFT_HOOK, "l", At(0.40, 1.16, 0.90), At(0.02, 1.19, 1.05), (0.6, -0.2, -1))),
    "attack_hook_right_down":
        _hook(_lowered(RIGHT_HOOK, "r", At(-0.40, 1.16, 0.86), At(-0.02, 1.19, 1.05), (-0.6, -0.2, -1))),
    "attack_uppercut_left_down":
        _uppercut(_lowered(LEFT_UPPERCUT, "l", At(0.14, 0.96, 0.78), At(0.02, 1.25, 1.04), (0.3, -1, -0.2))),
    "attack_uppercut_right_down":
        _uppercut(_lowered(RIGHT_UPPERCUT, "r", At(-0.14, 0.96, 0.76), At(-0.02, 1.25, 1.04), (-0.3, -1, -0.2))),
}

RETRACTIONS = {
    "back_attack_hook_left": _retraction(LEFT_HOOK), "back_attack_hook_right": _retraction(RIGHT_HOOK),
    "back_attack_uppercut_left": _retraction(LEFT_UPPERCUT), "back_attack_uppercut_right": _retraction(RIGHT_UPPERCUT),
}
