"""Knock-downs and the stages of getting up.

Every fall ends on the back, and the game fades between the stages in either order, so each stage keeps the limbs
close to where its neighbours have them.
"""
import numpy as np

from clips.idles import breathing
from clips.motion import keyed
from clips.pose import At, both
from clips.reactions import FLUNG, JOLTED
from clips.stances import GUARD
from common.maths import ramp

LANDED = 1.36  # The game plays the thud at 0.86 s, when the back lands; by this time he lies still.
FALL_LENGTH = 3.6  # The count's camera takes over 3 s after the fall starts: until then he lies winded.
SLACK = {"head": 0.05, "l_fist": 0.07, "r_fist": 0.09}  # Seconds by which the limbs of a limp body trail its trunk.
COUNT = 11.5  # Seconds that a boxer may lie: the count, and a little more.

FLAT = GUARD.but(
    hips=(0, 0.135, -0.52), pelvis=(-88, 0, 0), chest=(-89, 0, 0), head=(-92, 24, 0), shrug=0,
    l_fist=At(0.72, 0.09, -0.62), r_fist=At(-0.80, 0.09, -0.64), **both(elbow=(0.4, 1, -0.12), twist=-30),
    l_foot=(0.22, 0, 0.36), l_sole=(-30, 10, 8), r_foot=(-0.26, 0.02, 0.50), r_sole=(-62, -10, -34))

# Up on one glove, the right leg folding under him.
SITTING = FLAT.but(
    hips=(0, 0.15, -0.42), pelvis=(-42, -8, 0), chest=(-22, -14, -15), head=(20, -6, -6),
    l_fist=At(0.22, 0.50, 0.02), l_elbow=(1, -0.5, -0.3), l_twist=50,
    r_fist=At(-0.72, 0.10, -0.55), r_elbow=(-0.4, 0.6, -0.6), r_twist=20,
    l_foot=(0.19, 0, 0.31), l_sole=(0, 6, 0), r_foot=(-0.09, 0.055, -0.24), r_sole=(16, -17, -62))

# On his right knee, the left glove on the left knee and the right one on the canvas.
KNEELING = SITTING.but(
    hips=(-0.03, 0.47, -0.24), pelvis=(28, -18, 0), chest=(60, -4, -12), head=(50, 0, 0),
    l_fist=At(0.10, 0.56, 0.26), r_fist=At(-0.34, 0.09, 0.24), l_elbow=(1, -0.2, -0.4),
    l_foot=(0.17, 0, 0.31), l_sole=(0, 4, 0), r_foot=(-0.21, 0, -0.60), r_sole=(70, -18, -3))

RISING = KNEELING.but(
    hips=(0, 0.72, -0.19), pelvis=(26, -22, 0), chest=(42, -10, 0), head=(14, 0, 0),
    l_fist=At(0.17, 0.66, 0.24), r_fist=At(-0.28, 0.62, 0.08), r_elbow=(-1, 0, -0.6), r_twist=50,
    l_foot=GUARD["l_foot"], l_sole=(0, -4, 0), r_foot=(-0.22, 0, -0.30), r_sole=(30, -32, 0))


