"""Where the moving spectators sit and stand. The plan is the same in every venue."""
import itertools
import json
from dataclasses import dataclass

import numpy as np

from common import grids
from people import cheering, spectator, spectators
from venues.fittings import SEATED_ROW, STANDING_ROW

_ROWS = ((SEATED_ROW, 9, 0.74, True), (STANDING_ROW, 11, 0.76, False))  # Row, places, spacing, seated.


@dataclass
class Place:
    look: str
    seated: bool
    position: np.ndarray
    yaw: float
    scale: float


def places():
    random = np.random.default_rng(5)
    for side in range(4):
        for (distance, y), count, spacing, seated in _ROWS:
            for index, look in enumerate(random.permutation(list(spectator.LOOKS))[:count]):
                x = (index - (count - 1) / 2) * spacing + random.uniform(-0.1, 0.1)
                position = grids.place((x, y, random.uniform(-0.08, 0.08) - distance), yaw=side * 90)
                size = 1 if seated else random.uniform(0.94, 1.04) - 0.05 * spectator.LOOKS[look].woman
                yield Place(str(look), seated, position, side * 90 - x * 6 + random.uniform(-8, 8), size)


def frozen():
    """The spectators as still meshes, for pictures."""
    random = np.random.default_rng(6)
    bodies = {name: spectator.body(name, look) for name, look in spectator.LOOKS.items()}
    meshes = []
    for place in places():
        motion = random.choice([motion for motion in cheering.MOTIONS.values() if motion.seated == place.seated])
        mesh = cheering.posed(bodies[place.look], motion, random.random())
        mesh.positions = grids.place(mesh.positions * place.scale, place.position, place.yaw)
        meshes.append(mesh)
    return meshes


def write_template(path):
    """Each spectator watches until the game picks his clip. x is mirrored into the game's space."""
    paces = itertools.cycle(spectators.PACES)
    lines = ",\n".join("  " + json.dumps({
        "template": "People/Spectator",
        "with": {"look": place.look, "pace": next(paces), "seated": place.seated,
                 "clip": "watchsit_01" if place.seated else "watchstand_01"},
        "position": (place.position * (-1, 1, 1)).round(2).tolist(), "rotation": [0, -round(place.yaw), 0],
        "scale": round(place.scale, 2)}) for place in places())
    path.write_text(f'{{"name": "viewers", "note": "Made by art/venues/viewers.py.", "children": [\n{lines}]}}\n')
