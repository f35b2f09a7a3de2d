"""Small functions over arrays that every group needs."""
import numpy as np


def length(vectors):
    return np.sqrt(np.einsum("...i,...i", vectors, vectors))


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / (length(vectors)[..., None] + 1e-12)


def ramp(value, start=0, end=1):
    """Eases from 0 at `start` to 1 at `end`; either may be the greater."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)
