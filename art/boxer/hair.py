"""The hair styles, drawn on the plan of the heads in its centimetres, and fitted to each head. Number 1 is bald.

A style's shape takes the points and the field of the scalp under them."""
from dataclasses import replace

import numpy as np

from boxer import head
from boxer.barber import FILM, Style, fitted, grow
from boxer.sculpt import blend, curve, ellipsoid, limb, loft, mirrored, noise, strand, trim
from common.maths import ramp

_HAIRLINE = [(0, 16.3), (22, 16.5), (40, 16.9), (50, 15.2), (58, 12.4), (69, 11.2), (73, 8.0), (82, 7.8), (86, 11.2),
             (102, 11.2), (116, 7.0), (135, 4.6), (180, 3.8)]  # Degrees round from the brow, and height.


def _scalp(face):
    """Just outside the head, on the plan."""
    def field(p):
        neck = limb(p, (0, -3, -1.4, 6.8), (0, 4, -1.6, 6.75))
        # The hollow between a heavy neck and the skull is filled in by the head's light mesh: hair keeps clear of it.
        hollow = .35 * face.neck * ramp(p[:, 1], 10, 6) * ramp(p[:, 2], 0, -4)
        return np.minimum(blend(face.plan_bone(p), neck, .7), face.scalp(face.unwarp(p))) - hollow

    return field


def _hairline(p):
    x, y, z = mirrored(p).T
    bearing = np.degrees(np.arctan2(x, z))
    below, beside = (curve(bearing + turn, _HAIRLINE) - y for turn in (0, 2))
    return np.minimum(below / np.hypot(1, (beside - below) / .3), 1.1 - head.skull(p) + ramp(y, 14, 12) * 9)


def _cap(p, scalp, thickness):
    return scalp(p) - FILM - thickness * ramp(_hairline(p), .2, -1.6)


def _faded(start, end, least=.25):
    """Sides that thin out towards the ears, between two heights."""
    return lambda p: least + (1 - least) * ramp(p[:, 1] - .22 * p[:, 2], start, end)


def _curls(p):
    return noise(*p.T * 2.6)


def _combed_back(p):
    """Strands run back over the crown and then straight down to the nape."""
    x, y, z = p.T
    meridian = np.arctan2(x, np.hypot(np.maximum(y - 8, 0), np.minimum(z - 3, 0)))
    return .7 * noise(meridian * 26, (y - z) * .2) + .5 * noise(meridian * 9 + 20, (y - z) * .1)


def _on_skull(x, degrees, lift):
    """The point above the skull at `x`, so many degrees back from straight ahead."""
    shrink = (1 - (abs(x) / 8.3) ** 2.25) ** (1 / 2.25)
    turn = np.radians(degrees)
    return x * (1 + lift / 14), 12.2 + (9.6 * shrink + lift) * np.sin(turn), .5 + (10.5 * shrink + lift) * np.cos(turn)


def _with_locks(p, base, locks, fillet):
    for knots in locks:
        base = blend(base, strand(p, *knots), fillet)
    return base


def _mohawk(p, scalp):
    locks = [[(*_on_skull(x, turn, -.3), 1.55), (*_on_skull(x * .8, turn + 1, 2.2), 1.25),
              (*_on_skull(x * .4, turn + 10, 5.2 - abs(turn - 75) / 45), .2)]
             for row, turn in enumerate(range(36, 190, 15)) for x in (.9 - row % 2 * .3, -.6 - row % 2 * .3)]
    return _with_locks(p, _cap(p, scalp, 0), locks, .35)


def _afro(p, scalp):
    ball = ellipsoid(p, (0, 15.6, -.6), (11.6, 10.4, 12.6)) + .32 * noise(*p.T * .75) + .12 * noise(*p.T * 1.5)
    return blend(_cap(p, scalp, .2), trim(ball, _hairline_height(p) + .5 + .25 * scalp(p), 1.6), .4)


def _hairline_height(p):
    """Height below a hairline that passes over the ears."""
    return curve(p[:, 2], [(-9, 5), (-4, 8.5), (-1, 11.6), (4, 12.4), (8, 16.2)]) - p[:, 1]


def _row(p):
    """The place across a cornrow, from -0.5 to 0.5, and the phase of its plait."""
    across = np.arctan2(p[:, 0], np.hypot(p[:, 1] - 10, np.minimum(p[:, 2] + 1, 0)) + .01) * 3.7 % 1 - .5
    return across, np.arctan2(p[:, 1] - 8, p[:, 2]) * 34 + np.abs(across) * 11


