"""Kit that is worn out of sight, and so is modelled for its icon alone. Each piece fits a box from -1 to 1."""
import numpy as np

from boxer import cloth, motifs
from boxer.cloth import BLACK, BLUE, GOLD, RED, WHITE
from boxer.meshing import face_normals, joined, surface
from boxer.painting import Texels, coat
from boxer.sculpt import bell, blend, carve, ellipsoid, trim
from boxer.unwrap import cube_charts, islands, pack
from common.maths import ramp

_COLOURS = ((WHITE, BLUE), (RED, WHITE), (BLUE, WHITE), (BLACK, GOLD))  # Main and trim.


def _mouth_guard(p):
    x, y, z = p.T
    arch = ellipsoid(p[:, ::2], (0, -.45), (.72, 1.1))
    wall = trim(np.abs(arch) - .17, np.abs(y) - .2 - .08 * z, .14)
    return trim(carve(wall, np.maximum(np.abs(arch + .02) - .085, -.05 - y), .05), -.6 - z, .2)


def _mouth_guard_trim(p):
    x, y, z = p.T
    return ramp(y - .12 + .5 * np.abs(x * 3.6 % 1 - .5), -.07, -.09) * ramp(y, -.2, -.18) * (z > 0)


def _hand_wrap(p):
    x, y, z = p.T
    radius = np.hypot(x + .3, y)
    roll = trim(radius - .56, np.abs(z) - .32 + .02 * np.sin(radius * 55 + np.arctan2(y, x + .3)), .05)
    tail = trim(np.abs(y + .53 - .05 * np.sin(x * 5 + 1.5)) - .035,
                np.maximum(np.abs(x - .3) - .62, np.abs(z) - .31), .03)
    return blend(roll, tail, .03)


def _hand_wrap_trim(p):
    return ramp(np.abs(np.abs(p[:, 2]) - .17), .05, .035) + ramp(p[:, 0], .68, .7)


def _groin_guard(p):
    x, y, _ = p.T
    waist = ellipsoid(p[:, ::2], 0, (.76, .52))
    belt = trim(np.abs(waist) - .085, np.maximum(y - .55, .12 - .2 * bell(np.abs(x) - .7, .3) - y), .1)
    shield = ellipsoid(p, (0, .02, .42), (.62, .52, .26), (10, 0, 0), 2.4)
    return blend(belt, trim(shield, np.abs(x) * .85 - y * .6 - .48, .25), .1)


def _groin_guard_trim(p):
    x, y, z = p.T
    return ramp(y, .36, .38) + motifs.stamp(motifs.star, x / .2, (y + .02) / .2) * (z > .4)


_PIECES = {"MouthGuard": (_mouth_guard, _mouth_guard_trim, _COLOURS),
           "HandWrap": (_hand_wrap, _hand_wrap_trim, _COLOURS),
           "GroinProtecter": (_groin_guard, _groin_guard_trim, _COLOURS[:1])}


def models():
    """(id, mesh, texture) of each piece in each of its colours."""
    for kind, (field, trimming, colourings) in _PIECES.items():
        mesh = surface(field, (-1, -1, -1), (1, 1, 1), .016, 4000)
        pieces = islands(mesh, cube_charts(face_normals(mesh)))
        pack(pieces)
        mesh = joined(pieces)
        texels = Texels(mesh, field, 512, .008)
        light = .95 - .6 * texels.occlusion(.2), ramp(texels.top_light(), .5, 1)
        for number, (main, trim_colour) in enumerate(colourings, 1):
            colours = coat(main, trim_colour, trimming(texels.p))
            yield f"{kind}_{number:02}", mesh, texels.image(cloth.lit(colours, light, .25))
