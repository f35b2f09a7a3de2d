"""Casts rays at unlit `glb.Mesh`es: shadows and bounced light for baking, and pictures of the result."""
import ctypes
import functools
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from common.maths import unit

_HIT = np.dtype([("distance", "f4"), ("u", "f4"), ("v", "f4"), ("triangle", "i4")])
_MOST_LAYERS = 16
_STEP_PAST = 1e-3


@functools.cache
def _library():
    with tempfile.TemporaryDirectory() as folder:
        binary = f"{folder}/rays.so"
        subprocess.run(["g++", "-std=c++20", "-O3", "-shared", "-fPIC", Path(__file__).with_suffix(".cpp"),
                        "-o", binary], check=True)
        library = ctypes.CDLL(binary)
    library.MakeTree.restype = ctypes.c_void_p
    return library


def _pointer(array):
    return array.ctypes.data_as(ctypes.c_void_p)


class Tracer:
    """Meshes in world space. A material's "MASK" alpha cuts holes; "BLEND" stands for added light."""

    def __init__(self, meshes):
        self._meshes = meshes
        self._starts = np.cumsum([0] + [len(mesh.triangles) for mesh in meshes])
        self._corners = np.concatenate([mesh.positions[mesh.triangles] for mesh in meshes]).astype("f4")
        self._tree = ctypes.c_void_p(_library().MakeTree(_pointer(self._corners), len(self._corners)))
        self._pixels = {mesh.material: np.asarray(mesh.material.texture.convert("RGBA"))
                        for mesh in meshes if mesh.material and mesh.material.texture}

    def __del__(self):
        _library().FreeTree(self._tree)

    def blocked(self, origins, directions, reach):
        return self._cast(origins, directions, reach, False)["triangle"] >= 0

    def look(self, origins, directions, cull=True):
        """Returns the RGBA that each ray sees; alpha is 0 where it meets nothing solid."""
        seen = np.zeros((len(origins), 4), "f4")
        origins, flying = np.array(origins, "f4"), np.arange(len(origins))
        for _ in range(_MOST_LAYERS):
            hits = self._cast(origins[flying], directions[flying], np.inf, cull)
            goes_on = np.zeros(len(flying), bool)
            owners = np.searchsorted(self._starts, hits["triangle"], "right") - 1
            for index, mesh in enumerate(self._meshes):
                mine = owners == index
                color = self._color(mesh, hits[mine], self._starts[index])
                if mesh.material.alpha == "BLEND":
                    seen[flying[mine], :3] += color[:, :3] * color[:, 3:]
                    goes_on[mine] = True
                else:
                    solid = color[:, 3] >= 0.5
                    seen[flying[mine][solid]] += color[solid]
                    goes_on[mine] = ~solid
            flying = flying[goes_on]
            if not len(flying):
                break
            origins[flying] += directions[flying] * (hits["distance"][goes_on, None] + _STEP_PAST)
        return np.minimum(seen, 1)

    def photograph(self, eye, target, field_of_view, size):
        """An RGBA array of `size` (width, height), from 0 to 1. The field of view is vertical, in degrees."""
        width, height = size
        forward = unit(np.subtract(target, eye))
        right = unit(np.cross(forward, (0, 1, 0)))
        pixel = 2 * np.tan(np.radians(field_of_view / 2)) / height
        y, x = np.indices((height, width)).reshape(2, -1, 1) + 0.5
        directions = unit(forward + pixel * ((x - width / 2) * right + (height / 2 - y) * np.cross(right, forward)))
        return self.look(np.broadcast_to(eye, directions.shape), directions).reshape(height, width, 4)

    def _cast(self, origins, directions, reach, cull):
        hits = np.zeros(len(origins), _HIT)
        hits["distance"], hits["triangle"] = reach, -1
        origins, directions = np.ascontiguousarray(origins, "f4"), np.ascontiguousarray(directions, "f4")
        _library().Cast(self._tree, _pointer(origins), _pointer(directions), len(hits), cull, _pointer(hits))
        return hits

    def _color(self, mesh, hits, first_triangle):
        corners = mesh.triangles[hits["triangle"] - first_triangle]
        weights = np.stack([1 - hits["u"] - hits["v"], hits["u"], hits["v"]], 1)
        color = np.ones((len(hits), 4), "f4")
        if mesh.colors is not None:
            color[:, :3] = np.einsum("nk,nkc->nc", weights, mesh.colors[corners])
        if mesh.material in self._pixels:
            pixels = self._pixels[mesh.material]
            size = np.array(pixels.shape[1::-1])
            x, y = np.clip(np.einsum("nk,nkc->nc", weights, mesh.uvs[corners]) * size, 0, size - 1).astype(int).T
            color *= pixels[y, x] / np.float32(255)
        return color
