"""The gym's moving props, lit by the game and placed for a boxer who stands at the origin and faces +z."""
import numpy as np
from scipy.spatial.transform import Rotation

from common import glb
from venues import bake, equipment, gym
from venues.finishes import CHARCOAL
from venues.stage import Stage

_BAG_HOOK, _BAG_TOP = (0, 2.75, 1.15), 1.95
_BALL_SWIVEL = (0, 1.6 + equipment.BALL_DROP, 0.82)
_BOARD_SETBACK = 0.17  # Keeps the board clear of the boxer's gloves.
_REBOUND_SECONDS = 0.9
_LEATHER = "#a82024"


def _node(name, position, build, *arguments):
    stage = Stage()
    build(stage, *arguments)
    return glb.Node(name, position, mesh=bake.lit(stage, "gym_prop"))


def write_heavy_bag(path):
    chain = _node("gym_chain", _BAG_HOOK, Stage.tube, [(0, gym.CEILING - _BAG_HOOK[1], 0), (0, 0, 0)], 0.018, CHARCOAL)
    bag = _node("sandbag_01", _BAG_HOOK, equipment.heavy_bag, _BAG_HOOK[1] - _BAG_TOP, _LEATHER, 24, 400)
    glb.write(path, glb.Node("sandbag", children=[chain, bag]))


def write_reflex_bag(path):
    board = _node("board", np.add(_BALL_SWIVEL, (0, 0, _BOARD_SETBACK)), equipment.speedball_platform,
                  gym.CEILING - _BALL_SWIVEL[1])
    swivel = glb.Node("speedball_01", _BALL_SWIVEL, children=[_node("ball", None, equipment.speedball)])
    glb.write(path, glb.Node("reflexbag", children=[board, swivel]))


def write_rebound(path):
    """The ball's rattle after a punch. The clip moves the child "ball" of whatever plays it."""
    ball = glb.Node("ball")
    t = np.linspace(0, 1, 55)
    swing = np.stack([-64 * np.sin(t * 8 * np.pi), 0 * t, 9 * np.sin(t * 5 * np.pi)], 1) * ((1 - t) ** 1.3)[:, None]
    track = glb.Track(ball, "rotation", t * _REBOUND_SECONDS, Rotation.from_euler("xyz", swing, True).as_quat())
    glb.write(path, glb.Node("speedball_01", children=[ball]), {"Take 00": [track]})


def write_barbell(path):
    glb.write(path, glb.Node("dumbbell", children=[_node("barbell", None, equipment.barbell)]))
