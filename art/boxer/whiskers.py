"""Beards and moustaches, drawn on the plan of each face in its centimetres, then fitted to the head. Number 1 of
either is clean-shaven."""
import numpy as np

from boxer.barber import FILM, Style, fitted, grow
from boxer.head import MOUTH_Y
from boxer.sculpt import blend, curve, ellipsoid, mirrored, noise, strand, trim
from common.maths import ramp


def _combed_down(p):
    bearing = np.arctan2(p[:, 0], p[:, 2] + 1)
    return .7 * noise(bearing * 42, p[:, 1] * .5) + .45 * noise(bearing * 15 + 9, p[:, 1] * .25)


def _combed_out(p):
    return noise((np.abs(p[:, 0]) + .55 * p[:, 1]) * 5.5, p[:, 1] * .8)


def _drawn(p, *knots):
    """The outline of a stroke through knots (x, y, half width) on the front of the face."""
    flat = mirrored(p) * (1, 1, 0)
    return np.maximum(strand(flat, *[(x, y, 0, half) for x, y, half in knots]), 6 - p[:, 2])


def _jaw(p):
    """The outline of a full beard."""
    x, y, z = mirrored(p).T
    cheek = y - curve(x - .35 * z, [(-4, -.2), (-1.6, 0), (-.3, 1.6), (1.2, 2.9), (4.2, 3.9), (5.8, 5.6), (6.6, 8.8)])
    throat = curve(y, [(-5, 5.2), (-2.6, 3.2), (0, .6), (4, 1.0), (8, 1.3)]) - z
    return trim(cheek * .8, throat, .6)


def _style(face, outline, thickness, strands, locks=(), density=None):
    """Hair `thickness` deep within an outline, with locks, each a chain of knots, standing free of it."""
    def loose(p):
        return np.min([strand(mirrored(p), *knots) for knots in locks], axis=0)

    def shape(p):
        tufts = 1 + .28 * noise(np.arctan2(p[:, 0], p[:, 2]) * 14, p[:, 1] * .3)
        depth = thickness * tufts * ramp(outline(p), .15, -.35 - thickness) * ramp(p[:, 1], 9, 2.5)
        coat = face.plan_features(p) - FILM - depth
        return blend(coat, loose(p), .35) if locks else coat

    return Style(shape, (lambda p: np.minimum(outline(p), loose(p) - .45)) if locks else outline, strands, density)


def _beards(face):
    def beard(outline, thickness, **extras):
        return _style(face, outline, thickness, _combed_down, **extras)

    def chin(p):
        return trim(_jaw(p), np.abs(p[:, 0]) - 2.9 + .25 * np.maximum(p[:, 1] + 1.5, 0), .8)

    def strap(p):
        return trim(_jaw(p), ellipsoid(mirrored(p), (0, 5.5, 9.6), (9.5, 7.6, 7), boxy=2.2) * -1, .3)

    plaits = [[(x, -2.4, 9.6 - x * x * .16, 1.7), (x * .8, -5.6, 10.6 - x * x * .14, 1.5),
               (x * .35, -10.4 + x * .9, 11.4 - x * .3, .25)]
              for x in (0, 1.7, 3.3, 4.7)]
    return [beard(_jaw, 0, density=lambda p: .55 * ramp(_jaw(p), .1, -1.2)),
            beard(lambda p: _drawn(p, (.45, -.6, .55), (.25, -1.3, .6), (0, -2.3, .3)), .25),
            beard(chin, .6, locks=[[(0, -2.8, 9.9, 1.4), (0, -4.3, 10.3, 1.1), (0, -5.8, 10.9, .25)]]),
            beard(strap, .25),
            beard(_jaw, .9),
            beard(lambda p: trim(_jaw(p), 3.9 - np.abs(p[:, 0]), .8), .8),
            beard(_jaw, 1.1, locks=plaits)]


def _moustaches(face):
    lip, corner, z = MOUTH_Y + 1.55, face.mouth, 11.3

    def moustache(thickness, *knots, locks=(), strands=_combed_out):
        return _style(face, lambda p: _drawn(p, *knots), thickness, strands, locks)

    # The walrus hangs from under the nose over the whole mouth in thick locks, each a little fuller in the middle.
    walrus = [[(x, lip + .35, z - .1 - x * x * .09, .55), (x * 1.12 + .1, lip - .7, z + .45 - x * x * .1, .72),
               (x * 1.22 + .15, lip - 1.8 - drop * .6, z + .35 - x * x * .12, .5),
               (x * 1.3 + .25, lip - 2.5 - drop, z - .05 - x * x * .12, .12)]
              for x, drop in ((.3, .35), (.95, 0), (1.6, .45), (2.2, .1), (2.75, .55), (3.1, .3))]

    middle = (.45, lip, .62), (1.7, lip - .15, .64)
    return [moustache(.35, *middle, (corner + .5, lip - .9, .28)),
            moustache(.05, (.5, lip - .1, .3), (1.6, lip - .25, .3), (corner + .1, lip - .8, .2)),
            moustache(.55, (0, lip + .05, .8), (1.6, lip - .1, .85), (corner + .2, lip - .8, .62)),
            moustache(.45, *middle, (corner + .55, lip - 1.1, .55), (corner + .8, -.6, .55), (corner + .7, -2.4, .5)),
            moustache(.3, *middle, (corner - .4, lip - .4, .3), locks=[[
                (.5, lip, z, .5), (2, lip - .4, z - .1, .62), (3.8, lip - .4, z - .7, .4), (4.8, lip + .5, z - 1, .25),
                (4.4, lip + 1.3, z - 1, .14)]]),
            moustache(.8, (.45, lip + .3, .9), (1.9, lip - .1, 1), (corner + .6, lip - 1.2, .85), locks=walrus,
                      strands=_combed_down),
            moustache(.25, (.6, lip - .1, .35), (1.7, lip - .2, .35), (corner, lip - .7, .3), locks=[[
                (1.4, lip - .2, z - .2, .35), (corner + .4, lip - 1, z - .6, .45), (corner + .8, -1.5, z - .5, .4),
                (corner + .5, -5.5, z - .2, .16)]])]


def models(face):
    """The mesh and the texture of each beard and moustache, by its id."""
    kinds = (("Beard", _beards(face), (-10.5, -14.5, -2), (10.5, 10.5, 15), .16, 1800, 384),
             ("Moustache", _moustaches(face), (-7, -9, 5.5), (7, 6, 14.5), .08, 900, 256))
    return {f"{kind}_{number:02}": grow(fitted(style, face), face.features, *meshing)
            for kind, styles, *meshing in kinds for number, style in enumerate(styles, 2)}
