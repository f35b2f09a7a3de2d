"""Writes the spectators' models and their clip sets."""
from common import glb
from common.content import CONTENT, write_clip_set
from people import cheering, spectator

# One clip set for each pace, so that neighbours who start a clip together drift apart.
PACES = {"calm": 0.8, "steady": 0.93, "keen": 1.07, "wild": 1.21}
_CLIPS = "Models/People/spectator_clips"


def write():
    for name, look in spectator.LOOKS.items():
        bones = spectator.skeleton()
        body = glb.Node("body", mesh=spectator.body(name, look), skin=list(bones.values()))
        glb.write(CONTENT / f"Models/People/{name}.glb", glb.Node(name, children=[bones["hips"], body]))
    bones = spectator.skeleton()
    glb.write(CONTENT / f"{_CLIPS}.glb", glb.Node("spectator", children=[bones["hips"]]),
              {name: cheering.tracks(motion, bones) for name, motion in cheering.MOTIONS.items()})
    for pace, speed in PACES.items():
        write_clip_set(f"spectator_{pace}", _CLIPS,
                       {name: {"wrap": "Loop", "speed": speed} for name in cheering.MOTIONS})
