"""The four rage punches: the blow that ends each, and the take of the boxer who stops it.

The game plays each blow in slow motion, so a wind-up that an ordinary punch would hide reads from the bout camera,
behind the thrower: the glove is drawn back wide of his body and held there while the hips load. The blow then travels
further than any ordinary one, with the lead foot stepping deeper, lands on the same spot of skin as the ordinary punch
that it stands for, and carries on in a follow-through that steers clear of the other boxer. `python3 -m
clips.measure` times them with the ordinary punches.

The takes of the one who is struck last as long as the game holds him after the blow, and end in his guard.
"""
from clips.motion import keyed
from clips.pose import At, both
from clips.punches import LEFT, RIGHT, _punch, _turned
from clips.reactions import FLUNG, JOLTED, LOOSE, WHIP
from clips.stances import GROGGY, GUARD

RAGE_STEP, RAGE_LIFT = 0.22, (0.08, 0.35)  # The lead foot's step in, and its lift (see `keyed`).


def _forward(point, metres):
    x, y, z = point
    return type(point)(x, y, z + metres) if isinstance(point, At) else (x, y, z + metres)


def _stepping_deep(wound, swing, blow, step):
    """The lead foot steps further in than for an ordinary punch, and the hips go with it."""
    return (wound, swing.but(l_foot=_forward(swing["l_foot"], step * 0.7), hips=_forward(swing["hips"], step * 0.5)),
            blow.but(l_foot=_forward(blow["l_foot"], step), hips=_forward(blow["hips"], step * 0.6)))


def _blow(times, poses, follow, side, step=RAGE_STEP):
    """`times`: the gather, the wind-up reached, held until, the swing, the blow, the follow-through's end and the
    clip's end. `poses`: the gather, the wind-up, the swing, the blow and the follow-through."""
    gather, wound, held, swing, contact, followed, length = times
    crouch, windup, swung, strike, through = poses
    windup, swung, strike = _stepping_deep(windup, swung, strike, step)
    through = through.but(l_foot=strike["l_foot"], hips=_forward(through["hips"], step * 0.6))
    (x, y, z), (pitch, yaw, roll) = windup["hips"], windup["pelvis"]
    deeper = windup.but(hips=(x, y - 0.015, z), pelvis=(pitch, yaw + (yaw - GUARD["pelvis"][1]) * 0.2, roll))
    keys = ((gather, crouch), (wound, windup), (held, deeper), (swing, swung), (contact, strike))
    settled = _turned(through, 4, side)
    finish = ((contact + 0.1, follow(strike, through)), (followed, settled),
              (followed + (length - followed) * 0.55, _back_towards_guard(settled)))
    return _punch(length, side, keys, held, finish=finish, lift=RAGE_LIFT)


def _back_towards_guard(pose):
    def part(name, share):
        return tuple(a + (b - a) * share for a, b in zip(pose[name], GUARD[name]))
    return GUARD.but(**{name: part(name, share) for name, share in (
        ("hips", 0.5), ("pelvis", 0.6), ("chest", 0.6), ("head", 0.7), ("l_elbow", 0.8), ("r_elbow", 0.8),
        ("r_sole", 0.6))}, l_foot=pose["l_foot"], l_sole=pose["l_sole"])


def _carried(strike, through):
    """Half way from the blow into the follow-through: the fist rides on as the trunk keeps turning."""
    def part(name):
        a, b = strike[name], through[name]
        mixed = tuple((p + q) / 2 for p, q in zip(a, b))
        return At(*mixed) if isinstance(b, At) else mixed
    return through.but(**{name: part(name) for name in ("hips", "pelvis", "chest", "head", "l_fist", "r_fist")})