def _fall(side, struck):
    """He is thrown back, and to his left for `side` +1; the knees go, the seat lands, then the back and the head."""
    drift, heading = 0.30 * side, 28 * side

    def down(pose, height, pelvis, chest, head, roll, **more):
        return pose.but(hips=(drift, height, -0.52), pelvis=(pelvis, roll * side * 0.7, heading * -pelvis / 90),
                        chest=(chest, roll * side, heading * -chest / 90),
                        head=(head, roll * side + 24 * (side or 1) * (head < -80), heading * -head / 90), **more)

    feet = {"l_foot": (0.22 - 0.12 * side, 0, 0.33), "r_foot": (-0.26 - 0.12 * side, 0.02, 0.42)}
    kicked = {name: (x, 0.2, z + 0.03) for name, (x, _, z) in feet.items()}
    arms = FLAT.but(l_fist=(0.76, 1.22, 0), r_fist=(-0.74, 1.14, 0), **feet)
    reel = FLUNG.but(hips=(drift * 0.4, 0.88, -0.20), pelvis=(-8, -24 + 22 * side, 4 * side), head=struck,
                     chest=(-22, -12 + 44 * side, 18 * side), l_sole=(-16, -10, 0), r_sole=(8, -36, 0))
    # The gloves drop as the legs go: out cold, nothing holds them up, and they trail the body to the canvas.
    buckle = reel.but(hips=(drift * 0.8, 0.58, -0.40), pelvis=(-20, -10 + 20 * side, 8 * side),
                      chest=(-18, 34 * side, 20 * side), head=(-4, 36 * side, 20 * side), r_sole=(0, -24, 0),
                      l_fist=(0.44, 1.08, 0.22), r_fist=(-0.42, 1.02, 0.20), **both(elbow=(0.7, -1, -0.2), twist=30))
    seat = down(buckle, 0.155, -52, -42, -16, 24, l_sole=(-36, 4, 0), r_sole=(-24, -14, -10),
                r_foot=(-0.26 - 0.06 * side, 0.03, 0.16), l_foot=feet["l_foot"], l_fist=(0.56, 1.30, 0.34),
                r_fist=(-0.54, 1.24, 0.32), **both(elbow=(1, -0.2, -0.3)))
    back = down(arms, 0.16, -98, -88, -72, 12, l_fist=(0.66, 1.50, 0.36), r_fist=(-0.64, 1.44, 0.40),
                **both(elbow=(1, 0.2, -0.3)), **kicked)
    bounce = down(arms, 0.165, -94, -83, -92, 0, **{name: (x, y + 0.04, z) for name, (x, y, z) in kicked.items()})
    rest = down(arms, 0.135, -88, -89, -92, 0)
    snap = JOLTED.but(hips=(drift * 0.1, 0.93, -0.07), chest=(-6, -20 + 24 * side, 10 * side), head=struck)
    # Winded on his back: the head lolls over, a glove lifts off the canvas and drops, a knee comes up.
    lolled = rest.but(head=(-84, -14 * (side or 1), heading))
    lifted = lolled.but(r_fist=(-0.70, 1.10, 0.22), r_elbow=(1, 0.4, -0.6))
    kneed = lolled.but(r_foot=(-0.24 - 0.12 * side, 0.02, 0.16), r_sole=(-24, -10, -20))
    fall = keyed((0, GUARD), (0.1, snap), (0.3, reel), (0.55, buckle), (0.73, seat), (0.86, back), (0.99, bounce),
                 (1.17, rest.but(head=(-86, 12 * (side or 1), heading))), (LANDED, rest), (1.9, lolled),
                 (2.2, lifted), (2.55, lolled), (3.0, kneed), (FALL_LENGTH, kneed), lag=SLACK)
    return _gasping(fall)


def _gasping(fall):
    """Deep, quick breaths from the landing on, which the chest and shoulders heave with."""
    after = ramp(fall.times, LANDED - 0.2, LANDED + 0.3)[:, None]
    breath = np.sin(2 * np.pi * (fall.times - LANDED) / 0.9)[:, None] * after
    return fall.plus(chest=breath * (-3.5, 0, 0), shrug=breath * 5, head=breath * (-2, 0, 0))


def _heaving(motion, breaths, shakes):
    """Gasping for air and shaking the head clear, over whatever the body does."""
    return (breathing(motion, breaths, 2.5).waving(shakes, 0.1, head=(0, 14, 5))
            .waving(breaths, 0.3, head=(6, 0, 0), shrug=2))


def _propping():
    """Flat on his seat, a glove planted behind him: he heaves himself up on it, strains to get his weight over his
    feet, and sags back."""
    planted = At(0.30, 0.09, -0.56)
    sagging = SITTING.but(hips=(0, 0.14, -0.45), pelvis=(-56, -6, 0), chest=(-44, -12, -18), head=(2, -4, -8),
                          l_fist=planted, l_elbow=(1, -0.2, -0.6), l_twist=30)
    pushing = SITTING.but(chest=(-24, -14, -16), head=(22, -6, -4), l_fist=planted, l_elbow=(1, -0.2, -0.6),
                          r_fist=At(-0.62, 0.12, -0.40))
    straining = pushing.but(hips=(0.01, 0.19, -0.40), pelvis=(-36, -8, 2), chest=(-12, -16, -12), head=(30, -2, 0),
                            r_fist=At(-0.36, 0.44, 0.02), r_elbow=(-1, -0.4, -0.4))
    holding = straining.but(chest=(-14, -12, -13))
    return _heaving(keyed((0, sagging), (0.55, pushing), (0.95, straining), (1.35, holding), (1.8, pushing),
                          (2.4, sagging), loop=True), 3, 2)


