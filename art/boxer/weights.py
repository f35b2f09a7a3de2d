"""Binds the body's parts to the skeleton. Each rule maps rest positions to {bone: weights}; "L" is the near side."""
import numpy as np

from boxer import anatomy, gear
from boxer.skeleton import BONES, JOINT
from common.maths import ramp

_OTHER_SIDE = {"L ": "R ", "R ": "L "}


def bind(mesh, rule):
    """Gives each vertex its four strongest bones."""
    p = mesh.positions
    table = np.zeros((len(p), len(BONES)))
    for bone, weights in rule(p).items():
        twin = _OTHER_SIDE.get(bone[:2], bone[:2]) + bone[2:]
        table[np.arange(len(p)), np.where(p[:, 0] >= 0, BONES.index(bone), BONES.index(twin))] += weights
    mesh.joints = np.argsort(-table, axis=1, kind="stable")[:, :4]
    mesh.weights = np.take_along_axis(table, mesh.joints, 1)
    mesh.weights /= mesh.weights.sum(1, keepdims=True)
    return mesh


def chain(first, *links):
    """Each link (bone, share) takes its share of the weights of all that came before."""
    weights = {first: 1}
    for bone, share in links:
        weights = {**{name: weight * (1 - share) for name, weight in weights.items()}, bone: share}
    return weights


def _waist(y):
    return ("Spine", ramp(y, 1.0, 1.17)), ("Spine1", ramp(y, 1.15, 1.35))


def upper_body(p):
    x, y, z = np.abs(p[:, 0]), p[:, 1], p[:, 2]
    along, across, forward = anatomy.arm_space(p).T
    # Below the armpit the arm and the ribs part sharply; over the shoulder they share a wide band.
    parting = np.interp(y, (1.30, 1.44), (.012, .07))
    on_arm = ramp(anatomy.trunk(p) - anatomy.arm(p), -parting, parting)
    throat = y + .35 * np.minimum(z, .03) - .9 * np.maximum(z - .03, 0)
    near_neck = ramp(x, .13, .06)
    elbow_band = np.interp(forward, (-.04, .04), (.04, .03))
    return chain("Pelvis", *_waist(y),
                 ("L Clavicle", ramp(x, .05, .20) * ramp(y, 1.30, 1.48)),
                 ("Neck", ramp(throat, 1.50, 1.57) * near_neck),
                 ("Head", ramp(y, 1.555, 1.625) * near_neck),
                 ("L UpperArm", on_arm * ramp(along + .35 * across, -.085, .035)),
                 ("L Forearm", on_arm * ramp(along - anatomy.ELBOW_REACH, -elbow_band, elbow_band)),
                 ("L Hand", .25 * on_arm * ramp(along - anatomy.WRIST_REACH, -.18, gear.WRAP_START)))


def glove(p):
    return {"L Hand": np.ones(len(p))}


def trunks(p):
    x, y, z = np.abs(p[:, 0]), p[:, 1], p[:, 2]
    thigh = ramp(y - .25 * np.minimum(z, 0), gear.WAIST_BOTTOM, .80)
    seam = np.interp(y, (.78, .86), (.004, .07))
    own_side = ramp(x, -seam, seam)
    weights = chain("Pelvis", *_waist(y), ("L Thigh", thigh))
    return {**weights, "L Thigh": thigh * own_side, "R Thigh": thigh * (1 - own_side)}


def leg(p):
    y, z = p[:, 1], p[:, 2]
    return chain("L Thigh", ("L Calf", ramp(y - JOINT["L Calf"][1], .05, -.05)),
                 ("L Foot", ramp(y - .3 * np.maximum(z, 0), .15, .07)),
                 ("L Toe0", ramp(z - JOINT["L Toe0"][2], -.03, .02)))
