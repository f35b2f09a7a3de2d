"""Turns the channels of a motion (see pose.py) into the bones of a skeleton, by two-bone IK, for all frames at once."""
import numpy as np
from scipy.spatial.transform import Rotation

from boxer import skeleton
from clips.pose import SIDES
from common.glb import Track
from common.maths import unit

X, Y, Z = np.eye(3)
STRAIGHTEST = 0.997  # Share of a limb's length that it may span; a fully straight joint has no direction.
MAX_HIP_DROP = 0.08
MAX_TOE_BEND = 55
FOREARM_TWIST_SHARE = 0.4
# Thighs hang from the spine and clavicles from the neck, but ride on the pelvis and the chest: they are keyed in
# position too.
CARRIER = {**skeleton.PARENT, "L Thigh": "Pelvis", "R Thigh": "Pelvis", "L Clavicle": "Spine1", "R Clavicle": "Spine1"}


def _about(axis, degrees):
    return Rotation.from_rotvec(axis * np.radians(degrees).reshape(-1, 1))


def _trunk_turn(angles):
    pitch, yaw, roll = angles.T
    return _about(X, pitch) * _about(Z, -roll) * _about(Y, yaw)


def _frame(along, hinge):
    along = unit(along)
    third = unit(np.cross(along, hinge))
    return Rotation.from_matrix(np.stack([along, np.cross(third, along), third], axis=-1))


def _middle_joint(start, target, upper, lower, towards):
    """Bends a limb `towards` a direction. Returns its middle joint, its end and the axis of the bend."""
    axis = unit(target - start)
    span = np.linalg.norm(target - start, axis=1, keepdims=True)
    span = np.clip(span, abs(upper - lower) + 0.05, (upper + lower) * STRAIGHTEST)
    hinge = unit(np.cross(towards, axis))
    along = (upper ** 2 - lower ** 2 + span ** 2) / (2 * span)
    return start + axis * along + np.cross(axis, hinge) * np.sqrt(upper ** 2 - along ** 2), start + axis * span, hinge


