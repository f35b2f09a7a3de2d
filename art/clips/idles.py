"""Standing, guarding and footwork: the loops between the blows."""
from clips.motion import keyed, stepping, still
from clips.pose import both
from clips.stances import GROGGY, GUARD, SHELL, STAND

SHUFFLE_SPEED = 0.35  # Metres a second; the bout mostly moves a boxer at about this pace.


def bouncing(motion, bounces, height):
    """Springs in the knees; chest, head and gloves follow a little late."""
    return (motion.waving(bounces, hips=(0, height, 0), l_sole=(height * 180, 0, 0), r_sole=(height * 330, 0, 0))
            .waving(bounces, 0.12, chest=(-height * 70, 0, 0))
            .waving(bounces, 0.2, l_fist=(0, height * 0.6, 0), r_fist=(0, height * 0.4, 0)))


def breathing(motion, breaths, depth=1.0):
    return motion.waving(breaths, chest=(-1.3 * depth, 0, 0), shrug=1.6 * depth, head=(-0.6 * depth, 0, 0))


def _normal():
    # As long as the walk-in, which ends over it.
    return (bouncing(still(GUARD, 3.0), 5, 0.016)
            .waving(2, hips=(0.016, 0, 0), chest=(0, 3, 2), head=(0, 0, -1))
            .waving(1, hips=(0, 0, 0.012), pelvis=(0, 3, 0))
            .waving(3, l_fist=(0.012, 0, 0.018), r_fist=(0.006, 0, -0.008)))


def _ready():
    return (bouncing(still(GUARD.but(l_sole=(7, -14, 0)), 2.0), 4, 0.024)
            .waving(2, 0.12, hips=(0.008, 0, 0.02), chest=(0, -3, 0))
            .waving(1, chest=(0, 0, 3), hips=(0.01, 0, 0))
            .waving(2, 0.25, l_fist=(0.02, 0, 0))
            .waving(2, l_fist=(0, 0.018, 0.012)))


def _stand():
    return (breathing(still(STAND, 4.0), 1)
            .waving(1, 0.2, hips=(0.008, 0, 0), pelvis=(0, 1, -0.8), head=(0, 2, 0))
            .waving(1, 0.1, **both(fist=(0.008, 0.006, 0.008))))


# Square on, the gloves apart and then knocked together.
GLOVES_APART = STAND.but(chest=(2, 0, 0), head=(6, 0, 0), **both(fist=(0.27, 1.33, 0.36), elbow=(1, -0.7, -0.3)))
GLOVES_MEET = GLOVES_APART.but(chest=(8, 0, 0), shrug=5, **both(fist=(0.085, 1.33, 0.35), twist=50))


def _exciting():
    toes = {"hips": (0, 0.965, 0), **both(sole=(10, 12, 0))}
    apart, meet = GLOVES_APART.but(**toes), GLOVES_MEET.but(**toes)
    flex = apart.but(chest=(-8, 0, 0), head=(-8, 0, 0), **both(fist=(0.47, 1.74, 0.10), elbow=(1, -0.6, 0)))
    return bouncing(keyed((0, apart), (0.16, meet), (0.42, apart), (0.58, meet), (1.05, flex),
                          (1.6, flex.but(head=(-6, 14, 0), chest=(-8, 8, 0))), (2.1, apart), loop=True), 5, 0.022)


def _relax():
    loose = STAND.but(hips=(0, 0.975, 0), head=(4, 0, 0), **both(fist=(0.34, 0.85, 0.14)))
    motion = keyed((0, loose), (0.6, loose.but(head=(6, 6, 16), shrug=-2)), (1.0, loose.but(head=(18, 0, 0))),
                   (1.4, loose.but(head=(6, -6, -16))), (2.0, loose.but(head=(-8, 0, 0), chest=(-6, 0, 0), shrug=12)),
                   (2.4, loose.but(shrug=-4, chest=(4, 0, 0))), (3.6, loose), loop=True)
    return (breathing(motion, 2, 1.5).waving(2, hips=(0.025, 0, 0), pelvis=(0, 3, -2), chest=(0, -4, 1))
            .waving(6, l_fist=(0.008, 0.012, 0.025), r_fist=(0.008, -0.012, -0.025), l_twist=14, r_twist=-14))


def dizzy():
    return (still(GROGGY, 2.4).waving(1, hips=(0.035, 0, 0)).waving(1, 0.25, hips=(0, 0, 0.015))
            .waving(1, 0.1, chest=(0, 7, 5)).waving(1, 0.35, chest=(3, 0, 0))
            .waving(2, 0.2, head=(0, 8, 13), hips=(0, 0.018, 0)).waving(2, 0.45, head=(11, 0, 0))
            .waving(1, 0.3, l_fist=(0.04, 0.04, 0), r_fist=(0.04, -0.04, 0)))


def _shuffle(x, z, lead):
    """Step and follow: the foot on the side he goes to moves first, and the feet never cross."""
    motion = bouncing(still(GUARD, 0.5), 1, 0.014).waving(1, 0.1, hips=(0.012 * x, 0, 0.012 * z), chest=(0, 2, 2 * x))
    return stepping(motion, 1, (SHUFFLE_SPEED * x, 0, SHUFFLE_SPEED * z), lift=0.03, lead=lead, gap=0.42)


def _block(pose):
    """Covered up and breathing hard behind the gloves: the chest heaves and lifts the shoulders, the knees keep a
    small spring, and the gloves work in turn, a jab's worth of twitch, without leaving the face."""
    motion = bouncing(still(pose, 2.4), 4, 0.024)
    # A breath is drawn quicker than it is let go: the second wave sharpens the intake.
    motion = breathing(breathing(motion, 2, 3.2), 4, 1.0)
    return (motion.waving(6, l_fist=(0.005, 0.012, 0.014), l_twist=10)
            .waving(6, 0.5, r_fist=(-0.005, 0.012, 0.014), r_twist=-10)
            .waving(2, 0.15, head=(2.5, 0, 0))
            .waving(1, hips=(0.016, 0, 0), chest=(0, 3, 2), pelvis=(0, 2, 0)))


IDLES = {"idle_stand": _stand(), "idle_exciting": _exciting(), "idle_normal": _normal(), "idle_ready": _ready()}
RELAX = _relax()

WALKS = {"walk_front": _shuffle(0, 1, "l"), "walk_back": _shuffle(0, -1, "r"),
         "walk_left": _shuffle(1, 0, "l"), "walk_right": _shuffle(-1, 0, "r")}

# Against a hook the glove on that side covers the ear.
BLOCKS = {
    "block_normal": _block(SHELL),
    "block_left": _block(SHELL.but(chest=(22, -20, -4), head=(20, -10, -5), l_fist=(0.215, 1.73, 0.10),
                                   l_elbow=(0.2, -0.6, 1), l_twist=0, r_fist=(-0.04, 1.65, 0.25))),
    "block_right": _block(SHELL.but(chest=(22, 6, 4), head=(20, 8, 5), r_fist=(-0.20, 1.73, 0.10),
                                    r_elbow=(-0.2, -0.6, 1), r_twist=0, l_fist=(0.07, 1.65, 0.26))),
}
