"""Reads back what the clips group and the boxer group made, as the game will play it: the bones of each baked clip,
faded in over another clip if need be, and the points of the boxer's skin."""
import json
import struct

import numpy as np
from scipy.spatial.transform import Rotation

from common.content import CONTENT


class Glb:
    """The parts of a glTF binary that the measures need."""

    def __init__(self, path):
        data = (CONTENT / path).read_bytes()
        size = struct.unpack_from("<I", data, 12)[0]
        self.json = json.loads(data[20:20 + size])
        self.binary = data[20 + size + 8:]
        self.names = [node.get("name", "") for node in self.json["nodes"]]

    def accessor(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[accessor["type"]]
        dtype = {5126: np.float32, 5125: np.uint32, 5123: np.uint16, 5121: np.uint8}[accessor["componentType"]]
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        values = np.frombuffer(self.binary, dtype, accessor["count"] * width, start)
        return values.reshape(accessor["count"], width).astype(float)

    def mesh(self, index):
        primitives = self.json["meshes"][index]["primitives"]
        return [{name: self.accessor(at) for name, at in primitive["attributes"].items()} for primitive in primitives]


class Clips:
    """Every bone of every clip in the model's frame, sampled at the clip's keys."""

    def __init__(self, glb):
        self.glb = glb
        nodes = glb.json["nodes"]
        self.parent = {child: index for index, node in enumerate(nodes) for child in node.get("children", [])}
        self.rest = [(np.array(node.get("translation", (0, 0, 0)), float),
                      np.array(node.get("rotation", (0, 0, 0, 1)), float)) for node in nodes]
        self.animations = {animation["name"]: animation for animation in glb.json["animations"]}

    def _local(self, name):
        """Times, and each node's local translations and rotations at them."""
        animation = self.animations[name]
        times = None
        local = {index: [t[None], r[None]] for index, (t, r) in enumerate(self.rest)}
        for channel in animation["channels"]:
            sampler = animation["samplers"][channel["sampler"]]
            keys = self.glb.accessor(sampler["input"])[:, 0]
            times = keys if times is None or len(keys) > len(times) else times
            slot = {"translation": 0, "rotation": 1}[channel["target"]["path"]]
            local[channel["target"]["node"]][slot] = self.glb.accessor(sampler["output"])
        return times, {index: [np.broadcast_to(v, (len(times), v.shape[1])) for v in pair]
                       for index, pair in local.items()}

    def bones(self, name, after=None):
        """Times, and for each bone name its positions and rotations in the model. With `after`, the clip is
        faded in over that one, as the game does when it starts a blow: (clip, seconds into it, seconds of fade)."""
        times, local = self._local(name)
        if after:
            old_name, phase, fade = after
            old_times, old = self._local(old_name)
            period = len(old_times) - 1
            frames = (round(phase / (old_times[1] - old_times[0])) + np.arange(len(times))) % period
            weight = np.clip(times / fade, 0, 1)[:, None]
            for index, (t, r) in local.items():
                ot, orot = old[index][0][frames], old[index][1][frames]
                orot = orot * np.sign(np.sum(orot * r, axis=1, keepdims=True) + 1e-9)
                blended = (1 - weight) * orot + weight * r
                local[index] = [(1 - weight) * ot + weight * t, blended / np.linalg.norm(blended, axis=1)[:, None]]
        place, turn = {}, {}
        for index in range(len(self.rest)):  # Parents come before children in the file.
            t, rotation = local[index][0], Rotation.from_quat(local[index][1])
            if index in self.parent:
                up = self.parent[index]
                place[index], turn[index] = place[up] + turn[up].apply(t), turn[up] * rotation
            else:
                place[index], turn[index] = np.array(t), rotation
        return times, {self.glb.names[i]: (place[i], turn[i]) for i in place}


def skin_of(body, bone):
    """Points and normals of the body's skin that only `bone` moves, in the bone's frame."""
    skin = body.json["skins"][0]
    joint = [body.names[index] for index in skin["joints"]].index(bone)
    inverse = body.accessor(skin["inverseBindMatrices"])[joint].reshape(4, 4).T
    points, normals = [], []
    for node in body.json["nodes"]:
        if "skin" not in node:
            continue
        for primitive in body.mesh(node["mesh"]):
            held = ((primitive["JOINTS_0"] == joint) * primitive["WEIGHTS_0"]).sum(axis=1) > 0.95
            points.append(primitive["POSITION"][held] @ inverse[:3, :3].T + inverse[:3, 3])
            normals.append(primitive["NORMAL"][held] @ inverse[:3, :3].T)
    return np.concatenate(points), np.concatenate(normals)
