"""The twelve punches, and the arm coming back after a hook or an uppercut has landed.

A punch lands by contact, so these numbers are the rules of the fight. The opponent stands 1.2 m ahead, and each blow
ends with the glove on his skin, not in it: on the face at about z = 0.93, on the ribs at about z = 0.96. The rear foot
only pivots; for a hook or an uppercut the lead foot steps in. Every blow is thrown from the ground up: the hips turn
first, the chest follows, and the fist goes last, gathering speed until it lands. `python3 -m clips.measure` prints
when each of these happens, how deep the glove goes and how far the feet slide, as the game plays the blow; the reach
test in tests/content holds the blows to their timing.
"""
import numpy as np

from clips.motion import keyed, leading, snapping
from clips.pose import At
from clips.stances import GUARD
from common.maths import unit

STEP, STEP_LIFT = 0.13, (0.05, 0.3)  # The lead foot steps in for a hook or an uppercut (see `keyed` for the lift).
HOLD = 0.04  # Seconds that the glove rests on the blow while the body finishes its turn.
RECOIL, HOME = 0.11, 0.26  # Seconds after contact when the glove is most of the way back, and home.
TRUNK_LEAD = {"hips": 0.05, "pelvis": 0.06, "chest": 0.03}  # Seconds by which the trunk runs ahead of the keys.
ARM = ("fist", "at", "pin", "elbow", "twist")
THROUGH = 0.08  # Metres beyond the target that the fist is aimed at, so that it is still fast when it lands.

# The other glove stays at the chin.
LEFT = GUARD.but(r_fist=(-0.02, 1.62, 0.225), shrug=8)
RIGHT = GUARD.but(l_fist=(0.05, 1.63, 0.225), l_twist=-15, shrug=8)


def _turned(pose, degrees, side):
    """The same pose with the trunk turned a little further into the blow: the weight going through it."""
    sign = -1 if side == "l" else 1
    (pp, py, pr), (cp, cy, cr), (x, y, z) = pose["pelvis"], pose["chest"], pose["hips"]
    return pose.but(pelvis=(pp, py + sign * degrees * 0.6, pr), chest=(cp + 2, cy + sign * degrees, cr),
                    hips=(x, y - 0.01, z + 0.01))


def _recovering(strike):
    """On the way back: the gloves are home before the trunk is."""
    def part(name, share):
        return tuple(a + (b - a) * share for a, b in zip(strike[name], GUARD[name]))
    return GUARD.but(hips=part("hips", 0.5), pelvis=part("pelvis", 0.6), chest=part("chest", 0.65),
                     head=part("head", 0.6), l_elbow=part("l_elbow", 0.8), r_elbow=part("r_elbow", 0.8),
                     l_sole=part("l_sole", 0.5), r_sole=part("r_sole", 0.5), l_foot=strike["l_foot"])


def _punch(length, side, keys, cocked, finish=None, lift=STEP_LIFT):
    """From the guard through the wind-up `keys`, the last of which is the blow landing, and back.

    The fist leaves the wind-up at the time `cocked` and gathers speed until it lands; there it stops dead, as if it
    would have gone on through. The trunk leads it. `finish` are the keys from the blow back to the guard; by default
    the glove rests on the blow while the body finishes its turn, and snaps home.
    """
    (_, before), (contact, strike) = keys[-2], keys[-1]
    fist = f"{side}_fist"
    # A fist that follows the chest is taken as if the chest stood: near enough for the way the blow comes in.
    aim = unit(np.subtract(strike[fist], before[fist]))
    through = strike.but(**{fist: At(*(aim * THROUGH + strike[fist]))})
    arm = {f"{side}_{name}" for name in ARM}
    trunk = {name: leading(seconds, contact) for name, seconds in TRUNK_LEAD.items()}
    finish = finish or ((contact + HOLD, _turned(strike, 5, side)), (contact + RECOIL, _recovering(strike)),
                        (contact + HOME, GUARD))
    landed = keyed((0, GUARD), *keys, *finish, (length, GUARD), warp=trunk, lift=lift)
    flying = keyed((0, GUARD), *keys, (contact + HOLD, through), (length, GUARD),
                   warp={**trunk, **{name: snapping(cocked, contact) for name in arm}})
    after = landed.times > contact
    return landed.plus(**{name: np.where(after[:, None], 0, flying.channels[name] - landed.channels[name])
                          for name in arm})