# The haymaker: he sinks and turns his back half to the other boxer, the left glove drawn back past his shoulder,
# then unwinds the whole body into it and lets the turn carry him round.
HAYMAKER = (
    LEFT.but(hips=(0.02, 0.87, -0.05), pelvis=(8, -22, 0), chest=(20, -8, 4), head=(13, -6, 2),
             l_fist=(0.34, 1.58, 0.20), l_elbow=(0.6, -0.6, -0.8)),
    LEFT.but(hips=(0.07, 0.85, -0.06), pelvis=(9, 6, 0), chest=(18, 30, 12), head=(12, -8, 6),
             l_fist=(0.58, 1.56, -0.04), l_elbow=(0.8, 0.3, -0.9), l_twist=10, r_fist=(-0.05, 1.66, 0.24)),
    LEFT.but(hips=(0.03, 0.88, 0.06), pelvis=(8, -36, 0), chest=(15, -14, 2), head=(11, -8, 0),
             l_fist=At(0.58, 1.55, 0.62), l_elbow=(1, 0.2, -0.6), l_twist=35, l_sole=(10, -24, 0),
             r_sole=(30, -52, 0)),
    LEFT.but(hips=(0.0, 0.89, 0.10), pelvis=(7, -66, 0), chest=(14, -72, -6), head=(11, -16, -6),
             l_fist=At(0.14, 1.58, 0.922), l_elbow=(0.9, 0.3, -0.6), l_twist=45, l_sole=(6, -54, 0),
             r_sole=(40, -70, 0)),
    LEFT.but(hips=(-0.04, 0.86, 0.10), pelvis=(10, -84, 0), chest=(26, -96, -12), head=(18, -30, -8),
             l_fist=At(-0.08, 1.36, 0.70), l_elbow=(0.7, 0.2, -0.8), l_twist=60, l_sole=(6, -54, 0),
             r_sole=(48, -84, 0)))

# The leaping hook: he drops into a crouch behind both gloves, springs up and in off both feet and hooks on the way
# up; the spring throws him on over his lead leg.
LEAPING_HOOK = (
    LEFT.but(hips=(0.02, 0.84, -0.07), pelvis=(10, -28, 0), chest=(26, -14, 2), head=(20, -4, 0),
             l_fist=(0.16, 1.74, 0.27), r_fist=(-0.06, 1.74, 0.25)),
    LEFT.but(hips=(0.05, 0.76, -0.06), pelvis=(13, -6, 0), chest=(32, 14, 12), head=(18, -4, 6),
             l_fist=(0.46, 1.44, 0.18), l_elbow=(0.7, -0.5, -0.9), l_twist=10, r_fist=(-0.06, 1.70, 0.25)),
    LEFT.but(hips=(0.03, 0.90, 0.04), pelvis=(6, -34, 0), chest=(12, -16, 2), head=(10, -6, 0),
             l_fist=At(0.52, 1.50, 0.66), l_elbow=(1, 0, -0.7), l_twist=30, r_sole=(34, -48, 0)),
    LEFT.but(hips=(0.0, 0.92, 0.10), pelvis=(5, -62, 0), chest=(10, -66, -6), head=(9, -14, -6),
             l_fist=At(0.14, 1.58, 0.918), l_elbow=(0.9, 0.3, -0.6), l_twist=45, l_sole=(8, -50, 0),
             r_sole=(52, -66, 0)),
    LEFT.but(hips=(-0.02, 0.88, 0.14), pelvis=(6, -76, 0), chest=(18, -80, -10), head=(12, -22, -6),
             l_fist=At(0.00, 1.74, 0.74), l_elbow=(0.8, 0.5, -0.4), l_twist=50, l_sole=(8, -50, 0),
             r_foot=(-0.20, 0.02, -0.12), r_sole=(60, -70, 0)))

