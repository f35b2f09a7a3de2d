"""Modelling clay. A field maps points (n, 3) to distances from a surface (n,), negative inside."""
import numpy as np
from scipy import ndimage
from scipy.interpolate import PchipInterpolator
from scipy.spatial.transform import Rotation

from common.maths import length, ramp, unit

_LATTICE = np.random.default_rng(7).uniform(-1, 1, (48, 48, 48))
_TETRAHEDRON = np.array([[1, -1, -1], [-1, -1, 1], [-1, 1, -1], [1, 1, 1]])
_CHUNK = 16384  # Points at a time, so that a field's intermediate arrays stay in the cache.


def bell(value, width):
    return np.exp(-(value / width) ** 2)


def curve(value, table):
    """The smooth curve through the rows (x, y...) of a table, level beyond its ends."""
    table = np.array(table, float)
    return PchipInterpolator(table[:, 0], table[:, 1:])(np.clip(value, table[0, 0], table[-1, 0])).T.squeeze()


def noise(*coordinates):
    """Smooth noise of about -1 to 1 with features one unit wide, over up to three coordinates."""
    padded = [*coordinates, *[np.zeros_like(coordinates[0])] * (3 - len(coordinates))]
    eased = [np.floor(c) + ramp(c % 1, 0, 1) for c in padded]
    return ndimage.map_coordinates(_LATTICE, eased, order=1, mode="grid-wrap")


def mirrored(p):
    """Folds the right half onto the left, so that a field need only describe the left."""
    return np.column_stack([np.abs(p[:, 0]), p[:, 1:]])


def blend(a, b, fillet):
    """The union of two shapes."""
    return np.minimum(a, b) - np.maximum(fillet - np.abs(a - b), 0) ** 2 / (4 * fillet)


def trim(a, b, fillet):
    """What two shapes share."""
    return -blend(-a, -b, fillet)


def carve(a, b, fillet):
    """The first shape without the second."""
    return trim(a, -b, fillet)


def ellipsoid(p, centre, radii, turn=None, boxy=2):
    """`turn` is in degrees about x, y and z; `boxy` above 2 squares the shape off."""
    q = p - centre
    if turn is not None:
        q = q @ Rotation.from_euler("xyz", turn, degrees=True).as_matrix()
    q = np.abs(q / radii) + 1e-9
    slope = q if boxy == 2 else q ** (boxy - 1)
    total = np.einsum("ij,ij->i", slope, q)
    size = total ** (1 / boxy)
    return (size - 1) * total / size / length(slope / radii)


def muscle(p, start, end, width, depth=None):
    """A spindle from `start` to `end`; `depth` is its radius along z, `width` the other."""
    along = np.subtract(end, start)
    across = unit(np.cross(along, (0, 0, 1)))
    frame = np.array([unit(along), across, np.cross(unit(along), across)])
    return ellipsoid((p - np.add(start, end) / 2) @ frame.T, 0, (length(along) / 2, width, depth or width))


def limb(p, *knots):
    """A chain of tapering capsules through knots (x, y, z, radius)."""
    knots = np.array(knots, float)
    distance = np.inf
    for start, step in zip(knots, np.diff(knots, axis=0)):
        q = p - start[:3]
        t = np.clip(q @ step[:3] / (step[:3] @ step[:3]), 0, 1)
        distance = np.minimum(distance, length(q - t[:, None] * step[:3]) - start[3] - t * step[3])
    return distance


def strand(p, *knots):
    """A `limb` along the smooth curve through its knots."""
    table = np.column_stack([np.arange(len(knots)), knots])
    return limb(p, *curve(np.linspace(0, len(knots) - 1, 3 * len(knots) - 2), table).T)


def loft(p, sections, boxy=2):
    """An endless upright column through sections (y, least x, greatest x, least z, greatest z)."""
    x0, x1, z0, z1 = curve(p[:, 1], sections)
    radii = np.column_stack([x1 - x0, z1 - z0]) / 2
    return ellipsoid(p[:, ::2], np.column_stack([x1 + x0, z1 + z0]) / 2, radii, boxy=boxy)


def sample(field, p):
    return np.concatenate([field(p[i:i + _CHUNK]) for i in range(0, len(p), _CHUNK)])


def probe(field, p, reach):
    """The field's value and gradient, both averaged over `reach`."""
    values = np.column_stack([sample(field, p + corner * reach) for corner in _TETRAHEDRON])
    return values.mean(1), values @ _TETRAHEDRON / (4 * reach)
