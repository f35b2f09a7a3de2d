"""The boots' layers."""
import numpy as np

from boxer import cloth, gear, motifs
from boxer.cloth import BLACK, BLUE, BROWN, CREAM, GOLD, GREEN, ORANGE, PURPLE, RED, SILVER, WHITE, YELLOW
from boxer.painting import coat
from boxer.sculpt import bell, curve, noise
from common.maths import ramp

DESIGNS = [  # Name, leather, toe and heel, trim, laces, sole, pattern, badge.
    ("Classic Red", RED, RED, WHITE, WHITE, WHITE, None, None),
    ("Classic Blue", BLUE, WHITE, WHITE, WHITE, SILVER, None, motifs.star),
    ("Old School", BROWN, BLACK, CREAM, CREAM, CREAM, None, None),
    ("Black Gold", BLACK, GOLD, GOLD, GOLD, BLACK, None, motifs.crown),
    ("Whiteout", WHITE, BLACK, RED, BLACK, BLACK, None, motifs.claws),
    ("Shamrock", GREEN, WHITE, WHITE, ORANGE, CREAM, cloth.slash, None),
    ("Inferno", BLACK, ORANGE, ORANGE, YELLOW, BLACK, cloth.flames, None),
    ("Thunder", PURPLE, BLACK, YELLOW, YELLOW, WHITE, None, motifs.bolt),
]
_LACE_PITCH, _LACE_HALF_WIDTH = .026, .017


def layers(body):
    texels = body.texels["boot"]
    x, y, z = texels.p.T
    x = x - curve(y, [(.15, .159), (.33, .149)])
    run = y - .8 * np.maximum(z - .03, 0)  # Down the shin and on along the instep.
    laced = (z > 0) * ramp(run, -.008, -.004) * (y > .05)
    rung = np.abs(run / _LACE_PITCH % 1 - .5)
    laces = texels.inside(np.abs(rung * 2 * _LACE_HALF_WIDTH - np.abs(x)) - .0042)
    laces *= texels.inside(np.abs(x) - _LACE_HALF_WIDTH)
    eyelets = texels.inside(np.hypot(np.abs(x) - _LACE_HALF_WIDTH, (.5 - rung) * _LACE_PITCH) - .004)
    caps = np.minimum(.135 - z + 8 * x * x, np.hypot(z + .09, (y - .02) * .85) - .072)
    on_sock, on_sole = texels.inside(gear.BOOT_TOP - y), texels.inside(y - gear.SOLE_TOP)

    shade, sheen = cloth.lighting(texels, texels.top_light())
    shade = shade * (1 + .16 * noise(y * 90 + z * 25, x * 20) * bell(y - .125, .04)
                     - .35 * bell(caps, .0016) * (1 - on_sole)
                     - .45 * bell(y - gear.SOLE_TOP, .002) - .08 * on_sock * np.sin(np.arctan2(x, z + .02) * 44))

    for number, (_, leather, cap, trim, lace, sole, pattern, badge) in enumerate(DESIGNS, 1):
        colours = coat(leather, trim, pattern(z, y - .06) if pattern else np.zeros(len(y)))
        if badge:
            colours = coat(colours, trim, motifs.stamp(badge, (z + .018) / .033, (y - .235) / .033))
        if not pattern:
            colours = coat(colours, trim, texels.inside(np.abs(y + .42 * z - .082) - .007) * (np.abs(x) > .024))
        colours = coat(colours, cap, texels.inside(caps))
        colours = coat(colours, trim, .6 * cloth.stitches(caps - .005, y + x) + texels.inside(gear.BOOT_TOP - .02 - y))
        colours = coat(colours, colours * .4, laced * (texels.inside(np.abs(x) - .011) + bell(np.abs(x) - .026, .0014)))
        colours = coat(coat(colours, SILVER, laced * eyelets), lace, laced * laces)
        colours = coat(coat(colours, WHITE, on_sock), sole, on_sole)
        yield f"Shoes_{number:02}", body.layer("boot", cloth.lit(colours, (shade, sheen), .3))
