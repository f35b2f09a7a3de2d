"""The poses that the boxer's clips start from and come back to. He boxes left foot forward."""
from clips.pose import Pose, both

STAND = Pose(
    hips=(0, 0.99, 0), pelvis=(0, 0, 0), chest=(-2, 0, 0), head=(2, 0, 0), shrug=0,
    **both(fist=(0.37, 0.84, 0.14), elbow=(0.5, 0, -1), twist=20, foot=(0.21, 0, 0.11), sole=(0, 12, 0)))

GUARD = STAND.but(
    hips=(0, 0.92, -0.04), pelvis=(6, -32, 0), chest=(19, -20, 0), head=(11, -4, 0), shrug=6,
    l_fist=(0.235, 1.66, 0.29), l_elbow=(0.05, -1, 0), l_twist=5,
    r_fist=(-0.08, 1.63, 0.24), r_elbow=(-0.1, -1, 0), r_twist=-15,
    l_foot=(0.13, 0, 0.31), l_sole=(4, -14, 0), r_foot=(-0.24, 0, -0.23), r_sole=(18, -42, 0))

# Both gloves up against the brow, elbows in, chin down.
SHELL = GUARD.but(
    hips=(0, 0.89, -0.06), pelvis=(8, -26, 0), chest=(23, -8, 0), head=(24, -2, 0), shrug=11,
    l_fist=(0.125, 1.80, 0.235), r_fist=(-0.085, 1.80, 0.235), **both(elbow=(0.05, -1, 0.4), twist=-35))

# The gloves have dropped, the legs are gone and he sags forward.
GROGGY = GUARD.but(
    hips=(0, 0.90, 0.0), pelvis=(6, -22, 0), chest=(22, -10, 0), head=(17, 0, 0), shrug=-4, r_sole=(4, -42, 0),
    l_fist=(0.27, 1.14, 0.33), r_fist=(-0.24, 1.08, 0.29), **both(elbow=(0.5, -0.6, -0.6), twist=25))
