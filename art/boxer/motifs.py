"""Flat drawings for tattoos and badges. A drawing spans -1 to 1 both ways, with y up."""
from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from boxer.sculpt import curve
from common.maths import unit
from common.picture import TITLE

_SIZE = 512
BARE = 0  # As an ink, it wipes.


def polar(degrees, radius):
    return np.array([np.cos(np.radians(degrees)), np.sin(np.radians(degrees))]) * radius


class Pen:
    """While `mirror` is set, every shape is drawn on both sides."""

    def __init__(self):
        self.image = Image.new("L", (_SIZE, _SIZE))
        self.mirror = True

    def shape(self, points, ink=255):
        for side in (1, -1) if self.mirror else (1,):
            pixels = (np.array(points) * (side, -1) + 1) * _SIZE / 2
            ImageDraw.Draw(self.image).polygon(pixels.ravel().tolist(), fill=ink)

    def disc(self, centre, radius, ink=255):
        self.shape(polar(np.arange(0, 360, 5), radius).T + centre, ink)

    def star(self, centre, radius, points=5, waist=.42, ink=255):
        corners = np.arange(2 * points)
        self.shape(polar(90 + corners * 180 / points, radius * np.where(corners % 2, waist, 1)).T + centre, ink)

    def blade(self, width, *through, ink=255, belly=.35):
        """A curved stroke, pointed at both ends and widest `belly` of the way along."""
        t = np.linspace(0, 1, 40)
        spine = np.polynomial.polynomial.polyval(
            t, np.polynomial.polynomial.polyfit(np.linspace(0, 1, len(through)), through, len(through) - 1)).T
        side = unit(np.gradient(spine, axis=0))[:, ::-1] * (1, -1) * curve(t, [(0, 0), (belly, width), (1, 0)])[:, None]
        self.shape([*(spine + side), *(spine - side)[::-1]], ink)

    def text(self, words, centre, height, ink=255):
        font = ImageFont.truetype(TITLE, round(height * _SIZE * .7))
        where = (np.array(centre) * (1, -1) + 1) * _SIZE / 2
        ImageDraw.Draw(self.image).text(tuple(where), words, ink, font, anchor="mm")


@cache
def _pixels(motif):
    pen = Pen()
    motif(pen)
    return ndimage.gaussian_filter(np.asarray(pen.image) / 255, 1.2)


def stamp(motif, x, y):
    """The ink of a drawing at the given points."""
    return ndimage.map_coordinates(_pixels(motif), [(1 - y) * _SIZE / 2, (1 + x) * _SIZE / 2], order=1)


def star(pen):
    pen.star((0, 0), .95)


def bolt(pen):
    pen.mirror = False
    pen.shape([(.05, .95), (.55, .95), (.18, .25), (.58, .25), (-.38, -.98), (-.08, -.10), (-.48, -.10)])


def crown(pen):
    pen.shape([(0, .55), (.24, -.02), (.45, .42), (.54, -.06), (.88, .25), (.66, -.45), (0, -.45)])
    pen.shape([(0, -.53), (.65, -.53), (.62, -.72), (0, -.72)])
    for tip in ((0, .63), (.46, .5), (.88, .32)):
        pen.disc(tip, .095)
    for x in (0, .36):
        pen.star((x, -.26), .12, 2, .65, BARE)


def skull(pen):
    pen.disc((0, .25), .68)
    pen.shape([(0, 0), (.62, 0), (.66, -.25), (.40, -.40), (.33, -.85), (0, -.92)])
    pen.blade(.18, (.06, .02), (.30, .04), (.56, .28), ink=BARE, belly=.55)
    pen.shape([(0, -.10), (.12, -.36), (0, -.32)], BARE)
    pen.blade(.03, (-.4, -.52), (0, -.62), (.4, -.52), ink=BARE, belly=.5)
    for x in (0, .12, .24):
        pen.blade(.02, (x, -.44), (x, -.78), ink=BARE, belly=.5)


def flame(pen):
    pen.mirror = False
    for width, *through in ((.36, (0, -.95), (-.08, -.2), (.12, .4), (-.02, .98)),
                            (.2, (0, -.95), (.5, -.4), (.5, .1), (.62, .5)),
                            (.2, (0, -.95), (-.52, -.45), (-.52, 0), (-.42, .45))):
        pen.blade(width, *through)
    pen.blade(.17, (0, -.85), (-.03, -.45), (.08, .05), ink=BARE)


def claws(pen):
    pen.mirror = False
    for x in (-.45, -.05, .35):
        pen.blade(.11, (x + .45, .9 - abs(x) * .3), (x + .02, .1), (x - .25, -.9 + abs(x) * .3))


