"""Measures the made punches from the bones in Models/boxer_clips: when the hips, the shoulders and the fist move,
when the glove meets the other boxer's head and how long it stays there, how far the feet slide, and how deep the
glove sinks into a head 1.2 m away. Reads content/ only, so it checks what the game plays.

    python3 -m clips.measure             # every punch
    python3 -m clips.measure --loops     # the jump at the seam of every looping clip
"""
import json
import struct
import sys

import numpy as np
from scipy.spatial import cKDTree
from scipy.spatial.transform import Rotation

from common.content import CONTENT

SPACING = 1.2  # Metres between two boxers in a bout.
GUARD_CLIP = "idle_ready"
FOOT_BONES = ("Bip001 L Toe0", "Bip001 R Toe0")
GROUNDED = 0.01  # A foot that has not risen more than this above its height at the start is on the floor.
PUNCHES = [f"attack_{kind}_{side}{low}" for low in ("", "_down") for kind in ("jab", "hook", "uppercut")
           for side in ("left", "right")]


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

    def bones(self, name):
        """Times, and for each bone name its world positions and rotations."""
        animation = self.animations[name]
        times = None
        local = {index: [np.tile(t, (1, 1)), np.tile(r, (1, 1))] for index, (t, r) in enumerate(self.rest)}
        for channel in animation["channels"]:
            sampler = animation["samplers"][channel["sampler"]]
            keys = self.glb.accessor(sampler["input"])[:, 0]
            times = keys if times is None or len(keys) > len(times) else times
            slot = {"translation": 0, "rotation": 1}[channel["target"]["path"]]
            local[channel["target"]["node"]][slot] = self.glb.accessor(sampler["output"])
        frames = len(times)
        place, turn = {}, {}
        for index in range(len(self.rest)):  # Parents come before children in the file.
            t, r = (np.broadcast_to(v, (frames, v.shape[1])) for v in local[index])
            rotation = Rotation.from_quat(r)
            if index in self.parent:
                up = self.parent[index]
                place[index], turn[index] = place[up] + turn[up].apply(t), turn[up] * rotation
            else:
                place[index], turn[index] = np.array(t), rotation
        return times, {self.glb.names[i]: (place[i], turn[i]) for i in place}


def _bound(body, bone):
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


class Target:
    """The surface of the other boxer's head and trunk, as he stands in his guard `SPACING` ahead, facing back."""

    def __init__(self, clips, body, face):
        _, guard = clips.bones(GUARD_CLIP)
        face = face.mesh(0)[0]
        parts = {"Bip001 Head": (face["POSITION"], face["NORMAL"]),
                 "Bip001 Spine1": _bound(body, "Bip001 Spine1"), "Bip001 Spine": _bound(body, "Bip001 Spine")}
        points, normals = [], []
        for bone, (local, directions) in parts.items():
            place, turn = guard[bone]
            points.append((place[0] + turn[0].apply(local)) * (-1, 1, -1) + (0, 0, SPACING))
            normals.append(turn[0].apply(directions) * (-1, 1, -1))
        self.points, self.normals = np.concatenate(points), np.concatenate(normals)
        self.tree = cKDTree(self.points)

    def depth(self, points):
        """How deep the deepest of `points` is inside; below 0, how far the nearest is from the surface."""
        distance, nearest = self.tree.query(points)
        signed = np.einsum("ij,ij->i", points - self.points[nearest], self.normals[nearest])
        close = distance < 0.10
        return max(0.0, -signed[close].min()) if close.any() else -distance.min()


def _yaw_rate(turn, times):
    return np.abs(np.gradient(np.unwrap(turn.as_euler("YXZ")[:, 0]), times)) * 180 / np.pi


def measure_punch(clips, name, glove, target):
    """Times in seconds from the clip's start, distances in metres."""
    times, bones = clips.bones(name)
    side = "L" if "left" in name else "R"
    hand_place, hand_turn = bones[f"Bip001 {side} Hand"]
    points = glove * (1 if side == "L" else -1, 1, 1)
    samples = [hand_place[i] + hand_turn[i].apply(points) for i in range(len(times))]
    depth = np.array([target.depth(sample) for sample in samples])
    touching = depth >= -0.005
    contact = int(np.argmax(touching)) if touching.any() else int(np.argmax(depth))
    before = slice(0, contact + 1)

    centres = np.array([sample.mean(axis=0) for sample in samples])
    speed = np.linalg.norm(np.gradient(centres, times, axis=0), axis=1)
    reach = np.linalg.norm(centres - bones[f"Bip001 {side} UpperArm"][0], axis=1)
    extending = np.gradient(reach, times)
    pelvis, chest = _yaw_rate(bones["Bip001 Pelvis"][1], times), _yaw_rate(bones["Bip001 Spine1"][1], times)
    at_reach = np.flatnonzero(reach >= reach[contact] - 0.02)
    slides = []
    for foot in FOOT_BONES:
        place = bones[foot][0]
        down = place[:, 1] - place[0, 1] < GROUNDED
        slides.append(np.linalg.norm((place[down] - place[0])[:, [0, 2]], axis=1).max())
    return {
        "pelvis turns": times[np.argmax(pelvis > 60)],
        "arm extends": times[np.argmax(extending > 0.5)],
        "pelvis peak": times[before][np.argmax(pelvis[before])],
        "chest peak": times[before][np.argmax(chest[before])],
        "fist peak": times[before][np.argmax(speed[before])],
        "contact": times[contact],
        "at reach": at_reach[-1] * (times[1] - times[0]) - times[contact],
        "sinks": depth.max(),
        "slide": max(slides),
        "length": times[-1],
    }


def seam_jumps(clips):
    """For each looping clip: how far a bone pops at the seam (m), how much its speed changes there (m/s), and the
    largest change of speed from one key to the next inside the loop, for comparison."""
    entries = json.loads((CONTENT / "Clips/boxer.json").read_text())["clips"]
    result = {}
    for name, entry in entries.items():
        if entry.get("wrap") != "Loop" or "take" in entry:
            continue
        times, bones = clips.bones(name)
        step = times[1] - times[0]
        places = np.stack([place for place, _ in bones.values()])
        pop = np.linalg.norm(places[:, -1] - places[:, 0], axis=1).max()
        seam = np.linalg.norm((places[:, 1] - places[:, 0]) - (places[:, -1] - places[:, -2]), axis=1).max() / step
        inside = np.linalg.norm(np.diff(places, 2, axis=1), axis=2).max() / step
        result[name] = pop, seam, inside
    return result


def main():
    clips = Clips(Glb("Models/boxer_clips.glb"))
    if "--loops" in sys.argv:
        print(f"{'':24}{'pop':>8}{'seam':>8}{'inside':>8}")
        for name, (pop, seam, inside) in seam_jumps(clips).items():
            print(f"{name:24}{pop:8.3f}{seam:8.2f}{inside:8.2f}")
        return
    body = Glb("Models/boxer.glb")
    glove = _bound(body, "Bip001 L Hand")[0]
    target = Target(clips, body, Glb("Models/Head/Face_01.glb"))
    columns = list(measure_punch(clips, PUNCHES[0], glove, target))
    print(f"{'':27}" + "".join(f"{c:>12}" for c in columns))
    for name in PUNCHES:
        row = measure_punch(clips, name, glove, target)
        print(f"{name:27}" + "".join(f"{row[c]:12.3f}" for c in columns))


if __name__ == "__main__":
    main()
