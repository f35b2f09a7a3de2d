"""Before and after the fight: the salute, the walk to the centre, the winner and the loser."""
from clips.idles import GLOVES_APART, GLOVES_MEET, breathing
from clips.motion import keyed, stepping
from clips.pose import both
from clips.stances import GUARD, STAND

WALK_IN_SECONDS, WALK_IN_METRES = 3.0, 1.9

ARMS_UP = STAND.but(chest=(-8, 0, 0), head=(-16, 0, 0), **both(fist=(0.46, 2.17, 0.10), elbow=(1, 0, -0.3), twist=0))
ARMS_COCKED = ARMS_UP.but(hips=(0, 0.94, 0), chest=(2, 0, 0), head=(-2, 0, 0),
                          **both(fist=(0.44, 1.80, 0.17), elbow=(1, -0.7, 0.2)))
RIGHT_RAISED = ARMS_UP.but(hips=(0.02, 0.99, 0), chest=(-6, 12, 5), head=(-14, -14, 0), r_fist=(-0.27, 2.21, 0.12),
                           l_fist=(0.25, 1.28, 0.30), l_elbow=(0.6, -1, -0.5), r_sole=(16, -12, 0))


def _salute():
    return keyed((0, STAND), (0.2, GLOVES_MEET.but(hips=(0, 0.94, 0))), (0.5, RIGHT_RAISED),
                 (1.05, RIGHT_RAISED.but(head=(-10, 16, 0))), (1.6, STAND))


def _walk_in():
    """A swagger; he knocks his gloves together twice and sinks into his guard."""
    cycles = 2.5
    legs = {"hips": (0, 0.985, 0), **both(foot=(0.15, 0, 0.11), sole=(0, 9, 0))}
    loose = STAND.but(chest=(4, 0, 0), head=(7, 0, 0), **both(fist=(0.35, 0.98, 0.25)), **legs)
    apart, meet = GLOVES_APART.but(**legs), GLOVES_MEET.but(**legs)
    motion = keyed((0, loose), (1.0, loose), (1.4, apart), (1.55, meet), (1.85, apart), (2.0, meet),
                   (WALK_IN_SECONDS, GUARD.but(**legs)))
    return (stepping(motion, cycles, (0, 0, WALK_IN_METRES / WALK_IN_SECONDS), lift=0.05, roll=24)
            .waving(cycles, 0.2, pelvis=(0, -6, 0), chest=(0, 11, 0), l_fist=(0, 0, -0.02), r_fist=(0, 0, 0.02))
            .waving(cycles, -0.05, hips=(-0.022, 0, 0), chest=(0, 0, -2)).waving(2 * cycles, 0.15, hips=(0, 0.012, 0))
            .settling(GUARD, 0.45))


def _victory():
    """He looks round the hall, pumps his right glove twice, and hops with both arms up. The loop's seam falls in
    the look round, where nothing moves fast."""
    hop = ARMS_UP.but(hips=(0, 1.05, 0), **both(sole=(32, 12, 0)))
    pump = RIGHT_RAISED.but(hips=(0, 0.95, 0), r_fist=(-0.36, 1.84, 0.20), r_elbow=(-1, -0.7, 0.2))
    looking_left = ARMS_UP.but(chest=(-9, 16, 0), head=(-14, 26, 0))
    return keyed((0, looking_left), (0.5, ARMS_UP.but(chest=(-9, -14, 0), head=(-14, -26, 0))), (0.85, pump),
                 (1.07, RIGHT_RAISED), (1.3, pump), (1.52, RIGHT_RAISED), (2.0, ARMS_COCKED), (2.26, hop),
                 (2.56, ARMS_COCKED), (2.82, hop), (3.2, looking_left), lag={"head": 0.05}, loop=True)


def _defeat():
    """Head hung and shaking; a glove goes to the brow and drops again."""
    slump = STAND.but(hips=(0, 0.975, -0.03), pelvis=(4, 0, 0), chest=(17, 0, 0), head=(42, 0, 0), shrug=-7,
                      **both(fist=(0.29, 0.86, 0.26)))
    brow = slump.but(chest=(20, 6, 0), head=(40, -6, -4), r_fist=(-0.07, 1.66, 0.27), r_elbow=(-0.4, -1, 0.3),
                     r_twist=-50)
    return breathing(keyed((0, slump), (0.35, slump.but(head=(42, 18, 0))), (0.75, slump.but(head=(42, -18, 0))),
                           (1.15, slump.but(head=(42, 12, 0))), (1.9, brow), (2.9, brow.but(head=(44, 6, 0))),
                           (3.7, slump), (4.2, slump), loop=True), 2, 2)


SALUTE, WALK_IN, VICTORY, DEFEAT = _salute(), _walk_in(), _victory(), _defeat()
