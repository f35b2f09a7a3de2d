"""Turns fields into light triangle meshes."""
import hashlib
import subprocess
from dataclasses import replace
from pathlib import Path

import numpy as np
from scipy import ndimage, sparse
from skimage.measure import marching_cubes

from boxer.sculpt import probe, sample
from common.glb import Mesh
from common.maths import unit

_CACHE = Path(__file__).parents[2] / ".cache" / "boxer"
_COARSE = 4  # Voxels to a step of the first pass, which only finds where the surface is.
_DECIMATION_SIZE = 100  # Blender's decimator loses its sense of shape on small models.
_SOFTENING = .6  # In voxels. Creases finer than this are left to the paint.
_VERTEX_ARRAYS = ("positions", "normals", "uvs", "joints", "weights")


def surface(field, low, high, voxel, count, keep=None):
    """The shape inside a box, as `count` triangles less those that have no corner for which `keep` holds."""
    shape = np.ceil(np.subtract(high, low) / voxel / _COARSE).astype(int) + 1
    low = np.array(low, float)
    coarse = sample(field, low + np.indices(shape).reshape(3, -1).T * voxel * _COARSE).reshape(shape)
    volume = ndimage.zoom(coarse, ((shape - 1) * _COARSE + 1) / shape, order=1, mode="nearest")
    near = np.abs(volume) < voxel * _COARSE * 1.2
    volume[near] = sample(field, low + np.argwhere(near) * voxel)
    closed = np.pad(ndimage.gaussian_filter(volume, _SOFTENING), 1, constant_values=voxel)
    positions, triangles, _, _ = marching_cubes(closed, 0)
    mesh = _decimate(Mesh(low + (positions - 1) * voxel, triangles), count)
    if keep:
        mesh = subset(mesh, keep(mesh.positions)[mesh.triangles].any(1))
    mesh.normals = unit(incidence(mesh).T @ face_normals(mesh))
    mesh.normals = unit(mesh.normals + unit(probe(field, mesh.positions, voxel * 1.6)[1]))
    return mesh


def centres(mesh):
    return mesh.positions[mesh.triangles].mean(1)


def face_normals(mesh):
    """Each is as long as twice its triangle's area."""
    a, b, c = mesh.positions[mesh.triangles.T]
    return np.cross(b - a, c - a)


def subset(mesh, chosen):
    """The chosen triangles with the vertices that they use."""
    used, triangles = np.unique(mesh.triangles[chosen], return_inverse=True)
    arrays = {name: getattr(mesh, name)[used] for name in _VERTEX_ARRAYS if getattr(mesh, name) is not None}
    return replace(mesh, triangles=triangles.reshape(-1, 3), **arrays)


def joined(meshes):
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    arrays = {name: np.concatenate([getattr(mesh, name) for mesh in meshes])
              for name in _VERTEX_ARRAYS if getattr(meshes[0], name) is not None}
    return Mesh(triangles=np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]), **arrays)


def reflected(mesh):
    """The mesh of the other side, on the same texels."""
    flip = np.array([-1, 1, 1])
    return replace(mesh, positions=mesh.positions * flip, normals=mesh.normals * flip,
                   triangles=mesh.triangles[:, ::-1])


def incidence(mesh):
    """The sparse matrix of triangles by the vertices that they use."""
    rows = np.repeat(np.arange(len(mesh.triangles)), 3)
    return sparse.csr_matrix((np.ones(len(rows)), (rows, mesh.triangles.ravel())))


def _decimate(mesh, count):
    scale = _DECIMATION_SIZE / np.ptp(mesh.positions, axis=0).max()
    key = hashlib.sha1(mesh.positions.tobytes() + str(count).encode()).hexdigest()
    source, result = _CACHE / f"{key}.dense.npz", _CACHE / f"{key}.npz"
    if not result.exists():
        _CACHE.mkdir(parents=True, exist_ok=True)
        np.savez(source, positions=mesh.positions * scale, triangles=mesh.triangles, count=count)
        # One thread: with more, the result depends on how they share the work.
        subprocess.run(["blender", "-b", "-t", "1", "--factory-startup", "--python-exit-code", "1", "--python",
                        Path(__file__).with_name("blender_decimate.py"), "--", source, result],
                       check=True, stdout=subprocess.DEVNULL)
        source.unlink()
    light = np.load(result)
    return subset(Mesh(light["positions"] / scale, light["triangles"]), slice(None))
