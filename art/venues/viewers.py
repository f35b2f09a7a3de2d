"""Where the moving spectators sit and stand: each venue its own people, and the judges at every ring."""
import json
from dataclasses import dataclass

import numpy as np

from common import grids
from people import cheering, spectator, spectators
from venues.fittings import JUDGE_SEAT, SEATED_ROW, STANDING_ROW

# Rows from the front: (distance, floor height), places, spacing, seated.
_SEATED, _STANDING = (SEATED_ROW, 9, 0.74, True), (STANDING_ROW, 11, 0.76, False)
_PRESSED = ((SEATED_ROW[0] - 0.1, 0), 11, 0.64, False)  # Standing right up against the hoarding.


@dataclass
class Crowd:
    people: str  # A key of `spectator.CROWDS`.
    rows: tuple
    filming: float = 0  # The share of phone holders who film the whole night.


CROWDS = {1: Crowd("cellar", (_PRESSED, ((STANDING_ROW[0], 0.2), 13, 0.66, False))),
          2: Crowd("harbour", (((SEATED_ROW[0] - 0.1, 0), 9, 0.78, False), _STANDING)),
          3: Crowd("theatre", (_SEATED, (STANDING_ROW, 10, 0.8, True))),
          4: Crowd("rooftop", (_SEATED, _STANDING), filming=0.6),
          5: Crowd("arena", ((SEATED_ROW, 10, 0.68, True), ((STANDING_ROW[0], 0.2), 13, 0.66, False)), filming=0.8)}
JUDGE_SIDES = (1, 2, 3)  # In the order of `Stage.around`; the fourth is the press's.
_JUDGES = ("judge_man_1", "judge_woman_1", "judge_man_2")


@dataclass
class Place:
    look: str
    seated: bool
    position: np.ndarray
    yaw: float
    scale: float
    clips: str


def places(number):
    """The venue's crowd, front row first."""
    crowd = CROWDS[number]
    looks = spectator.CROWDS[crowd.people]
    random = np.random.default_rng(5 + number)
    for side in range(4):
        for row, ((distance, y), count, spacing, seated) in enumerate(crowd.rows):
            names = list(random.permutation(list(looks)))
            names = (names * 2)[:count]
            random.shuffle(names)
            for index, look in enumerate(names):
                x = (index - (count - 1) / 2) * spacing + random.uniform(-0.1, 0.1)
                if row == 0 and side in JUDGE_SIDES and abs(x) < 0.75:
                    continue  # The judge's place.
                z = random.uniform(-0.08, 0.08) - distance
                size = (1 if seated else random.uniform(0.94, 1.04)) - 0.04 * looks[look].woman
                filming = looks[look].prop == "phone" and random.random() < crowd.filming
                clips = spectators.clip_set(index * 5 + side * 3 + row * 7, filming)
                yield Place(f"{crowd.people}_{look}", seated, grids.place((x, y, z), yaw=side * 90),
                            side * 90 - x * 6 + random.uniform(-8, 8), size, clips)


def judges():
    for side, look in zip(JUDGE_SIDES, _JUDGES):
        yield Place(look, True, grids.place((0, 0, -JUDGE_SEAT), yaw=side * 90), side * 90, 1, spectators.JUDGES)


def frozen(number):
    """The venue's spectators and its judges as still meshes, for pictures."""
    random = np.random.default_rng(6)
    takes = cheering.takes()
    meshes = []
    for place in [*places(number), *judges()]:
        motion = random.choice([take for name, take in takes.items() if take.seated == place.seated
                                and not take.once and "film" not in name])
        if place.clips == spectators.JUDGES:
            motion = takes["watchsit_01_0"]
        mesh = cheering.posed(spectator.body(place.look, spectator.LOOKS[place.look]), motion, random.random())
        mesh.positions = grids.place(mesh.positions * place.scale, place.position, place.yaw)
        meshes.append(mesh)
    return meshes


def _write(path, name, note, people):
    """Each spectator watches until the game picks his clip. x is mirrored into the game's space."""
    lines = ",\n".join("  " + json.dumps({
        "template": "People/Spectator",
        "with": {"look": place.look, "clips": place.clips, "seated": place.seated,
                 "clip": "watchsit_01" if place.seated else "watchstand_01"},
        "position": (place.position * (-1, 1, 1)).round(2).tolist(), "rotation": [0, -round(place.yaw), 0],
        "scale": round(place.scale, 2)}) for place in people)
    path.write_text(f'{{"name": "{name}", "note": "{note} Made by art/venues/viewers.py.", "children": [\n{lines}]}}\n')


def write_templates(folder):
    _write(folder / "viewers.json", "viewers", "The judges, at every ring.", judges())
    for number, crowd in CROWDS.items():
        _write(folder / f"crowd_{number}.json", "crowd", f"The {crowd.people}'s spectators.", places(number))
