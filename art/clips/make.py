"""Bakes the boxer's clips into Models/boxer_clips and lists them in the clip set Clips/boxer."""
import json
from pathlib import Path

from boxer import skeleton
from clips import catalogue
from clips.rig import BOXER
from common import glb

CONTENT = Path(__file__).resolve().parents[2] / "content"
MODEL = "Models/boxer_clips"


def write_clip_set(name, source, clips):
    """Writes Clips/`name`, one clip to a line."""
    lines = ",\n".join(f"  {json.dumps(clip)}: {json.dumps(entry)}" for clip, entry in clips.items())
    path = CONTENT / "Clips" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"source": "{source}",\n "clips": {{\n{lines}}}}}\n')


def main():
    nodes = skeleton.nodes()
    animations = {name: BOXER.tracks(motion, nodes) for name, motion in catalogue.MOTIONS.items()}
    glb.write(CONTENT / f"{MODEL}.glb", glb.Node("Boxer", children=[nodes[skeleton.ROOT]]), animations)
    write_clip_set("boxer", MODEL, catalogue.clips())


if __name__ == "__main__":
    main()
