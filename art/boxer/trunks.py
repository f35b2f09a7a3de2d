"""The trunks' layers."""
import numpy as np

from boxer import cloth, gear, motifs
from boxer.cloth import (BLACK, BLUE, CREAM, CRIMSON, GOLD, GREEN, LIME, NAVY, OLIVE, ORANGE, PINK, PURPLE, RED, SILVER,
                         SKY, TEAL, WHITE, YELLOW)
from boxer.painting import coat
from boxer.sculpt import bell, noise
from common.maths import ramp

DESIGNS = [  # Name, satin, waistband, trim, pattern and its colour, badge, the word on the waistband.
    ("Classic Red", RED, WHITE, WHITE, None, None, None, "KORVAN"),
    ("Classic Blue", BLUE, WHITE, WHITE, None, None, motifs.star, "KORVAN"),
    ("Old School", BLACK, CREAM, CREAM, None, None, motifs.anchor, "SLUGGER"),
    ("Shamrock", GREEN, WHITE, ORANGE, cloth.slash, WHITE, None, "LUCKY"),
    ("Golden Boy", GOLD, BLACK, BLACK, None, None, motifs.laurel, "CHAMP"),
    ("Whiteout", WHITE, BLACK, RED, None, None, motifs.claws, "KORVAN"),
    ("Black Gold", BLACK, GOLD, GOLD, None, None, motifs.crown, "KING"),
    ("Inferno", BLACK, ORANGE, YELLOW, cloth.flames, ORANGE, None, "INFERNO"),
    ("Tiger", ORANGE, BLACK, BLACK, cloth.tiger, BLACK, None, "TIGER"),
    ("Commando", OLIVE, BLACK, CREAM, cloth.camouflage, BLACK, None, "SARGE"),
    ("Thunder", PURPLE, YELLOW, YELLOW, None, None, motifs.bolt, "THUNDER"),
    ("Showman", WHITE, NAVY, NAVY, cloth.stripes, RED, None, "STAR"),
    ("Sunrise", YELLOW, RED, RED, cloth.rays, RED, None, "RISING"),
    ("Glacier", SKY, NAVY, WHITE, cloth.fade, TEAL, motifs.compass, "ICE"),
    ("Wildcat", PINK, BLACK, LIME, cloth.leopard, BLACK, None, "WILD"),
    ("Reaper", BLACK, CRIMSON, SILVER, cloth.fade, CRIMSON, motifs.skull, "REAPER"),
]
_LEG_RADIUS = .11


def layers(body):
    texels = body.texels["trunks"]
    x, y, z = texels.p.T
    around_leg = gear.trunk_leg_angle(texels.p)
    from_side = np.abs(around_leg) * _LEG_RADIUS
    across, along = _LEG_RADIUS * np.pi / 2 - from_side, y - gear.HEM
    band_middle = (gear.WAIST_TOP + gear.WAIST_BOTTOM) / 2
    on_band = texels.inside(gear.WAIST_BOTTOM - y)
    label = np.maximum(np.abs(x) - .062, np.abs(y - band_middle) - .025) + (z < 0)
    side_stripe = np.minimum(np.abs(z) - .016, np.abs(np.abs(z) - .026) - .003) + (np.abs(x) < .12)

    shade, sheen = cloth.lighting(texels, texels.top_light())
    creases = noise(around_leg * 7 + y * 9 * np.sign(z), y * 5, np.sign(x) * 3 + 9) * (1 - on_band)
    gathers = noise(np.arctan2(z, x) * 42, y * 30) * bell(y - band_middle + .01, .055) * ramp(label, 0, .004)
    elastic = bell(np.sin((y - gear.WAIST_BOTTOM) * np.pi / .019), .3) * on_band * ramp(label, 0, .002)
    shade = np.maximum(shade, .45) * (1 + .09 * creases + .13 * gathers - .16 * elastic
                                      - .3 * bell(x, .002) * (1 - on_band))
    sheen = sheen + .4 * ramp(creases, .15, .9)

    for number, (_, satin, band, trim, pattern, ink, badge, word) in enumerate(DESIGNS, 1):
        colours = coat(satin, ink or satin, pattern(across * .8, along * .8) if pattern else np.zeros(len(x)))
        if badge:
            colours = coat(colours, trim, motifs.stamp(badge, (x - .135) / .052, (along - .105) / .052) * (z > 0))
        colours = coat(colours, trim, texels.inside(np.minimum(side_stripe, along - .022)))
        colours = coat(colours, satin, .6 * cloth.stitches(along - .016, from_side))
        colours = coat(colours, band, on_band)
        colours = coat(colours, WHITE if band == BLACK else BLACK, texels.inside(label))
        lettering = motifs.stamp(motifs.word(word), x / .061, (y - band_middle) / .066) * texels.inside(label)
        colours = coat(colours, BLACK if band == BLACK else WHITE, lettering)
        yield f"Trunks_{number:02}", body.layer("trunks", cloth.lit(colours, (shade, sheen), .36))
