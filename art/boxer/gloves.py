"""The glove layers."""
import numpy as np

from boxer import cloth, gear, motifs
from boxer.cloth import (BLACK, BLUE, BROWN, CREAM, CRIMSON, GOLD, GREEN, LIME, NAVY, OLIVE, ORANGE, PINK, PURPLE, RED,
                         SILVER, SKY, TEAL, WHITE, YELLOW)
from boxer.painting import coat
from boxer.sculpt import bell, noise
from common.maths import ramp

DESIGNS = [  # Name, leather, palm, cuff, trim, pattern and its colour, badge.
    ("Classic Red", RED, RED, RED, WHITE, None, None, None),
    ("Classic Blue", BLUE, WHITE, BLUE, WHITE, None, None, motifs.star),
    ("Old School", BROWN, CREAM, BROWN, CREAM, None, None, motifs.anchor),
    ("Shamrock", GREEN, WHITE, WHITE, GREEN, cloth.slash, WHITE, None),
    ("Pro Gloves", GOLD, GOLD, BLACK, WHITE, None, None, motifs.star),
    ("Whiteout", WHITE, BLACK, BLACK, RED, None, None, motifs.claws),
    ("Black Gold", BLACK, GOLD, BLACK, GOLD, None, None, motifs.crown),
    ("Inferno", BLACK, CRIMSON, ORANGE, YELLOW, cloth.flames, ORANGE, None),
    ("Tiger", ORANGE, WHITE, BLACK, ORANGE, cloth.tiger, BLACK, None),
    ("Commando", OLIVE, BLACK, OLIVE, CREAM, cloth.camouflage, BLACK, None),
    ("Thunder", PURPLE, BLACK, PURPLE, YELLOW, None, None, motifs.bolt),
    ("Chequered", WHITE, RED, RED, WHITE, cloth.checks, BLACK, None),
    ("Sunrise", YELLOW, RED, RED, YELLOW, cloth.rays, RED, None),
    ("Glacier", SKY, WHITE, NAVY, WHITE, cloth.fade, TEAL, motifs.compass),
    ("Wildcat", PINK, BLACK, BLACK, LIME, cloth.leopard, BLACK, None),
    ("Reaper", BLACK, CRIMSON, CRIMSON, SILVER, None, None, motifs.skull),
]


def layers(body):
    texels = body.texels["glove"]
    q = gear.hand_space(texels.p)
    u, v, w = q.T
    around = np.arctan2(w, v)
    # The back of the glove is unrolled over the knuckles.
    along = .11 + np.where(u < .13, u - .11, .02 + .08 * np.arctan2(u - .13, v + .01))
    across = np.arctan2(w, np.hypot(np.maximum(u - .13, 0), v + .01)) * .08
    thumb_seam = gear.glove_thumb(q) - gear.glove_fist(q)
    palm_seam = np.minimum(v + .018 + 1.6 * np.maximum(u - .125, 0), thumb_seam)
    on_cuff, on_wrap = texels.inside(u - gear.CUFF_END), texels.inside(u - gear.CUFF_START)
    cuff_middle = np.abs(u - (gear.CUFF_START + gear.CUFF_END) / 2)
    patch = np.maximum(cuff_middle - .019, np.abs(around) * .058 - .042)
    lacing = (texels.inside(np.abs(np.abs(u * 42 % 1 - .5) * .034 - np.abs(w)) - .0032)
              * texels.inside(np.abs(w) - .018) * (v < 0) * texels.inside(np.abs(u - .005) - .07))

    shade, sheen = cloth.lighting(texels, texels.n @ (.80, .45, .15) * .6 + .45 * ramp(u, .06, .17))
    wrinkles = noise(around * 9, u * 25) * bell(u - gear.CUFF_END - .012, .022) * (1 - on_cuff)
    seams = np.maximum(bell(palm_seam, .0016), bell(thumb_seam, .003)) * (1 - on_cuff)
    shade = shade * (1 + .22 * wrinkles - .45 * seams + .02 * noise(*q.T * 500))
    sheen = sheen + .5 * bell(along - .15, .022) * bell(across, .05)

    for number, (_, leather, palm, cuff, trim, pattern, ink, badge) in enumerate(DESIGNS, 1):
        colours = coat(leather, ink or leather, pattern(across, along * 1.1) if pattern else np.zeros(len(u)))
        if badge:
            colours = coat(colours, trim, motifs.stamp(badge, across / .045, (along - .105) / .045) * (v > 0))
        colours = coat(colours, palm, texels.inside(palm_seam))
        colours = coat(colours, trim, .5 * cloth.stitches(palm_seam - .005, u + v))
        colours = coat(colours, cuff, on_cuff)
        colours = coat(colours, trim, on_cuff * np.maximum(texels.inside(.031 - cuff_middle), texels.inside(patch)))
        colours = coat(colours, cuff, motifs.stamp(motifs.star, around * .058 / .016, (u + .033) / .016))
        colours = coat(colours, BLACK, .8 * bell(w, .004) * (v < 0) * (u < .08))
        colours = coat(colours, WHITE, lacing)
        colours = coat(colours, coat(WHITE, SILVER, bell(np.sin(u * 260 + np.sin(around)), .3)), on_wrap)
        yield f"Gloves_{number:02}", body.layer("glove", cloth.lit(colours, (shade, sheen), .42))