def _pushing_up():
    """On one knee, a glove on the canvas: he drives up off it, wobbles with the glove in the air and sinks back."""
    driving = KNEELING.but(hips=(-0.02, 0.54, -0.22), pelvis=(20, -16, 0), chest=(48, -6, -8), head=(30, 4, 0),
                           r_fist=At(-0.34, 0.20, 0.24))
    wobbling = driving.but(hips=(0.02, 0.56, -0.22), pelvis=(18, -20, 4), chest=(44, -2, 4), head=(22, -6, 6),
                           r_fist=At(-0.38, 0.28, 0.22))
    slumped = KNEELING.but(chest=(64, -4, -12), head=(62, 0, 0))
    return _heaving(keyed((0, KNEELING), (0.45, driving), (0.8, wobbling), (1.1, driving), (1.55, slumped),
                          (2.0, KNEELING), loop=True), 2, 2)


def _steadying():
    """Nearly up, gloves on his thighs: he sways, finds his legs and starts to bring his gloves up."""
    leaning = RISING.but(hips=(0.03, 0.72, -0.19), chest=(44, -8, 5))
    lifting = RISING.but(hips=(-0.01, 0.79, -0.16), pelvis=(20, -22, 0), chest=(32, -12, -3), head=(10, 0, -3),
                         l_fist=(0.30, 1.20, 0.30), r_fist=(-0.26, 1.14, 0.26), **both(elbow=(0.6, -1, -0.4)))
    swaying = RISING.but(hips=(-0.03, 0.74, -0.19), chest=(40, -12, -6), head=(18, -6, -6))
    return _heaving(keyed((0, leaning), (0.5, lifting), (0.85, lifting.but(hips=(0.01, 0.78, -0.16))),
                          (1.25, swaying), (1.6, leaning), loop=True), 2, 3)


FALLS = {"knockdown_back": _fall(0, (-46, 0, 0)),
         # Named after the side that was struck.
         "knockdown_right": _fall(1, (-16, 62, 26)), "knockdown_left": _fall(-1, (-16, -66, -26))}

def _out_cold():
    """Flat on his back through the count, his chest heaving: his head rolls, a glove twitches and falls back, a knee
    comes up, and he lifts his head as if to look for the referee. The game holds the clip's last frame, so it lasts
    longer than any count."""
    rolled = FLAT.but(head=(-88, 34, 0))
    twitch = rolled.but(r_fist=At(-0.62, 0.22, -0.48), r_elbow=(-0.4, 0.4, -0.8))
    knee = FLAT.but(head=(-84, 10, 0), r_foot=(-0.24, 0.02, 0.10), r_sole=(-20, -10, -20))
    looking = knee.but(head=(-52, -6, 0), chest=(-80, 0, 0), l_fist=At(0.62, 0.12, -0.50))
    keys = ((0, FLAT.but(head=(-74, 0, 0))), (0.45, FLAT.but(head=(-78, 6, 0))), (0.75, FLAT), (1.8, FLAT),
            (2.4, rolled), (3.2, rolled), (3.5, twitch), (3.9, rolled), (4.2, twitch), (4.7, rolled), (5.6, FLAT),
            (6.4, knee), (7.4, knee), (7.9, looking), (8.8, looking), (9.4, knee), (10.3, FLAT.but(head=(-86, -20, 0))),
            (COUNT, FLAT))
    return breathing(keyed(*keys), 9, 3.0)


OUT_COLD = _out_cold()

# The game plays these in turn as the bar fills, and back again as it empties.
GETTING_UP = {"clinch_recover_01": _propping(), "clinch_recover_02": _pushing_up(), "clinch_recover_04": _steadying()}
