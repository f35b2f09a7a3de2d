"""Skin tones, and the painted light that makes muscles read under a simple shader."""
import numpy as np
from PIL import Image

from boxer import cloth, gear
from boxer.marks import MARKS, definition, painted
from boxer.painting import coat, rgb
from boxer.sculpt import bell, curve, mirrored, noise
from common.maths import length, ramp

TONES = {  # Crease, shadow, middle and highlight.
    "Body_01": ("#663626", "#a2694c", "#c4906c", "#dab28e"),
    "Body_02": ("#4c2618", "#84502f", "#aa7248", "#c8966a"),
    "Body_03": ("#26130e", "#4e2c1e", "#78492f", "#a87553"),
}
GRAIN = .0014  # About a texel of the body, in metres.
_FINGER, _BANDAGE = .036, .032  # Widths, on the fist of a glove's size.
_NIPPLE = (.116, 1.368, .122)


def lightness(texels, surroundings):
    """From 0 (crease) to 1 (highlight)."""
    form = .62 * np.tanh(1.7 * texels.bulge(.006)) + .30 * np.tanh(1.5 * texels.bulge(.015))
    mottling = noise(*(texels.p.T * 70))
    _, y, z = texels.p.T
    under_jaw = bell(y - 1.615 + .3 * z, .028) * ramp(z, -.04, .03)
    return (.60 - .16 * under_jaw + .11 * texels.top_light() + np.where(form < 0, .62, .30) * form + .012 * mottling
            - .34 * texels.occlusion(.05, surroundings))


def tinted(tone, light):
    return curve(light, [(stop, *rgb(colour)) for stop, colour in zip((0, .36, .68, 1), TONES[tone])]).T


def flushed(colours, amount):
    """Redder and darker, as lips and knuckles are."""
    return coat(colours, colours * (.90, .68, .68), amount)


def _wrapped_fist(texels, tone):
    """What shows where the gloves are off: turns of bandage, with the fingers and the thumb's tip bare."""
    q = gear.hand_space(texels.p)
    u, v, w = q.T
    on_thumb = gear.glove_thumb(q) < gear.glove_fist(q)
    bare = texels.inside(np.where(on_thumb, .100, .158) - u)
    between_fingers = bell(np.sin(np.pi * w / _FINGER), .22) * ~on_thumb
    turn = (u / _BANDAGE + np.arctan2(w, v) / (2 * np.pi)) % 1
    bandage = coat(cloth.WHITE, cloth.SILVER, .9 * bell(turn, .25) + .3 * (1 - turn))
    colours = coat(bandage, tinted(tone, .68 - .55 * between_fingers), bare)
    return cloth.lit(colours, cloth.lighting(texels, np.full(len(u), .4)), 0)


def layers(body):
    """The skin layer of each tone. It is opaque all over, as the first layer must be."""
    parts = ("upper_body", "leg")
    light = {part: lightness(body.texels[part], body.field) for part in parts}
    nipples = bell(length((mirrored(body.texels["upper_body"].p) - _NIPPLE) * (1, 1.25, .4)) ** 2, .00013)
    for tone, (_, shadow, _, highlight) in TONES.items():
        marks = MARKS[tone]
        image = Image.new("RGBA", (body.size, body.size), shadow)
        for part in parts:
            texels = body.texels[part]
            colours = tinted(tone, light[part] + definition(texels, marks))
            colours = flushed(colours, nipples) if part == "upper_body" else colours
            image.alpha_composite(body.layer(part, painted(colours, texels.p, marks, highlight)))
        image.alpha_composite(body.layer("glove", _wrapped_fist(body.texels["glove"], tone)))
        yield tone, image
