"""Bakes the boxer's clips into Models/boxer_clips and lists them in the clip set Clips/boxer."""
from boxer import skeleton
from clips import catalogue
from clips.rig import BOXER
from common import glb
from common.content import CONTENT, write_clip_set

MODEL = "Models/boxer_clips"


def main():
    nodes = skeleton.nodes()
    animations = {name: BOXER.tracks(motion, nodes) for name, motion in catalogue.MOTIONS.items()}
    glb.write(CONTENT / f"{MODEL}.glb", glb.Node("Boxer", children=[nodes[skeleton.ROOT]]), animations)
    write_clip_set("boxer", MODEL, catalogue.clips())


if __name__ == "__main__":
    main()
