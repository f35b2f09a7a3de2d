"""Writes glTF 2.0 binaries from numpy arrays.

Build a tree of `Node`s and call `write`. A mesh, material or image used twice is stored once. Triangles wind
anticlockwise, the uv origin is the image's top left corner, and quaternions are (x, y, z, w).
"""
import io
import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np


@dataclass(eq=False)
class Material:
    name: str
    color: tuple = (1, 1, 1, 1)
    texture: object = None  # A PIL image, embedded in the file.
    jpeg_quality: int = None  # Stores the texture as JPEG instead of PNG.
    alpha: str = "OPAQUE"  # Or "MASK" or "BLEND".
    unlit: bool = False
    double_sided: bool = False


@dataclass(eq=False)
class Mesh:
    positions: np.ndarray  # (n, 3)
    triangles: np.ndarray  # (m, 3)
    normals: np.ndarray = None  # (n, 3)
    uvs: np.ndarray = None  # (n, 2)
    colors: np.ndarray = None  # (n, 3) or (n, 4), from 0 to 1.
    joints: np.ndarray = None  # (n, 4) indices into the node's `skin`.
    weights: np.ndarray = None  # (n, 4), each row adding up to 1.
    material: Material = None


@dataclass(eq=False)
class Node:
    name: str
    translation: tuple = None
    rotation: tuple = None
    scale: tuple = None
    mesh: object = None  # A Mesh, or a list of them for several materials.
    skin: list = None  # The joints' nodes. The mesh is bound in the tree's rest pose.
    children: list = field(default_factory=list)


@dataclass(eq=False)
class Track:
    node: Node
    path: str  # "translation", "rotation" or "scale"; keys are interpolated linearly.
    times: np.ndarray
    values: np.ndarray


def write(path, roots, animations=None):
    """Writes one root node or a list of them; `animations` maps each name to a list of `Track`s."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(_File(roots if isinstance(roots, list) else [roots], animations or {}).encode())


_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_UNLIT = "KHR_materials_unlit"


def _local_matrix(node):
    matrix = np.eye(4)
    if node.rotation is not None:
        x, y, z, w = node.rotation
        cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
        matrix[:3, :3] += 2 * w * cross + 2 * cross @ cross
    if node.scale is not None:
        matrix[:3, :3] *= node.scale
    if node.translation is not None:
        matrix[:3, 3] = node.translation
    return matrix


class _File:
    def __init__(self, roots, animations):
        self.json = {"asset": {"version": "2.0"}, "scene": 0}
        self.binary = bytearray()
        self.stored = {}
        self.rest = {}
        for root in roots:
            self._place(root, np.eye(4))
        self.index = {node: i for i, node in enumerate(self.rest)}
        self.json["nodes"] = [self._node(node) for node in self.rest]
        self.json["scenes"] = [{"nodes": [self.index[root] for root in roots]}]
        for name, tracks in animations.items():
            self._animation(name, tracks)

    def encode(self):
        if self.binary:
            self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self.binary)]
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body

    def _place(self, node, parent_matrix):
        self.rest[node] = parent_matrix @ _local_matrix(node)
        for child in node.children:
            self._place(child, self.rest[node])

    def _add(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def _once(self, table, key, make):
        if (table, key) not in self.stored:
            self.stored[table, key] = self._add(table, make())
        return self.stored[table, key]

    def _view(self, data):
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)})
        self.binary += data + b"\0" * (-len(data) % 4)
        return view

    def _accessor(self, values, dtype="float32", bounds=False, **extra):
        rows = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        if bounds:
            extra.update(min=rows.min(0).tolist(), max=rows.max(0).tolist())
        return self._once("accessors", (rows.tobytes(), rows.shape, dtype, bounds), lambda: {
            "bufferView": self._view(rows.tobytes()), "componentType": _COMPONENT_TYPES[dtype],
            "count": len(rows), "type": _ELEMENT_TYPES[rows.shape[1]], **extra})

    def _node(self, node):
        entry = {"name": node.name}
        for key in ("translation", "rotation", "scale"):
            if getattr(node, key) is not None:
                entry[key] = [round(float(value), 6) for value in getattr(node, key)]
        if node.children:
            entry["children"] = [self.index[child] for child in node.children]
        if node.mesh is not None:
            parts = tuple(node.mesh) if isinstance(node.mesh, list) else (node.mesh,)
            entry["mesh"] = self._once("meshes", parts, lambda: {"primitives": [self._primitive(p) for p in parts]})
        if node.skin:
            binds = [(np.linalg.inv(self.rest[joint]) @ self.rest[node]).T for joint in node.skin]
            entry["skin"] = self._add("skins", {"joints": [self.index[joint] for joint in node.skin],
                                                "inverseBindMatrices": self._accessor(binds)})
        return entry

    def _primitive(self, mesh):
        attributes = {"POSITION": self._accessor(mesh.positions, bounds=True)}
        for name, values, dtype in (("NORMAL", mesh.normals, "float32"), ("TEXCOORD_0", mesh.uvs, "float32"),
                                    ("JOINTS_0", mesh.joints, "uint8"), ("WEIGHTS_0", mesh.weights, "float32")):
            if values is not None:
                attributes[name] = self._accessor(values, dtype)
        if mesh.colors is not None:
            rgba = np.ones((len(mesh.colors), 4))
            rgba[:, :np.shape(mesh.colors)[1]] = np.clip(mesh.colors, 0, 1)
            attributes["COLOR_0"] = self._accessor(np.round(rgba * 255), "uint8", normalized=True)
        index_type = "uint16" if len(mesh.positions) < 0xFFFF else "uint32"
        entry = {"attributes": attributes, "indices": self._accessor(np.ravel(mesh.triangles), index_type)}
        if mesh.material:
            entry["material"] = self._once("materials", mesh.material, lambda: self._material(mesh.material))
        return entry

    def _material(self, material):
        surface = {"baseColorFactor": [float(value) for value in (*material.color, 1)[:4]], "metallicFactor": 0}
        if material.texture is not None:
            texture = self._once("textures", id(material.texture), lambda: {"source": self._image(material)})
            surface["baseColorTexture"] = {"index": texture}
        entry = {"name": material.name, "pbrMetallicRoughness": surface, "alphaMode": material.alpha,
                 "doubleSided": material.double_sided}
        if material.unlit:
            entry["extensions"] = {_UNLIT: {}}
            self.json["extensionsUsed"] = [_UNLIT]
        return entry

    def _image(self, material):
        data = io.BytesIO()
        if material.jpeg_quality:
            material.texture.convert("RGB").save(data, "JPEG", quality=material.jpeg_quality)
        else:
            material.texture.save(data, "PNG", optimize=True)
        kind = "image/jpeg" if material.jpeg_quality else "image/png"
        return self._add("images", {"bufferView": self._view(data.getvalue()), "mimeType": kind})

    def _animation(self, name, tracks):
        self._add("animations", {
            "name": name,
            "samplers": [{"input": self._accessor(track.times, bounds=True), "output": self._accessor(track.values)}
                         for track in tracks],
            "channels": [{"sampler": i, "target": {"node": self.index[track.node], "path": track.path}}
                         for i, track in enumerate(tracks)]})
