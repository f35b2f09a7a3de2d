"""The boxer's skeleton, in metres: y up, facing +z, his left at +x, the origin between his soles.

Every bone rests with no rotation, so a bone's axes are the model's and its local position is the offset from its
parent's joint. The rest pose is an A-pose: straight arms 45 degrees below the horizontal, thumbs forward (+z), palms
towards the thighs, so elbows fold towards +z and knees towards -z.
"""
import numpy as np

from common.glb import Node

ROOT = "Bip001"

# Short name: (parent, rest position in the model). A left bone ("L ...") has a mirrored right twin.
_TRUNK = {
    "Pelvis": (ROOT, (0, 1.00, 0)),
    "Spine": ("Pelvis", (0, 1.08, 0)),
    "Spine1": ("Spine", (0, 1.25, 0)),
    "Neck": ("Spine1", (0, 1.54, -0.02)),
    "Head": ("Neck", (0, 1.64, 0)),
}
_LEFT = {
    "L Clavicle": ("Neck", (0.03, 1.50, 0)),
    "L UpperArm": ("L Clavicle", (0.22, 1.48, -0.01)),
    "L Forearm": ("L UpperArm", (0.44, 1.26, -0.01)),
    "L Hand": ("L Forearm", (0.635, 1.065, -0.01)),
    "L Thigh": ("Spine", (0.10, 0.95, 0)),
    "L Calf": ("L Thigh", (0.135, 0.53, 0.01)),
    "L Foot": ("L Calf", (0.16, 0.095, -0.02)),
    "L Toe0": ("L Foot", (0.16, 0.025, 0.115)),
}

HEIGHT = 1.86
GLOVE_LENGTH = 0.21  # From the wrist to the glove's tip, along the arm.
GLOVE_RADIUS = 0.082
CHIN = np.array([0, 1.60, 0.10])
HEEL_Z, TOE_TIP_Z = -0.09, 0.19


def full_name(short):
    """ "L Hand" is "Bip001 L Hand" in the model."""
    return short if short == ROOT else f"{ROOT} {short}"


def _bones():
    right = {name.replace("L ", "R "): (parent.replace("L ", "R "), (-x, y, z))
             for name, (parent, (x, y, z)) in _LEFT.items()}
    return {ROOT: (None, _TRUNK["Pelvis"][1]), **_TRUNK, **_LEFT, **right}


PARENT = {name: parent for name, (parent, _) in _bones().items()}  # By short name, parents first.
JOINT = {name: np.array(position, float) for name, (_, position) in _bones().items()}
BONES = list(PARENT)


def offset(bone):
    """The bone's local rest position."""
    return JOINT[bone] - JOINT[PARENT[bone]] if PARENT[bone] else JOINT[bone]


def path(bone):
    """The bone's path below the model's root."""
    return f"{path(PARENT[bone])}/{full_name(bone)}" if PARENT[bone] else ROOT


def nodes():
    """A fresh tree of model nodes, by short name; the top one is `ROOT`."""
    tree = {bone: Node(full_name(bone), translation=offset(bone)) for bone in BONES}
    for bone in BONES[1:]:
        tree[PARENT[bone]].children.append(tree[bone])
    return tree
