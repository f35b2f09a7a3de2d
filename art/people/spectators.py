"""Writes the spectators' models and their clip sets."""
import numpy as np

from common import glb
from common.content import CONTENT, write_clip_set
from people import cheering, spectator

# Each set plays its own takes of the game's clips at its own pace, so that neighbours who start together drift apart.
SETS, FILMING_SETS = 12, 4
_PACES = (0.82, 0.9, 0.97, 1.04, 1.12, 1.2)
_CLIPS = "Models/People/spectator_clips"


JUDGES = "spectator_judge"  # Judges watch whatever the game asks of them, and never rise.


def clip_set(number, filming=False):
    """The name of a set: a phone holder films in every clip."""
    return f"spectator_film_{number % FILMING_SETS}" if filming else f"spectator_{number % SETS}"


def _entries(number, filming):
    random = np.random.default_rng(number)
    pace = _PACES[number % len(_PACES)]
    entries = {}
    for clip in cheering.CLIPS:
        take = f"{clip}_{random.integers(cheering.TAKES_PER_CLIP)}"
        if filming:
            take = f"film{'sit' if 'sit' in clip else 'stand'}_{number % 2}"
        entries[clip] = {"take": take, "wrap": "Loop", "speed": round(pace * random.uniform(0.95, 1.05), 3)}
    for reaction in cheering.REACTIONS:
        entries[reaction] = {"wrap": "Once", "layer": 1, "speed": round(random.uniform(0.85, 1.15), 3)}
    return entries


def write():
    for name, look in spectator.LOOKS.items():
        bones = spectator.skeleton()
        body = glb.Node("body", mesh=spectator.body(name, look), skin=list(bones.values()))
        glb.write(CONTENT / f"Models/People/{name}.glb", glb.Node(name, children=[bones["hips"], body]))
    bones = spectator.skeleton()
    glb.write(CONTENT / f"{_CLIPS}.glb", glb.Node("spectator", children=[bones["hips"]]),
              {name: cheering.tracks(motion, bones) for name, motion in cheering.takes().items()})
    for number in range(SETS):
        write_clip_set(clip_set(number), _CLIPS, _entries(number, False))
    for number in range(FILMING_SETS):
        write_clip_set(clip_set(number, True), _CLIPS, _entries(number, True))
    write_clip_set(JUDGES, _CLIPS, {clip: {"take": f"watchsit_01_{index % cheering.TAKES_PER_CLIP}", "wrap": "Loop"}
                                    for index, clip in enumerate(cheering.CLIPS)})