class Rig:
    """A figure on the boxer's bones.

    `joints` are their rest positions, `fist` is the distance from the wrist to the fist's centre, and `elbow_fold`
    the way a forearm moves from rest as its elbow bends.
    """

    def __init__(self, joints, fist, heel_z, elbow_fold=Z):
        self.joints, self.fist, self.heel_z, self.elbow_fold = joints, fist, heel_z, elbow_fold

    def to_model(self, channels, points):
        """Points that follow the chest, in the model's frame."""
        place, turn = self._trunk(channels)
        return place["Spine1"] + turn["Spine1"].apply(points - self.joints["Spine1"])

    def to_chest(self, channels, points):
        place, turn = self._trunk(channels)
        return self.joints["Spine1"] + turn["Spine1"].inv().apply(points - place["Spine1"])

    def solve(self, channels):
        """Every bone's positions and rotations in the model's frame."""
        feet = {side: self._foot(channels, side) for side in SIDES}
        channels = {**channels, "hips": channels["hips"] - Y * self._hip_drop(channels, feet)}
        place, turn = self._trunk(channels)
        for side in SIDES:
            self._leg(place, turn, side, *feet[side])
            self._arm(place, turn, side, channels)
        return place, turn

    def tracks(self, motion, nodes):
        """The motion as glTF tracks on `nodes`, the skeleton's nodes by short name."""
        place, turn = self.solve(motion.channels)
        tracks = [Track(nodes[skeleton.ROOT], "translation", motion.times, place[skeleton.ROOT])]
        for bone in skeleton.BONES[1:]:
            parent = skeleton.PARENT[bone]
            quaternions = (turn[parent].inv() * turn[bone]).as_quat()
            flips = np.sign(np.sum(quaternions[1:] * quaternions[:-1], axis=1))
            quaternions[1:] *= np.cumprod(flips)[:, None]
            tracks.append(Track(nodes[bone], "rotation", motion.times, quaternions))
            if CARRIER[bone] != parent:
                offsets = turn[parent].inv().apply(place[bone] - place[parent])
                tracks.append(Track(nodes[bone], "translation", motion.times, offsets))
        return tracks

    def _length(self, start, end):
        return np.linalg.norm(self.joints[end] - self.joints[start])

    def _carry(self, place, turn, bone):
        carrier = CARRIER[bone]
        place[bone] = place[carrier] + turn[carrier].apply(self.joints[bone] - self.joints[carrier])

    def _trunk(self, channels):
        pelvis, chest, head = channels["pelvis"], channels["chest"], channels["head"]
        angles = {skeleton.ROOT: 0 * pelvis, "Pelvis": pelvis, "Spine": (pelvis + chest) / 2, "Spine1": chest,
                  "Neck": (chest + head) / 2, "Head": head}
        turn = {bone: _trunk_turn(value) for bone, value in angles.items()}
        place = {skeleton.ROOT: channels["hips"]}
        for bone in ("Pelvis", "Spine", "Spine1", "Neck", "Head", "L Thigh", "R Thigh", "L Clavicle", "R Clavicle"):
            self._carry(place, turn, bone)
        return place, turn

    def _foot(self, channels, side):
        """The ankle, and the turns of foot and toes: a foot rolls over its ball or back on its heel."""
        pitch, yaw, roll = channels[f"{side}_sole"].T
        flat = _about(Y, yaw) * _about(Z, -roll)
        foot = flat * _about(X, pitch)
        ankle, ball = self.joints["L Foot"], self.joints["L Toe0"]
        pivot = np.where(pitch[:, None] > 0, ball, (ball[0], 0, self.heel_z))
        at = channels[f"{side}_foot"] + Y * ball[1] + _about(Y, yaw).apply(pivot - ball) + foot.apply(ankle - pivot)
        return at, foot, flat * _about(X, pitch - np.clip(pitch, 0, MAX_TOE_BEND))

    def _hip_drop(self, channels, feet):
        """How far the hips must sink for both feet to stay where they are put."""
        place, _ = self._trunk(channels)
        leg = (self._length("L Thigh", "L Calf") + self._length("L Calf", "L Foot")) * STRAIGHTEST
        drops = []
        for side, (ankle, _, _) in feet.items():
            x, y, z = (place[f"{side.upper()} Thigh"] - ankle).T
            drops.append((y - np.sqrt(np.maximum(leg ** 2 - x ** 2 - z ** 2, 0))) * (y > leg / 2))
        return np.clip(np.max(drops, axis=0), 0, MAX_HIP_DROP)[:, None]

    def _point(self, bone, child, along, hinge, rest_hinge):
        rest = self.joints[child] - self.joints[bone]
        return _frame(along, hinge) * _frame(rest, rest_hinge).inv()

    def _leg(self, place, turn, side, ankle, foot_turn, toe_turn):
        thigh, calf, foot, toe = (f"{side.upper()} {name}" for name in ("Thigh", "Calf", "Foot", "Toe0"))
        forward = np.cross(ankle - place[thigh], foot_turn.apply(X))
        place[calf], place[foot], hinge = _middle_joint(
            place[thigh], ankle, self._length(thigh, calf), self._length(calf, foot), forward)
        turn[thigh] = self._point(thigh, calf, place[calf] - place[thigh], hinge, X)
        turn[calf] = self._point(calf, foot, place[foot] - place[calf], hinge, X)
        turn[foot], turn[toe] = foot_turn, toe_turn
        self._carry(place, turn, toe)

    def _arm(self, place, turn, side, channels):
        clavicle, upper, fore, hand = (f"{side.upper()} {name}" for name in ("Clavicle", "UpperArm", "Forearm", "Hand"))
        sign, chest, pin = SIDES[side], turn["Spine1"], channels[f"{side}_pin"]
        fist = (1 - pin) * self.to_model(channels, channels[f"{side}_fist"]) + pin * channels[f"{side}_at"]

        # The shoulder goes a little way with the fist, up and forward.
        _, above, ahead = (self.to_chest(channels, fist) - self.joints[upper]).T
        lift = channels["shrug"][:, 0] + 36 * np.clip(above, 0, 0.65)
        turn[clavicle] = chest * _about(-sign * Y, 30 * np.clip(ahead, -0.3, 0.6)) * _about(sign * Z, lift)
        self._carry(place, turn, upper)

        place[fore], fist, hinge = _middle_joint(place[upper], fist, self._length(upper, fore),
                                                 self._length(fore, hand) + self.fist,
                                                 chest.apply(channels[f"{side}_elbow"]))
        rest_hinge = np.cross(self.joints[fore] - self.joints[upper], self.elbow_fold)
        along, twist = unit(fist - place[fore]), sign * channels[f"{side}_twist"][:, 0]
        untwisted = self._point(fore, hand, along, hinge, rest_hinge)
        turn[upper] = self._point(upper, fore, place[fore] - place[upper], hinge, rest_hinge)
        turn[fore] = _about(along, twist * FOREARM_TWIST_SHARE) * untwisted
        turn[hand] = _about(along, twist) * untwisted
        self._carry(place, turn, hand)


BOXER = Rig(skeleton.JOINT, fist=skeleton.GLOVE_LENGTH - skeleton.GLOVE_RADIUS, heel_z=skeleton.HEEL_Z)