def _side(pose):
    return "l" if isinstance(pose["l_fist"], At) else "r"


def _straight(load, strike, contact, length):
    """The fist stays home while the hips load, then drives straight out."""
    return _punch(length, _side(strike), ((contact - 0.13, load), (contact, strike)), contact - 0.13)


def _stepping_in(poses):
    """The lead foot steps in with the swing and lands with the blow; the body and the swing come with it."""
    def forward(point, share):
        x, y, z = point
        return type(point)(x, y, z + STEP * share) if isinstance(point, At) else (x, y, z + STEP * share)

    wound, swing, blow = poses
    swung = {name: forward(swing[name], 0.6) for name in ("l_fist", "r_fist") if isinstance(swing[name], At)}
    return (wound.but(hips=forward(wound["hips"], 0.3)),
            swing.but(l_foot=forward(swing["l_foot"], 0.7), hips=forward(swing["hips"], 0.6), **swung),
            blow.but(l_foot=forward(blow["l_foot"], 1), hips=forward(blow["hips"], 0.6)))


def _bent(times, poses):
    """A hook or an uppercut. `times`: the wind-up reached, held until, the swing, the blow and the clip's end."""
    wound, held, swing, contact, length = times
    poses = _stepping_in(poses)
    windup = poses[0]
    (x, y, z), (pitch, yaw, roll) = windup["hips"], windup["pelvis"]
    deeper = windup.but(hips=(x, y - 0.01, z), pelvis=(pitch, yaw + (yaw - GUARD["pelvis"][1]) * 0.15, roll))
    return _punch(length, _side(poses[-1]), ((wound, windup), (held, deeper), (swing, poses[1]), (contact, poses[2])),
                  held)


def _pivot(side, turn, lift=0):
    """The soles of the guard, with the heel on the punching side turned out by `turn` and raised by `lift`."""
    if side == "l":
        return {"l_sole": (lift, -14 - turn, 0), "r_sole": (24, -42, 0)}
    return {"l_sole": (4, -14, 0), "r_sole": (18 + lift, -42 + turn, 0)}


JAB_LOAD = LEFT.but(hips=(0.015, 0.895, -0.02), pelvis=(7, -30, 0), chest=(19, -22, 2), head=(12, -6, -2))
JAB = LEFT.but(hips=(0.0, 0.905, -0.05), pelvis=(8, -48, 0), chest=(12, -54, -4), head=(11, -12, -5),
               l_fist=At(0.02, 1.59, 0.904), l_elbow=(0.6, -1, -0.3), l_twist=65, **_pivot("l", 6))
LOW_JAB = JAB.but(hips=(-0.02, 0.80, -0.05), pelvis=(12, -46, 0), chest=(24, -48, -10), head=(10, -10, -8),
                  l_fist=At(0.02, 1.19, 0.985))

CROSS_LOAD = RIGHT.but(hips=(-0.03, 0.88, -0.07), pelvis=(6, -40, 0), chest=(15, -40, -4), head=(11, -8, -2))
CROSS = RIGHT.but(hips=(0.03, 0.90, -0.06), pelvis=(8, 14, 0), chest=(10, 38, 5), head=(10, 6, 6),
                  r_fist=At(-0.01, 1.60, 0.875), r_elbow=(-0.6, -1, -0.3), r_twist=70, **_pivot("r", 30, 10))
LOW_CROSS = CROSS.but(hips=(0.04, 0.79, -0.04), pelvis=(12, 14, 0), chest=(25, 36, 10), head=(8, 6, 8),
                      r_fist=At(-0.01, 1.19, 0.951))

