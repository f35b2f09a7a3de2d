"""Kit that is worn out of sight, and so is modelled for its icon alone. Each piece fits a box from -1 to 1."""
import numpy as np

from boxer import cloth, motifs
from boxer.cloth import BLACK, BLUE, GOLD, GREEN, PURPLE, RED, SILVER, WHITE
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


_BRONZE, _GREY, _LEATHER, _EMERALD, _RUBY = "#b87238", "#4a505c", "#6e3f22", "#1f9a58", "#c8182a"
# From the plainest belt to the grandest: strap, metal, jewel, the points round the plate, and its size and crown.
_BELTS = ((_LEATHER, _BRONZE, _LEATHER, 0, .36, False), (_GREY, _BRONZE, _RUBY, 6, .38, False),
          (BLUE, SILVER, BLUE, 8, .40, False), (RED, SILVER, BLACK, 10, .42, False),
          (GREEN, GOLD, _EMERALD, 10, .44, False), (PURPLE, GOLD, PURPLE, 12, .46, False),
          (WHITE, GOLD, BLUE, 14, .48, True), (BLACK, GOLD, _RUBY, 18, .53, True))


def _belt_parts(points, size, crowned):
    """The fields of a title belt standing on its edge, as it hangs on a wall: its strap bends away at the ends."""
    def place(p):
        x, y, z = p.T
        return x, y, z + .34 * x * x, np.arctan2(y, x)

    def plate(p):
        x, y, w, angle = place(p)
        outline = size * (1 + (.09 * np.cos(points * angle) if points else 0))
        radius = np.hypot(x, y * 1.06)
        dome = w - .07 - .07 * np.clip(1 - (radius / size) ** 2, 0, 1)
        d = trim(radius - outline, np.maximum(dome, -.03 - w), .02)
        for side in (-1, 1):
            d = blend(d, trim(ellipsoid(np.column_stack([x - side * (size + .22), y, w]), (0, 0, .02),
                                        (.15, .16, .05), boxy=3.2), -.03 - w, .01), .01)
        if crowned:
            points_up = y - size - .1 - .08 * bell(np.sin(x * 11), .5)
            crown = trim(np.abs(x) - .2, np.maximum(size - .03 - y, points_up), .01)
            d = np.minimum(d, trim(crown, np.abs(w - .03) - .045, .01))
        return d

    def jewel(p):
        x, y, w, _ = place(p)
        return ellipsoid(np.column_stack([x, y, w]), (0, 0, .15), (.11, .11, .06))

    def strap(p):
        x, y, w, _ = place(p)
        return trim(np.abs(w) - .03, np.maximum(np.abs(y) - .2 + .03 * x * x, np.abs(x) - .98), .02)

    return strap, plate, jewel


def belts():
    """(id, mesh, texture) of each title belt."""
    for number, (strap_colour, metal, gem, points, size, crowned) in enumerate(_BELTS, 1):
        strap, plate, jewel = _belt_parts(points, size, crowned)

        def field(p):
            return np.minimum(np.minimum(strap(p), plate(p)), jewel(p))

        mesh = surface(field, (-1, -1, -.6), (1, 1, .6), .01, 5000)
        pieces = islands(mesh, cube_charts(face_normals(mesh)))
        pack(pieces)
        mesh = joined(pieces)
        texels = Texels(mesh, field, 512, .006)
        on_metal = texels.inside(plate(texels.p) - np.minimum(strap(texels.p), jewel(texels.p)) + .004)
        on_jewel = texels.inside(jewel(texels.p) - np.minimum(strap(texels.p), plate(texels.p)) + .004)
        stitching = bell(np.abs(np.abs(texels.p[:, 1]) - .16 + .03 * texels.p[:, 0] ** 2), .008)
        stitching *= ramp(np.sin(texels.p[:, 0] * 90), -.3, .3)
        colours = coat(coat(strap_colour, WHITE, .35 * stitching), metal, on_metal)
        colours = coat(colours, gem, on_jewel)
        engraving = .2 * bell(np.hypot(texels.p[:, 0], texels.p[:, 1]) - size * .78, .012) * on_metal
        light = (.95 - .6 * texels.occlusion(.15) - engraving,
                 ramp(texels.top_light(), .3, 1) * (.5 + .5 * on_metal + .4 * on_jewel))
        yield f"Belt_{number:02}", mesh, texels.image(cloth.lit(colours, light, .2 + .3 * on_metal))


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