# The liver shot: he dips low to his right, the right glove dropped behind his hip, and digs up under the ribs; the
# follow-through rips upward as his trunk turns over.
LIVER_SHOT = (
    RIGHT.but(hips=(-0.03, 0.85, -0.06), pelvis=(9, -40, 0), chest=(22, -34, -4), head=(13, -6, -2),
              r_fist=(-0.22, 1.46, 0.18), r_elbow=(-0.6, -0.6, -0.8)),
    RIGHT.but(hips=(-0.07, 0.79, -0.07), pelvis=(12, -62, 0), chest=(28, -64, -16), head=(14, -12, -8),
              r_fist=(-0.44, 1.12, -0.02), r_elbow=(-0.6, -0.3, -1), r_twist=10, l_fist=(0.10, 1.66, 0.24)),
    RIGHT.but(hips=(-0.03, 0.80, 0.04), pelvis=(11, -22, 0), chest=(26, -6, -6), head=(12, -2, -2),
              r_fist=At(-0.42, 1.10, 0.62), r_elbow=(-0.8, -0.2, -1), r_twist=30, r_sole=(28, -24, 0)),
    RIGHT.but(hips=(0.01, 0.80, 0.08), pelvis=(12, 18, 0), chest=(26, 46, 8), head=(10, 10, 6),
              r_fist=At(-0.04, 1.20, 0.916), r_elbow=(-0.6, -0.2, -1), r_twist=45, r_sole=(42, -4, 0)),
    RIGHT.but(hips=(0.04, 0.86, 0.08), pelvis=(8, 30, 0), chest=(16, 64, 12), head=(8, 18, 8),
              r_fist=At(-0.10, 1.42, 0.74), r_elbow=(-0.6, -0.6, -0.6), r_twist=50, r_sole=(48, 8, 0)))

# The launcher: he sinks to a squat, the right glove down at his knee, and drives up off both legs onto his toes,
# the fist rising on past the chin as his back arches.
LAUNCHER = (
    RIGHT.but(hips=(-0.03, 0.84, -0.06), pelvis=(10, -40, 0), chest=(24, -40, -6), head=(16, -6, -2),
              r_fist=(-0.20, 1.40, 0.20), r_elbow=(-0.4, -0.8, -0.6)),
    RIGHT.but(hips=(-0.05, 0.72, -0.06), pelvis=(14, -54, 0), chest=(34, -56, -18), head=(16, -10, -6),
              r_fist=(-0.30, 1.00, 0.14), r_elbow=(-0.3, -0.5, -1), r_twist=-40, l_fist=(0.10, 1.68, 0.24)),
    RIGHT.but(hips=(-0.02, 0.84, 0.05), pelvis=(9, -16, 0), chest=(19, 10, -6), head=(8, 0, -2),
              r_fist=At(-0.12, 1.20, 0.70), r_elbow=(-0.2, -1, -0.3), r_twist=-25, r_sole=(30, -26, 0)),
    RIGHT.but(hips=(0.02, 0.95, 0.12), pelvis=(2, 20, 0), chest=(6, 50, 7), head=(2, 10, 6),
              r_fist=At(-0.02, 1.545, 0.875), r_elbow=(-0.3, -1, 0.2), r_twist=-35, l_sole=(20, -30, 0),
              r_sole=(50, -6, 0)),
    RIGHT.but(hips=(0.02, 0.98, 0.10), pelvis=(-4, 22, 0), chest=(-8, 44, 6), head=(-10, 8, 4),
              r_fist=At(-0.06, 1.88, 0.64), r_elbow=(-0.3, -0.6, 0.6), r_twist=-30, l_sole=(24, -30, 0),
              r_sole=(54, -6, 0)))

_HOOK_TIMES = (0.16, 0.34, 0.50, 0.60, 0.67, 1.02, 1.50)
_DIG_TIMES = (0.16, 0.34, 0.50, 0.61, 0.68, 1.00, 1.46)
_LIFT_TIMES = (0.16, 0.36, 0.52, 0.62, 0.70, 1.08, 1.56)

