"""Painting. Every function returns a piece of SVG markup; pieces are joined with `+`, later ones on top."""

import base64
import zlib

from .palette import INK, PAPER, darker, lighter

EVERYWHERE = 'x="-2000" y="-2000" width="4000" height="4000"'


def _define(tag, attributes, body):
    """A definition and the reference to it. It is named after its content, so equal ones may repeat."""
    name = f"d{zlib.crc32((tag + attributes + body).encode()):x}"
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def _stops(colours):
    last = len(colours) - 1
    return "".join(f'<stop offset="{index / last}" stop-color="{colour}"/>' for index, colour in enumerate(colours))


def _paths(outlines):
    return "".join(f'<path d="{outline}"/>' for outline in outlines)


def _paint(colour, across=False):
    if isinstance(colour, str):
        return "", colour
    return _define("linearGradient", "" if across else 'x2="0" y2="1"', _stops(colour))


def fill(outline, colour, opacity=1, across=False):
    """A flat shape; nested outlines make holes. A tuple of colours is a gradient, downwards or `across`."""
    definition, paint = _paint(colour, across)
    return f'{definition}<path d="{outline}" fill="{paint}" fill-rule="evenodd" opacity="{opacity}"/>'


def line(outline, colour=INK, width=2.5, opacity=1, cap="round"):
    joint = "round" if cap == "round" else "miter"
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-linecap="{cap}" stroke-linejoin="{joint}"/>')


def radial(outline, *colours):
    """A shape whose colours run from its middle to its edge."""
    definition, paint = _define("radialGradient", "", _stops(colours))
    return f'{definition}<path d="{outline}" fill="{paint}"/>'


def photo(file, width, height):
    """A PNG file, cropped to cover the box."""
    return (f'<image width="{width}" height="{height}" preserveAspectRatio="xMidYMid slice" '
            f'href="data:image/png;base64,{base64.b64encode(file.read_bytes()).decode()}"/>')


def clip(drawing, *outlines):
    definition, region = _define("clipPath", "", _paths(outlines))
    return f'{definition}<g clip-path="{region}">{drawing}</g>'


def _crescent(outlines, dx, dy, colour):
    """Paints whatever the outlines no longer cover once they are shifted."""
    shifted = f'<rect {EVERYWHERE} fill="#fff"/><g transform="translate({dx} {dy})">{_paths(outlines)}</g>'
    definition, mask = _define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', shifted)
    return f'{definition}<rect {EVERYWHERE} fill="{colour}" mask="{mask}"/>'


def solid(colour, *outlines, depth=4, ink=2.5, detail=""):
    """The kit's way of drawing a thing: one inked contour round all the outlines, lit from the top left.

    `depth` is the width of the shaded side. `detail` is painted on the surface and cut off at the contour.
    """
    contour = "".join(line(outline, INK, 2 * ink) for outline in outlines)
    surface = (f'<g fill="{colour}">{_paths(outlines)}</g>'
               + _crescent(outlines, depth * 0.3, depth * 0.4, lighter(colour, 0.4))
               + _crescent(outlines, -depth, -depth * 0.8, darker(colour)))
    return contour + clip(surface + detail, *outlines)


def place(drawing, x, y, size=100, turn=0, mirror=False):
    """Puts the middle of a drawing made in a 100 by 100 box at (x, y), `size` wide."""
    scale = size / 100
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale}) '
            f'translate(-50 -50)">{drawing}</g>')


def fade(drawing, opacity):
    return f'<g opacity="{opacity}">{drawing}</g>'


def _filtered(drawing, steps):
    definition, effect = _define(
        "filter", f'filterUnits="userSpaceOnUse" {EVERYWHERE} color-interpolation-filters="sRGB"', steps)
    return f'{definition}<g filter="{effect}">{drawing}</g>'


def blur(drawing, radius):
    return _filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>')


def shadowed(drawing, drop=2, radius=1.5):
    return _filtered(drawing, f'<feColorMatrix values="{"0 " * 18}0.55 0"/><feGaussianBlur stdDeviation="{radius}"/>'
                              f'<feOffset dy="{drop}" result="shadow"/><feComposite in="SourceGraphic" in2="shadow"/>')


def backlit(drawing, left, right):
    """A drawing in deep shadow, with light of two colours catching its left and right edges."""
    def rim(colour, shift):
        return (f'<feOffset in="SourceAlpha" dx="{shift}" dy="3"/><feGaussianBlur stdDeviation="1.6" result="hidden"/>'
                f'<feFlood flood-color="{colour}"/><feComposite in2="hidden" operator="out"/>'
                '<feComposite in2="body" operator="atop" result="body"/>')

    dim = '<feColorMatrix values="0.3 -0.2 -0.06 0 0.03 0 0.07 0 0 0.02 -0.08 0 0.24 0 0.05 0 0 0 1 0" result="body"/>'
    return _filtered(drawing, dim + rim(left, 5) + rim(right, -5))


def greyed(drawing):
    """The look of something not yet earned."""
    grey = "0.16 0.3 0.06 0"
    return _filtered(drawing, f'<feColorMatrix values="{grey} 0.04 {grey} 0.045 {grey} 0.07 0 0 0 1 0"/>')


def stencil(drawing):
    """A white pictogram of an inked drawing: its colours turn white and its ink turns clear."""
    return _filtered(drawing, '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 4 4 4 0 -1"/>')


def text(words, x, y, size, colour=PAPER, ink=0, anchor="middle", spacing=0.02, lean=True):
    """Poster capitals whose middle is at height y. `colour` as in `fill`; `ink` is the width of a contour."""
    definition, paint = _paint(colour)
    common = (f'transform="translate({x} {y}) skewX({-11.3 if lean else 0})" y="{size * 0.35}" font-size="{size}" '
              f'font-family="Bebas Neue" font-weight="bold" text-anchor="{anchor}" letter-spacing="{size * spacing}"')
    contour = f'<text {common} stroke="{INK}" stroke-width="{2 * ink}" stroke-linejoin="round">{words}</text>'
    return f'{definition}{contour if ink else ""}<text {common} fill="{paint}">{words}</text>'
