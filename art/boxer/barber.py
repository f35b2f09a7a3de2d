"""Grows hair on a head: the mesh and the pale texture, to be tinted by the hair colour, of any `Style`."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from boxer.meshing import centres, joined, surface
from boxer.painting import Texels
from boxer.sculpt import noise, trim
from boxer.unwrap import cube_charts, islands, pack
from common.maths import ramp

FILM = .17  # Centimetres by which the thinnest hair clears the skin.
_HEAD_MIDDLE = (0, 8, 2)
_MARGIN = .7  # The mesh runs on past the outline, where the texture is clear.
_PIGMENT = (.88, .76, .64)  # Under the game's raw hair colours: grey comes out ash brown, yellow honey.


@dataclass(frozen=True)
class Style:
    """All three functions take points in the head's centimetres."""
    shape: Callable  # The field of the hair and the head under it.
    outline: Callable  # Negative where hair grows.
    strands: Callable  # From -1 to 1: the streaks that show how it is combed.
    density: Callable = None  # For hair through which the skin shows: from 0 to 1.


def fitted(style, face):
    """A style drawn on the plan of the heads, stretched as `face` stretches the plan."""
    def on_plan(function):
        return function and (lambda p: function(face.warp(p)))

    return Style(*map(on_plan, (style.shape, style.outline, style.strands, style.density)))


def grow(style, scalp, low, high, voxel, count, texture_size):
    """The mesh and the texture of a style on the field `scalp`, within a box."""
    def solid(p):
        return trim(style.shape(p), np.maximum(style.outline(p) - _MARGIN, -scalp(p) - .5), .1)

    def outside(p):
        return (scalp(p) > 0) & (style.outline(p) < _MARGIN * .6)

    mesh = surface(solid, low, high, voxel, count, outside)
    pieces = islands(mesh, cube_charts(centres(mesh) - _HEAD_MIDDLE))
    pack(pieces)
    mesh = joined(pieces)
    # Blended hair is drawn in this order: what lies on the skin first, loose locks over it.
    mesh.triangles = mesh.triangles[np.argsort(scalp(centres(mesh)), kind="stable")]

    texels = Texels(mesh, style.shape, texture_size, voxel * .6)
    streaks = style.strands(texels.p)
    grey = (.74 + .13 * texels.top_light() + .17 * streaks + .22 * np.tanh(2 * texels.bulge(.35))
            - .45 * texels.occlusion(1.4))
    alpha = ramp(style.outline(texels.p) - .16 * streaks, .14, -.14)
    if style.density:
        density = style.density(texels.p)
        grey *= .55 + .45 * density  # Roots are darker.
        alpha *= np.clip(density + .7 * density * (1 - density) * noise(*texels.p.T * 5), 0, 1)
    return mesh, texels.image(np.outer(grey, _PIGMENT), alpha)