BLOWS = {
    "ragepunch01_hit": _blow(_HOOK_TIMES, HAYMAKER, _carried, "l"),
    # A blow to the body needs the forearm level: a deeper step would fold it up under the ribs.
    "ragepunch02_hit": _blow(_DIG_TIMES, LIVER_SHOT, _carried, "r", step=0.13),
    "ragepunch03_hit": _blow(_HOOK_TIMES, LEAPING_HOOK, _carried, "l"),
    "ragepunch04_hit": _blow(_LIFT_TIMES, LAUNCHER, _carried, "r"),
}
# Which ordinary punch each stands for, and so where it lands.
STANDS_FOR = {"ragepunch01_hit": "attack_hook_left", "ragepunch02_hit": "attack_hook_right_down",
              "ragepunch03_hit": "attack_hook_left", "ragepunch04_hit": "attack_uppercut_right"}


def _spun(side):
    """A hook to the head from his right for `side` +1: his head whips round, his gloves fly wide, two steps take him
    back and across, his knees dip and a glove drops, and he shakes it off into his guard."""
    rear, lead = (-0.24 + 0.16 * side, 0, -0.56), (0.13 + 0.16 * side, 0, -0.02)
    snap = JOLTED.but(hips=(0.05 * side, 0.92, -0.08), chest=(-6, -20 + 30 * side, 18 * side),
                      head=(-14, 74 * side, 34 * side), shrug=12)
    thrown = FLUNG.but(hips=(0.14 * side, 0.90, -0.20), pelvis=(-4, -32 + 30 * side, 6 * side),
                       chest=(-12, -20 + 56 * side, 24 * side), head=(-8, 80 * side, 30 * side),
                       l_fist=(0.62, 1.40, 0.10), r_fist=(-0.58, 1.30, 0.12), r_foot=rear, r_sole=(0, -42, 0))
    dipped = GROGGY.but(hips=(0.20 * side, 0.76, -0.34), pelvis=(10, -22 + 18 * side, 4 * side),
                        chest=(30, -10 + 26 * side, 14 * side), head=(30, 20 * side, 12 * side), l_foot=lead,
                        r_foot=rear, l_fist=(0.32, 1.02, 0.36), r_fist=(-0.22, 1.00, 0.30))
    shaking = dipped.but(hips=(0.14 * side, 0.84, -0.28), head=(18, -18 * side, -6 * side))
    up = JOLTED.but(hips=(0.06 * side, 0.89, -0.16), head=(14, 10 * side, 0), r_foot=rear)
    return keyed((0, GUARD), (0.07, snap), (0.26, thrown), (0.55, dipped), (0.82, shaking), (1.08, up),
                 (1.45, GUARD), lag=WHIP)


def _doubled(side):
    """A hook dug into his ribs from his left for `side` -1: he folds over it, the glove on that side clamped to the
    ribs, his knees sag and he sways, dazed, on his heels, as he goes on to do while the punch leaves him dizzy."""
    snap = JOLTED.but(hips=(0.04 * side, 0.88, -0.08), pelvis=(10, -32 - 10 * side, 0),
                      chest=(34, -20 + 16 * side, -12 * side), head=(24, 10 * side, -8 * side), shrug=14,
                      l_fist=(0.16, 1.24, 0.30), r_fist=(-0.10, 1.40, 0.30), **both(elbow=(0.3, -1, 0)))
    folded = snap.but(hips=(0.08 * side, 0.78, -0.22), chest=(52, -20 + 24 * side, -20 * side),
                      head=(44, 16 * side, -10 * side), l_fist=(0.14, 1.20, 0.32), r_fist=(-0.16, 1.30, 0.34),
                      r_foot=(-0.30, 0, -0.40), r_sole=(4, -42, 0))
    sagging = GROGGY.but(hips=(0.06 * side, 0.80, -0.24), chest=(36, -14 + 14 * side, -10 * side),
                         head=(30, 0, -8 * side), r_foot=(-0.30, 0, -0.40), l_fist=(0.18, 1.18, 0.30))
    swaying = GROGGY.but(hips=(-0.02 * side, 0.86, -0.16), chest=(20, -12, 6 * side), head=(12, -8 * side, 10 * side),
                         r_foot=(-0.26, 0, -0.32))
    return keyed((0, GUARD), (0.08, snap), (0.3, folded), (0.62, sagging), (0.95, swaying), (1.3, GROGGY),
                 lag=WHIP)


