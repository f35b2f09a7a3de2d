"""What gloves, trunks and boots share: the palette, printed patterns, stitches and painted light."""
import numpy as np

from boxer.painting import coat
from boxer.sculpt import bell, noise
from common.maths import ramp

RED, CRIMSON, ORANGE, YELLOW, GOLD = "#d2232a", "#7e1220", "#f0731c", "#f5cd2a", "#dba832"
GREEN, OLIVE, LIME, TEAL, SKY = "#178a48", "#66713e", "#9ad62c", "#12a0a0", "#6cc0ee"
BLUE, NAVY, PURPLE, PINK = "#1f56c8", "#18264e", "#6a2ca8", "#ea4c96"
WHITE, SILVER, BLACK, BROWN, CREAM = "#eeebe4", "#aab0ba", "#232329", "#7c4524", "#e6d2a6"


# A pattern maps surface coordinates in metres (across, and along from the edge where it starts) to its cover.
def flames(across, along):
    phase = across * 19 + .22 * np.sin(along * 55)
    tongue = (1 - 2 * np.abs(phase % 1 - .5)) ** 1.7 * (.105 + .05 * noise(np.floor(phase) + 20))
    return ramp(along - .045 - tongue, .003, -.003)


def tiger(across, along):
    return ramp(np.sin(along * 150 + np.abs(across) * 40 + 3 * noise(across * 22, along * 14))
                + .8 * noise(across * 18 + 9, along * 40), .35, .55)


def camouflage(across, along):
    blots = noise(across * 20, along * 30) + .4 * noise(across * 55, along * 60)
    return .55 * ramp(blots, -.12, -.06) + .45 * ramp(blots, .32, .38)


def leopard(across, along):
    row = np.floor(along * 28)
    ring = np.hypot((across * 28 + row / 2) % 1 - .5, along * 28 % 1 - .5) + .11 * noise(across * 90, along * 90)
    return ramp(ring, .39, .33) * (1 - .65 * ramp(ring, .22, .16))


def checks(across, along):
    return ramp(np.sin(across * 130) * np.sin(along * 130), -.08, .08)


def stripes(across, along):
    return ramp(np.cos(across * 115), -.12, .12)


def rays(across, along):
    return ramp(np.cos(np.arctan2(across, along + .02) * 17), -.15, .15)


def fade(across, along):
    return ramp(along, .24, .02)


def slash(across, along):
    return ramp(np.abs(along - .12 - .55 * across), .034, .031)


def stitches(distance, run):
    """The cover of a dashed thread where `distance` is 0."""
    return bell(distance, .0011) * ramp(np.sin(run * 800), -.5, 0)


def lighting(texels, sheen_light):
    """Shade and sheen of a part, for `lit`. `sheen_light` says how squarely each texel faces the lamps."""
    form = np.tanh(2 * texels.bulge(.006))
    shade = .90 + .16 * sheen_light + .30 * np.minimum(form, 0) - .55 * texels.occlusion(.025)
    return shade, .55 * ramp(sheen_light, .45, 1) ** 2 + .45 * np.maximum(form, 0)


def lit(colours, light, gloss):
    shade, sheen = light
    return coat(colours * shade[:, None], .45 + .55 * np.sqrt(colours), sheen * gloss)