def sun(pen):
    pen.mirror = False
    for ray in range(12):
        angle = ray * 30
        pen.blade(.085, polar(angle, .3), polar(angle + 9, .55), polar(angle - 4, .75),
                  polar(angle + 5, .98 - ray % 2 * .16))
    for radius, ink in ((.48, 255), (.38, BARE), (.28, 255), (.1, BARE)):
        pen.disc((0, 0), radius, ink)


def compass(pen):
    pen.mirror = False
    for radius, ink in ((.70, 255), (.63, BARE), (.55, 255), (.52, BARE)):
        pen.disc((0, 0), radius, ink)
    for angle, reach in [(45 + 90 * i, .72) for i in range(4)] + [(90 * i, .98) for i in range(4)]:
        pen.shape([(0, 0), polar(angle - 45, .24), polar(angle, reach), polar(angle + 45, .24)])
        pen.shape([polar(angle, .06), polar(angle + 34, .19), polar(angle + 1, reach - .2)], BARE)


def anchor(pen):
    pen.disc((0, .76), .2)
    pen.disc((0, .76), .1, BARE)
    pen.shape([(0, .6), (.07, .6), (.07, .47), (.42, .49), (.42, .33), (.07, .35), (.10, -.7), (0, -.98)])
    pen.blade(.1, (-.75, -.15), (-.4, -.66), (.4, -.66), (.75, -.15), belly=.5)
    pen.shape([(.80, .05), (.84, -.42), (.46, -.24)])


def laurel(pen):
    for step in range(8):
        angle = -80 + step * 19
        root = polar(angle, .72)
        for lean in (48, 118):
            pen.blade(.058, root, root + polar(angle + lean, .30), belly=.5)
    pen.text("KO", (0, -.06), .72)


def wings(pen):
    for layer, (reach, width) in enumerate(((1, .05), (.58, .042))):
        for feather in range(8):
            t = feather / 7
            root = np.array([.10 + .30 * (1 - t), .10 + .26 * (1 - t)])
            tip = root + polar(18 - 98 * t, (.62 + .08 * t) * reach)
            bend = (root + tip) / 2 + polar(-72 - 98 * t, .035)
            pen.blade(width + .018, root, bend, tip + (tip - root) * .05 * layer, ink=BARE, belly=.6)
            pen.blade(width, root, bend, tip, belly=.6)
    pen.blade(.06, (.06, -.05), (.13, .28), (.45, .44), (.92, .72))


def thorns(pen):
    for width, *through in ((.075, (.02, -.30), (.25, .12), (.6, .22), (.98, .55)),
                            (.055, (.2, .02), (.55, -.02), (.9, .16)),
                            (.05, (.32, .14), (.26, .38), (.52, .56)),
                            (.05, (.12, -.16), (.42, -.24), (.66, -.14), (.72, -.36)),
                            (.04, (.6, .22), (.6, .42), (.76, .6)), (.04, (.08, -.25), (.22, -.45), (.12, -.7))):
        pen.blade(width, *through)
    pen.blade(.07, (0, .5), (0, -.98), belly=.3)


def eagle(pen):
    for feather in range(6):
        pen.blade(.058, (.05, .12 - feather * .05), (.48 - feather * .04, .34 - feather * .115),
                  (.98 - feather * .085, .68 - feather * .19), belly=.55)
    for spread in (0, .14, .28):
        pen.blade(.055, (0, -.2), (spread, -.85 + spread * .5), belly=.7)
    pen.blade(.16, (0, .55), (0, -.55), belly=.45)
    pen.mirror = False
    pen.disc((0, .46), .115)
    pen.blade(.06, (0, .5), (.18, .49), (.25, .36))
    pen.disc((.04, .49), .025, BARE)


def stars(pen):
    for x, y, radius in ((0, -.1, .26), (.46, .04, .18), (.82, .2, .12)):
        for share, ink in ((1, 255), (.66, BARE), (.42, 255)):
            pen.star((x, y), radius * share, ink=ink)


def chevrons(pen):
    for y in (.5, .05, -.4):
        pen.shape([(0, y - .2), (.95, y + .3), (.95, y + .08), (0, y - .44)])
        for x in np.arange(.1, .9, .2):
            pen.shape([(x - .08, y - .18 + (x - .08) * .52), (x + .08, y - .18 + (x + .08) * .52),
                       (x, y - .03 + x * .52)])


def banner(words):
    """Lettering between two flourishes."""
    def draw(pen):
        pen.text(words, (0, -.02), min(.6, 3.1 / len(words)))
        for y in (1, -1):
            pen.blade(.028, (.08, .36 * y), (.5, .31 * y), (.95, .38 * y))
            pen.star((0, .36 * y), .07, 4)
    return draw


def word(words):
    return lambda pen: pen.text(words, (0, -.02), .5)