# Each of the bent-arm punches: the wind-up, the swing, and the blow landing.
LEFT_HOOK = (
    LEFT.but(hips=(0.05, 0.87, -0.02), pelvis=(8, -18, 0), chest=(18, 2, 7), head=(11, -2, 3),
             l_fist=(0.38, 1.60, 0.26), l_elbow=(0.7, -0.3, -0.9), l_twist=15),
    LEFT.but(hips=(0.03, 0.885, 0.06), pelvis=(8, -40, 0), chest=(15, -20, 2), head=(10, -6, 0),
             l_fist=At(0.42, 1.56, 0.72), l_elbow=(1, 0.1, -0.7), l_twist=35, **_pivot("l", 10, 8)),
    LEFT.but(hips=(0.0, 0.895, 0.10), pelvis=(7, -58, 0), chest=(14, -62, -5), head=(11, -14, -6),
             l_fist=At(0.14, 1.58, 0.93), l_elbow=(0.9, 0.3, -0.6), l_twist=45, **_pivot("l", 40, 14)))
RIGHT_HOOK = (
    RIGHT.but(hips=(-0.05, 0.87, -0.05), pelvis=(8, -44, 0), chest=(15, -42, -7), head=(10, -8, -3),
              r_fist=(-0.38, 1.60, 0.22), r_elbow=(-0.7, -0.3, -0.9), r_twist=15),
    RIGHT.but(hips=(-0.02, 0.885, 0.05), pelvis=(8, -10, 0), chest=(15, 8, -2), head=(10, 0, 0),
              r_fist=At(-0.42, 1.57, 0.70), r_elbow=(-1, 0.1, -0.7), r_twist=35, **_pivot("r", 26, 12)),
    RIGHT.but(hips=(0.03, 0.895, 0.10), pelvis=(7, 20, 0), chest=(15, 54, 6), head=(11, 12, 7),
              r_fist=At(-0.14, 1.58, 0.945), r_elbow=(-0.9, 0.3, -0.6), r_twist=45, **_pivot("r", 54, 18)))
LEFT_UPPERCUT = (
    LEFT.but(hips=(0.07, 0.80, 0.0), pelvis=(12, -14, 0), chest=(25, 12, 14), head=(8, 0, 6),
             l_fist=(0.30, 1.20, 0.27), l_elbow=(0.3, -0.5, -1), l_twist=-40),
    LEFT.but(hips=(0.04, 0.84, 0.06), pelvis=(9, -36, 0), chest=(18, -26, 6), head=(8, -4, 2),
             l_fist=At(0.12, 1.26, 0.74), l_elbow=(0.2, -1, -0.3), l_twist=-25, **_pivot("l", 10, 8)),
    LEFT.but(hips=(0.0, 0.93, 0.12), pelvis=(3, -52, 0), chest=(8, -58, -6), head=(4, -10, -5),
             l_fist=At(0.02, 1.545, 0.866), l_elbow=(0.3, -1, 0.2), l_twist=-35, **_pivot("l", 34, 14)))
RIGHT_UPPERCUT = (
    RIGHT.but(hips=(-0.07, 0.80, -0.04), pelvis=(12, -46, 0), chest=(23, -50, -14), head=(6, -8, -6),
              r_fist=(-0.29, 1.19, 0.24), r_elbow=(-0.3, -0.5, -1), r_twist=-40),
    RIGHT.but(hips=(-0.03, 0.84, 0.05), pelvis=(9, -8, 0), chest=(19, 14, -6), head=(8, 0, -2),
              r_fist=At(-0.12, 1.26, 0.72), r_elbow=(-0.2, -1, -0.3), r_twist=-25, **_pivot("r", 26, 12)),
    RIGHT.but(hips=(0.02, 0.93, 0.12), pelvis=(3, 20, 0), chest=(9, 52, 7), head=(4, 10, 6),
              r_fist=At(-0.02, 1.545, 0.875), r_elbow=(-0.3, -1, 0.2), r_twist=-35, **_pivot("r", 54, 18)))