def _buckled(side):
    """The leaping hook: it turns him half round and his legs give; a glove touches the canvas before he comes
    back up."""
    rear = (-0.24 + 0.10 * side, 0, -0.44)
    snap = JOLTED.but(hips=(0.06 * side, 0.90, -0.08), chest=(-2, -20 + 36 * side, 20 * side),
                      head=(-6, 66 * side, 36 * side), shrug=12)
    turned = FLUNG.but(hips=(0.12 * side, 0.80, -0.18), pelvis=(2, -32 + 40 * side, 10 * side),
                       chest=(14, -20 + 60 * side, 26 * side), head=(10, 70 * side, 24 * side), r_foot=rear)
    down = GROGGY.but(hips=(0.16 * side, 0.58, -0.24), pelvis=(24, -22 + 30 * side, 8 * side),
                      chest=(54, -20 + 34 * side, 20 * side), head=(40, 20 * side, 10 * side), r_foot=rear,
                      l_fist=At(0.34 + 0.10 * side, 0.10, 0.20), r_fist=(-0.30, 1.04, 0.30),
                      l_elbow=(0.6, -1, 0), r_sole=(40, -42, 0))
    pushing = down.but(hips=(0.12 * side, 0.66, -0.24), chest=(40, -20 + 20 * side, 10 * side),
                       l_fist=At(0.36 + 0.10 * side, 0.24, 0.26), head=(24, 6 * side, 4 * side))
    up = JOLTED.but(hips=(0.05 * side, 0.86, -0.16), head=(14, -10 * side, 0), r_foot=rear)
    return keyed((0, GUARD), (0.07, snap), (0.25, turned), (0.55, down), (0.8, pushing), (1.12, up), (1.5, GUARD),
                 lag=WHIP)


def _launched(side):
    """An uppercut from his left for `side` -1: it lifts him onto his toes with his head thrown back and his arms
    flung wide; he reels back on his heels, folds forward and covers up."""
    rear, lead = (-0.24, 0, -0.60), (0.13, 0, -0.10)
    snap = JOLTED.but(hips=(0.0, 0.97, -0.06), chest=(-12, -20 + 8 * side, 4 * side), head=(-52, 12 * side, 8 * side),
                      shrug=14, l_sole=(24, -14, 0), r_sole=(32, -42, 0))
    lifted = FLUNG.but(hips=(0.02 * side, 0.95, -0.22), pelvis=(-10, -28, 0), chest=(-26, -16 + 10 * side, 8 * side),
                       head=(-56, 14 * side, 10 * side), l_fist=(0.66, 1.50, 0.12), r_fist=(-0.64, 1.44, 0.14),
                       r_foot=rear, l_sole=(-16, -14, 0), r_sole=(0, -42, 0))
    reeling = lifted.but(hips=(0.03 * side, 0.88, -0.36), chest=(-16, -16, 4 * side), head=(-30, 6 * side, 6 * side),
                         l_foot=lead, l_fist=(0.48, 1.28, 0.24), r_fist=(-0.46, 1.22, 0.26))
    folded = GROGGY.but(hips=(0.02 * side, 0.82, -0.34), chest=(34, -14, 0), head=(32, 0, 0), l_foot=lead,
                        r_foot=rear)
    covered = JOLTED.but(hips=(0.01 * side, 0.88, -0.18), chest=(24, -20, 0), head=(20, -4, 0), r_foot=rear)
    return keyed((0, GUARD), (0.08, snap), (0.28, lifted), (0.55, reeling), (0.85, folded), (1.12, covered),
                 (1.5, GUARD), lag=WHIP)


TAKEN = {"ragepunch01_hited": _spun(1), "ragepunch02_hited": _doubled(-1), "ragepunch03_hited": _buckled(1),
         "ragepunch04_hited": _launched(-1)}
