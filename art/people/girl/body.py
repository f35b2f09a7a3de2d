"""Her body as a painted, skinned mesh: a crop top and running shorts in the game's colours, and white trainers."""
import numpy as np

from boxer import skin, weights
from boxer.meshing import centres, joined, surface
from boxer.painting import Texels, coat, rgb
from boxer.sculpt import bell, mirrored
from boxer.unwrap import islands, pack
from common.glb import Material
from common.maths import ramp
from people.girl import figure
from people.girl.figure import JOINT

TONE = "Body_01"
RED, CHARCOAL, WHITE, GOLD = "#d8282f", "#23242b", "#f3efe6", "#e9b63c"
_TEXTURE_SIZE = 1024


def _paint(texels):
    p, inside = texels.p, texels.inside
    x, y, z = mirrored(p).T
    light = .66 + .16 * texels.top_light() + .18 * np.tanh(1.5 * texels.bulge(.012)) - .35 * texels.occlusion(.05)
    belly = (.07 * bell(x, .010) * bell(y - 1.14, .05) + .4 * bell(x, .005) * bell(y - 1.068, .008)) * (z > 0)
    colours = skin.tinted(TONE, light - belly)

    top, shorts = figure.top(p), figure.shorts(p)
    cloth = coat(RED, WHITE, inside(-top - .011))
    cloth = coat(cloth, CHARCOAL, inside(y - figure.TOP_HEM - .028))
    cloth = coat(cloth, GOLD, inside(np.abs(y - 1.285 - .45 * x) - .007) * (z > 0) * inside(top + .011))
    lower = coat(CHARCOAL, RED, inside(np.abs(z) - .020) * (x > .11))
    lower = coat(lower, WHITE, inside(np.abs(np.abs(z) - .024) - .004) * (x > .11) + inside(-shorts - .009) * (y < .9))
    lower = coat(lower, RED, inside(-shorts - .032) * (y > .9))
    shoes = coat(WHITE, RED, inside(np.abs(y - .024) - .005) + inside(np.abs(y - .128) - .005))
    laces = inside(np.abs(x - .12) - .016) * (np.sin(z * 380) > .2) * (np.abs(z - .06) < .036) * (y > .04)
    shoes = coat(shoes, CHARCOAL, laces)

    shade = (.45 + .72 * light)[:, None]
    wristbands = inside(np.abs(y - JOINT["L Hand"][1] + .03) - .02)
    outfit = (cloth, inside(top)), (lower, inside(shorts)), (shoes, inside(y - .145)), (rgb(RED), wristbands)
    for colour, cover in outfit:
        colours = coat(colours, colour * shade, cover)
    return texels.image(colours)


def _weights(p):
    x, y, z = mirrored(p).T
    on_arm = ramp(x + .6 * (y - 1.40), .11, .20) * (y > 1.25)
    near_neck = ramp(x, .09, .05)
    thigh = ramp(y - .3 * np.minimum(z, 0) - .5 * np.minimum(x, .12), .92, .77)
    own_side = ramp(x, *np.multiply.outer((-1, 1), np.interp(y, (.80, .88), (.004, .05))))
    table = weights.chain("Pelvis", ("Spine", ramp(y, .98, 1.11)), ("Spine1", ramp(y, 1.10, 1.25)),
                          ("Neck", ramp(y, 1.43, 1.49) * near_neck), ("Head", ramp(y, 1.49, 1.55) * near_neck),
                          ("L UpperArm", on_arm), ("L Forearm", on_arm * ramp(y, 1.56, 1.62)),
                          ("L Hand", ramp(y, 1.80, 1.84)), ("L Thigh", thigh), ("L Calf", ramp(y, .55, .46)),
                          ("L Foot", ramp(y, .14, .08)), ("L Toe0", ramp(z, .07, .12) * (y < .1)))
    return {**table, "L Thigh": table["L Thigh"] * own_side, "R Thigh": table["L Thigh"] * (1 - own_side)}


def mesh():
    whole = surface(figure.body, (-.42, -.02, -.16), (.42, 1.98, .20), .004, 7000)
    x, y, z = centres(whole).T
    limb = np.select([y < .012, y < .145, y < .80, (y > 1.42) & (np.abs(x) > .2)], [1, 2, 3, 4], 0)
    in_front = z > np.interp(y, (.1, .5, .9, 1.4, 1.58, 1.82), (-.015, .012, 0, -.01, .015, .04))
    pieces = islands(whole, np.where(limb == 1, 1, limb + 5 * in_front))
    pack(pieces)
    whole = joined(pieces)
    texture = _paint(Texels(whole, figure.body, _TEXTURE_SIZE, .0014))
    whole.material = Material("girl_body", texture=texture, jpeg_quality=88)
    return weights.bind(whole, _weights)
