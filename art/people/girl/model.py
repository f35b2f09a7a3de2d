"""Makes the ring-card girl: Models/round_girl, her clip sets and the round cards."""
from boxer import skeleton
from common import glb
from common.content import CONTENT, write_clip_set
from people.girl import body, cards, head, walk
from people.girl.figure import CARD_CENTRE, JOINT

MODEL = "Models/round_girl"


def write():
    nodes = skeleton.nodes()
    for bone, parent in skeleton.PARENT.items():
        nodes[bone].translation = JOINT[bone] - JOINT.get(parent, 0)
    nodes["Head"].children.append(glb.Node("head", mesh=head.mesh()))
    nodes["Spine1"].children.append(glb.Node("roundbrand_01", CARD_CENTRE - JOINT["Spine1"], mesh=cards.mesh()))
    skinned = glb.Node("body", mesh=body.mesh(), skin=[nodes[bone] for bone in skeleton.BONES])
    glb.write(CONTENT / f"{MODEL}.glb", glb.Node("RoundGirl", children=[nodes[skeleton.ROOT], skinned]),
              {"walk_01": walk.RIG.tracks(walk.stride(), nodes)})
    write_clip_set("round_girl", MODEL, {"walk_01": {"wrap": "Loop"}})
    write_clip_set("round_girl_lap", MODEL, {"girl_01": walk.lap("Roundgirlandbrand")})

    folder = CONTENT / "Textures" / "Brand"
    folder.mkdir(parents=True, exist_ok=True)
    for number in range(1, cards.ROUNDS + 1):
        (folder / f"Brand_{number}.png").write_bytes(cards.picture(number))