def _lowered(poses, side, swing, end, elbow):
    """The same punch from bent knees, with the fist passing `swing` and ending at `end`, on the ribs."""
    def sunk(pose, depth, **arm):
        (x, y, z), (pitch, yaw, roll) = pose["hips"], pose["chest"]
        return pose.but(hips=(x, y - depth, z - 0.02), chest=(pitch + 6, yaw, roll),
                        **{f"{side}_{name}": value for name, value in arm.items()})
    x, y, z = poses[0][f"{side}_fist"]
    return (sunk(poses[0], 0.05, fist=(x, min(y, 1.26), z)), sunk(poses[1], 0.08, fist=swing, elbow=elbow),
            sunk(poses[2], 0.10, fist=end, elbow=elbow))


# Both wind up for long enough that a player who reacts in a quarter of a second can still tap his dodge key: the
# wind-up is held until the swing begins.
HOOK_TIMES = (0.22, 0.30, 0.385, 0.45, 0.88)
UPPERCUT_TIMES = (0.24, 0.34, 0.45, 0.52, 0.96)
LOW_UPPERCUT_TIMES = (0.25, 0.34, 0.45, 0.52, 0.96)


def _retraction(poses):
    """From the blow landed back to the guard, stepping back out."""
    strike = _stepping_in(poses)[-1]
    return keyed((0, strike), (0.05, strike), (0.2, _recovering(strike)), (0.4, GUARD), lift=STEP_LIFT)


PUNCHES = {
    "attack_jab_left": _straight(JAB_LOAD, JAB, 0.215, 0.62),
    "attack_jab_right": _straight(CROSS_LOAD, CROSS, 0.25, 0.68),
    "attack_hook_left": _bent(HOOK_TIMES, LEFT_HOOK),
    "attack_hook_right": _bent(HOOK_TIMES, RIGHT_HOOK),
    "attack_uppercut_left": _bent(UPPERCUT_TIMES, LEFT_UPPERCUT),
    "attack_uppercut_right": _bent(UPPERCUT_TIMES, RIGHT_UPPERCUT),
    "attack_jab_left_down": _straight(JAB_LOAD.but(hips=(0, 0.85, -0.01)), LOW_JAB, 0.23, 0.66),
    "attack_jab_right_down": _straight(CROSS_LOAD.but(hips=(-0.02, 0.85, -0.04)), LOW_CROSS, 0.25, 0.70),
    "attack_hook_left_down":
        _bent(HOOK_TIMES, _lowered(LEFT_HOOK, "l", At(0.40, 1.16, 0.78), At(0.08, 1.19, 0.96), (0.6, -0.2, -1))),
    "attack_hook_right_down":
        _bent(HOOK_TIMES, _lowered(RIGHT_HOOK, "r", At(-0.40, 1.16, 0.76), At(-0.04, 1.20, 0.916), (-0.6, -0.2, -1))),
    "attack_uppercut_left_down": _bent(LOW_UPPERCUT_TIMES, _lowered(
        LEFT_UPPERCUT, "l", At(0.14, 0.98, 0.74), At(0.03, 1.22, 0.935), (0.3, -1, -0.2))),
    "attack_uppercut_right_down": _bent(LOW_UPPERCUT_TIMES, _lowered(
        RIGHT_UPPERCUT, "r", At(-0.14, 0.98, 0.72), At(-0.03, 1.22, 0.92), (-0.3, -1, -0.2))),
}

RETRACTIONS = {
    "back_attack_hook_left": _retraction(LEFT_HOOK), "back_attack_hook_right": _retraction(RIGHT_HOOK),
    "back_attack_uppercut_left": _retraction(LEFT_UPPERCUT), "back_attack_uppercut_right": _retraction(RIGHT_UPPERCUT),
}