def _cornrows(p, scalp):
    across, plait = _row(p)
    return _cap(p, scalp, ramp(np.abs(across), .48, .1) * (.75 + .10 * np.sin(plait)))


def _top_knot(p, scalp):
    on_top = ramp(p[:, 1] - .15 * p[:, 2], 14.2, 15.8)
    d = _cap(p, scalp, on_top * (1 + .28 * noise(np.arctan2(p[:, 0], p[:, 1] - 8) * 13)))
    q = p - (0, 22.6, -7.2)
    twist = np.sin(np.arctan2(q[:, 0], q[:, 1] * .7 + q[:, 2] * .7) * 7 + q[:, 1] * 1.2)
    d = blend(d, limb(p, (0, 19.5, -4.6, 1.7), (0, 22, -6.6, 1.4)), .6)
    return blend(d, ellipsoid(q, 0, (3.1, 2.6, 3), (-38, 0, 0)) + .16 * twist, .2)


def _flat_top(p, scalp):
    """A brush cut level on top over sides and a back clipped to stubble. The brush is the scalp's own shape grown
    upwards and cut flat, so that from behind it is the round of the head with its top levelled, not a drum."""
    x, y, z = p.T
    clipped = 15.8 + 2.4 * ramp(-z, 1, 8) + .6 * ramp(np.abs(x), 4, 7.5)  # Where the clippers stopped.
    brush = scalp(p) - .25 - 2.2 * ramp(y, clipped - .5, clipped + 5)
    brush = trim(brush, y - 23.1 - .07 * z, .7)  # Cut level, a little higher over the brow.
    return blend(_cap(p, scalp, .08), brush + .09 * noise(*p.T * 1.4) + .05 * noise(*p.T * 4), .8)


def _quiff(p, scalp):
    random = np.random.default_rng(3)
    locks = []
    for turn, lift, spread in ((33, 3.4, 4.6), (54, 3.0, 5.2), (78, 2.3, 5.4), (102, 1.6, 5.2), (124, 1.0, 4.4)):
        for x in np.linspace(-spread, spread, 5 + (turn < 60)) + random.uniform(-.3, .3):
            height = lift * (1 - (x / 9) ** 2) * random.uniform(.85, 1.1)
            start = turn + x * x * .35 * (turn < 40)
            locks.append([(*_on_skull(x, start, -.5), 1.1), (*_on_skull(x + .3, start + 7, height * .62), 1.35),
                          (*_on_skull(x * .9 + 1.2, start + 30, height + .5), .2)])
    return _with_locks(p, _cap(p, scalp, .9 * ramp(p[:, 1] - .2 * p[:, 2], 11, 16)), locks, .3)


STYLES = {
    "Hair_02": Style(lambda p, scalp: _cap(p, scalp, .3 * ramp(p[:, 1], 12, 18)), _hairline, _curls,
                     lambda p: .94 * _faded(5, 15, .45)(p)),
    "Hair_03": Style(_mohawk, _hairline, lambda p: noise(np.arctan2(p[:, 1] - 12, p[:, 2]) * 30, p[:, 0] * 1.5),
                     lambda p: .28 + .72 * ramp(np.abs(p[:, 0]), 3, 2.4)),
    "Hair_04": Style(_afro, _hairline, _curls),
    "Hair_05": Style(_cornrows, _hairline, lambda p: np.sin(_row(p)[1]),
                     lambda p: .3 + .7 * ramp(np.abs(_row(p)[0]), .47, .36)),
    "Hair_06": Style(_top_knot, _hairline, _combed_back, _faded(12.6, 14, .38)),
    "Hair_07": Style(_flat_top, _hairline, lambda p: .7 * noise(*(p * (4, 1.8, 4)).T) + .3 * noise(*(p * 9).T),
                     _faded(9, 16.5, .3)),
    "Hair_08": Style(_quiff, _hairline, _combed_back, _faded(5, 13, .5)),
}


def models(face):
    """The mesh and the texture of each style on that head, by its id."""
    scalp = _scalp(face)

    def on(style):
        return fitted(replace(style, shape=lambda p: style.shape(p, scalp)), face)

    return {name: grow(on(style), lambda p: scalp(face.warp(p)), (-14, 1, -16.5), (14, 29, 15.5), .2, 3200, 512)
            for name, style in STYLES.items()}
