"""Her head, with the hair drawn back into a ponytail. Centimetres from the head joint, before she is scaled down."""
import numpy as np

from boxer import portraiture, skin
from boxer.head import EYE_X, EYE_Y, METRE, Face, ear, skull
from boxer.meshing import centres, joined, surface
from boxer.painting import Texels, coat, rgb
from boxer.sculpt import bell, blend, carve, curve, ellipsoid, limb, loft, mirrored, noise, strand, trim
from boxer.unwrap import islands, pack
from common.glb import Material
from common.maths import ramp
from people.girl.body import GOLD, RED, TONE

_SCALE = .93 / METRE
_TEXTURE_SIZE = 512
_HAIR, _SHINE, _LIPS = "#3d2114", "#8a5530", "#c4474e"
_TIE = np.array([0, 19.2, -8.6])

# The eyes are drawn as the boxers' are; the bones under them are her own.
_FACE = Face(jaw=0, chin=0, nose=0, mouth=2.5, bridge=0, brow=0, lips=1, hollow=0, eye_height=.92, scowl=0, smirk=0,
             iris="#3f6a5c", scarred=False)
_SECTIONS = [(height, -width, width, back, front) for height, width, back, front in (
    (-3, 2.0, 2, 9.6), (-1, 4.0, -1, 9.9), (1.5, 5.7, -3, 10.0), (4.5, 6.9, -5, 9.9), (7.5, 7.5, -7, 9.7),
    (11, 7.6, -7, 10.0), (15, 7.2, -7, 10.0), (19, 5, -5, 7))]


def _smile(x):
    """The height of the line between her lips."""
    return 1.9 + .55 * (x / _FACE.mouth) ** 2


def _face(p):
    p = mirrored(p)
    x, y, z = p.T
    jawline = curve(z, [(-3.5, 7), (-1, 3.2), (2, .8), (6, -1.4), (10, -2.3)])
    d = blend(trim(trim(loft(p, _SECTIONS, 2.1), (jawline - y) * .85, 1.8), y - 17, 2), skull(p) + .15, .8)
    d = blend(d, ellipsoid(p, (4.0, 5.6, 6.7), (2.5, 2.2, 2.5)), 1.3)  # Cheeks.
    d = carve(d, ellipsoid(p, (3.4, 9.1, 10.4), (2.3, 1.2, 1.5), (0, 18, 8)), 1.5)
    d = blend(d, ellipsoid(p, (EYE_X - .1, EYE_Y + .1, 7.3), (2.4, 1.9, 1.95), (0, 12, 0)), .6)
    nose = blend(limb(p, (0, 9.4, 9.2, .55), (0, 7.2, 10.0, .58), (0, 5.5, 10.9, .78)),
                 ellipsoid(p, (.8, 5.1, 10.1), (.7, .6, .8)), .45)
    above = y - _smile(x)
    pout = .42 * bell(above, 1) - .25 * bell(above, .2)
    return blend(d, nose, .7) - pout * np.clip(1 - (x / _FACE.mouth) ** 2, 0, 1) * ramp(z, 5, 7)


def _hairline(p):
    """Negative on the scalp. The fringe is swept to her right."""
    x, y, z = p.T
    sweep = curve(x, [(-7, -3.2), (-3, -2.0), (1, -.2), (3, 1), (7, -1)]) * ramp(z, 3, 7)
    return curve(z, [(-9, 3), (-4, 4.5), (-1.8, 10.4), (1.5, 10.6), (2.8, 8.6), (4.5, 12.5), (8, 16.4)]) + sweep - y


def _hair(p):
    cap = trim(skull(p) - .75 - .5 * ramp(p[:, 1], 12, 20), _hairline(p), .7)
    tail = strand(p, (*_TIE, 1.6), (0, 21, -12, 2.7), (0, 17.5, -16, 3.6), (.4, 9, -17, 3.4), (-.5, 0, -15, 2.3),
                  (.4, -8, -15.5, .6))
    return blend(cap, tail, .8)


def _field(p):
    return blend(blend(_face(p), ear(p * (1.04, 1, 1)), .35), _hair(p), .2)


def _paint(texels):
    p, inside = texels.p, texels.inside
    x, y, z = mirrored(p).T
    front = ramp(z, 5.5, 7)
    upper_lid, _ = _FACE.eyelids(p)
    light = .70 + .13 * texels.top_light() + .08 * np.tanh(2 * texels.bulge(.3)) - .30 * texels.occlusion(1.6)
    shade = .22 * bell(upper_lid - .3, .55) * bell(x - EYE_X - .4, 1.8) + .5 * bell(x - .7, .3) * bell(y - 4.65, .22)
    blush = .42 * bell(x - 4.6, 1.9) * bell(y - 5.6, 1.5)
    colours = skin.flushed(skin.tinted(TONE, light - shade * front), blush * front)

    above, taper = y - _smile(x), np.clip(1 - (x / _FACE.mouth) ** 2, 0, 1)
    lips = inside(above - taper * (.75 - .18 * bell(x, .35)))
    lips *= inside(-above - 1.15 * taper ** .7) * (taper > 0) * front
    colours = coat(colours, rgb(_LIPS) * (1 + .25 * bell(above + .75, .2) * bell(x, 1))[:, None], lips)
    colours = coat(colours, "#fbf6ee", inside(np.abs(above + .1 * taper) - .24 * taper + .03) * lips)

    colours = portraiture.eyes(_FACE, texels, colours)
    lashes = np.abs(upper_lid - .1) - .08 - .14 * ramp(x, EYE_X - 1.5, EYE_X + 1.5)
    colours = coat(colours, "#1d120e", inside(lashes) * ramp(np.abs(x - EYE_X - .1), 1.9, 1.7) * front)
    middle, half = curve(x, [(1.5, 11.2, .24), (4.4, 11.85, .22), (6.2, 11.1, .03)])
    colours = coat(colours, _HAIR, inside(np.abs(y - middle) - half) * ramp(x, 1.3, 1.8) * ramp(x, 6.3, 6) * front)
    colours = coat(colours, GOLD, inside(np.hypot(y - 5.6, z - .2) - .45) * (x > 7.2))

    # Strands run to the tie, and down from it.
    from_tie = p - _TIE
    around = np.arctan2(p[:, 0], np.where(z < -11.5, z + 16, from_tie @ (0, .8, .6)))
    strands = .5 * noise(around * 24) + .5 * noise(around * 9 + 5)
    hair = coat(_HAIR, _SHINE, .22 + .3 * strands + .35 * bell(y - 18.5, 1.6) - .5 * texels.occlusion(2))
    hair = coat(hair, RED, inside(np.linalg.norm(from_tie - (0, 1, -1.4), axis=1) - 2.7) * (skull(p) > 1.5))
    return texels.image(coat(colours, hair, inside(_hair(p) - .16)))


def mesh():
    """In metres, about the head joint."""
    head = surface(_field, (-11, -10, -22), (11, 26, 13), .16, 3000)
    x, y, z = centres(head).T
    pieces = islands(head, np.where((z > 3) & (y < 17), 0, 1 + (x > 0) + 2 * (z < -11.5)))
    for piece in pieces:
        piece.uvs *= 2.2 if piece.positions[:, 2].mean() > 7 else 1
    pack(pieces)
    head = joined(pieces)
    head.material = Material("girl_head", texture=_paint(Texels(head, _field, _TEXTURE_SIZE, .07)), jpeg_quality=92)
    head.positions = head.positions * _SCALE
    return head
