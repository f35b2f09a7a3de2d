"""Photographs meshes for the interface: a parallel view, a warm key light and a cool rim."""
import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial.transform import Rotation

from boxer.painting import to_image
from boxer.raster import rasterise
from common.maths import unit

_OVERSAMPLING = 2
_KEY = unit((-.45, .55, .75))
_HALFWAY = unit(_KEY + (0, 0, 1))
_KEY_COLOUR, _AMBIENT, _RIM_COLOUR = np.array([[.70, .66, .60], [.42, .42, .47], [.30, .40, .55]])


def photograph(subjects, centre, width, size, yaw=0, pitch=0, roll=0, holdouts=()):
    """A square picture, `width` across, of subjects (mesh, texture) turned by the given degrees.

    The meshes in `holdouts` hide what is behind them but stay clear themselves.
    """
    turn = Rotation.from_euler("yxz", (yaw, pitch, roll), degrees=True).as_matrix()
    pixels = size * _OVERSAMPLING
    picture, depth = np.zeros((pixels, pixels, 4)), np.full((pixels, pixels), -np.inf)
    for mesh, texture in [*((mesh, None) for mesh in holdouts), *subjects]:
        view = (mesh.positions - centre) @ turn.T
        a, b, c = view[mesh.triangles.T]
        facing = mesh.triangles[np.cross(b - a, c - a)[:, 2] > 0]
        at = rasterise((view[:, :2] * (1, -1) / width + .5) * pixels, facing, pixels)
        z = at.mix(view[:, 2:])[:, 0]
        colours = np.zeros((len(z), 4))
        shown = z > depth[at.rows, at.columns]
        if texture:
            colours = _shade(_look_up(texture, at.mix(mesh.uvs)), unit(at.mix(mesh.normals) @ turn.T))
            shown &= colours[:, 3] > .02
        order = np.flatnonzero(shown)[np.argsort(z[shown])]  # The nearest is written last.
        where, colours = (at.rows[order], at.columns[order]), colours[order]
        depth[where] = z[order]
        alpha = colours[:, 3:].copy()
        colours[:, 3] = 1
        picture[where] = picture[where] * (1 - alpha) + colours * alpha
    picture[..., :3] /= np.maximum(picture[..., 3:], 1e-6)
    return to_image(picture).resize((size, size), Image.LANCZOS)


def _look_up(texture, uvs):
    channels = np.asarray(texture.convert("RGBA")).transpose(2, 0, 1)
    where = (uvs * texture.size - .5).T[::-1]
    return np.column_stack([ndimage.map_coordinates(c, where, float, order=1, mode="nearest") for c in channels]) / 255


def _shade(colours, normals):
    diffuse = np.clip((normals @ _KEY + .35) / 1.35, 0, 1)[:, None]
    rim = (1 - np.clip(normals[:, 2:], 0, 1)) ** 3 * np.clip(.5 + normals[:, :1], 0, 1)
    glint = .13 * np.clip(normals @ _HALFWAY, 0, 1)[:, None] ** 28
    lit = colours[:, :3] * (_AMBIENT + _KEY_COLOUR * diffuse) + _RIM_COLOUR * rim + glint
    return np.column_stack([lit, colours[:, 3]])
