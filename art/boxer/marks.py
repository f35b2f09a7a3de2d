"""What sets one skin apart beyond its tone: how cut the muscles are, veins, body hair, freckles and a scar.

Each is painted by where a texel lies on the body, in metres and in the rest pose, and is made large enough to read
from the bout's camera.
"""
from dataclasses import dataclass

import numpy as np

from boxer.anatomy import ELBOW_REACH, WRIST_REACH, arm_space
from boxer.painting import coat, rgb
from boxer.sculpt import bell, mirrored, noise
from common.maths import length, ramp


@dataclass(frozen=True)
class Marks:
    definition: float  # Extra light and shade on the muscles' forms; 0 leaves them as the tone paints them.
    veins: float  # From 0 to 1.
    hair: float  # From 0 to 1: chest, the line to the navel, forearms and shins.
    freckles: float  # From 0 to 1, over the shoulders, upper arms and upper chest.
    scar: tuple  # The two ends of a healed cut, on the front of the body, and its width.
    hair_colour: str = "#24160f"


MARKS = {
    # Fair and freckled, a flat old cut across the ribs.
    "Body_01": Marks(definition=.25, veins=.45, hair=.3, freckles=1,
                     scar=((.035, 1.195, .108), (.150, 1.292, .062), .005), hair_colour="#5a3420"),
    # Heavy and hairy, a scar over the collarbone.
    "Body_02": Marks(definition=.1, veins=.7, hair=1, freckles=0,
                     scar=((-.070, 1.520, .062), (-.175, 1.482, .040), .0055)),
    # Cut like a statue, veins standing out, a long knife scar across the belly.
    "Body_03": Marks(definition=1.6, veins=1, hair=.15, freckles=0,
                     scar=((-.085, 1.262, .098), (.035, 1.150, .108), .005)),
}


def definition(texels, marks):
    """Light to add: ridges brighter and grooves darker, the more the muscles are cut."""
    return marks.definition * (.16 * np.tanh(2.2 * texels.bulge(.008)) + .10 * np.tanh(1.6 * texels.bulge(.02)))


def _veins(p, width=.11):
    """From 0 to 1 on the veins of the arms, which run along them and wander round them; `width` is in radians."""
    u, v, w = arm_space(p).T
    around = np.arctan2(w, -v)  # 0 on the inside of the arm, towards the body in the rest pose.
    cover = np.zeros(len(p))
    for start, end, angle, wander, phase in ((ELBOW_REACH - .03, WRIST_REACH - .02, .55, .35, 0),
                                              (ELBOW_REACH + .02, WRIST_REACH - .04, -.25, .3, 2),
                                              (.10, ELBOW_REACH - .01, .85, .25, 4),
                                              (.06, .22, 1.9, .2, 1)):
        path = angle + wander * np.sin(u * 21 + phase) + .08 * noise(u * 40, np.full_like(u, phase))
        cover = np.maximum(cover, bell(around - path, width) * ramp(u, start, start + .03) * ramp(u, end, end - .04))
    return cover


def _body_hair(p):
    """Where hair grows on a hairy man, from 0 to 1."""
    x, y, z = mirrored(p).T
    front = ramp(z, .03, .07)
    chest = bell(length(np.column_stack([x / .125, (y - 1.415) / .07])), .9) * front
    trail = bell(x, .013 + .02 * ramp(y, 1.2, 1.34)) * ramp(y, 1.095, 1.12) * ramp(y, 1.37, 1.32) * front
    u, v, _ = arm_space(p).T
    forearm = ramp(u, ELBOW_REACH - .02, ELBOW_REACH + .06) * ramp(u, WRIST_REACH, WRIST_REACH - .04)
    forearm *= ramp(v, -.01, .03)
    shin = ramp(y, .70, .66) * ramp(y, .34, .38)
    return np.clip(np.maximum.reduce([chest, trail, .8 * forearm, .45 * shin]), 0, 1)


def _strokes(p):
    """Short dark hairs: thin streaks, more up and down than across."""
    return ramp(noise(*(p * (900, 260, 900)).T) + .5 * noise(*(p * (1700, 500, 1700)).T), -.15, .45)


def _freckles(p):
    x, y, z = mirrored(p).T
    where = ramp(y, 1.30, 1.44) * ramp(arm_space(p)[:, 0], .30, .18)
    spots = noise(*(p * 330).T) + .45 * noise(*(p * 800).T)
    return where * ramp(spots, .46, .72)


def _scar(p, scar):
    """A healed cut seen from the front: a pale, slightly ragged line with the marks of its stitches."""
    start, end, width = (np.array(part) for part in scar)
    flat, start, end = p[:, :2], start[:2], end[:2]
    step = end - start
    t = np.clip((flat - start) @ step / (step @ step), 0, 1)
    distance = length(flat - start - t[:, None] * step) + .0015 * noise(t * 14, np.zeros_like(t))
    stitches = bell(np.sin(np.pi * t * length(step) / .011), .22) * ramp(distance, width * 2.6, width * 1.6)
    taper = np.clip(np.minimum(t, 1 - t) * 7, .05, 1)
    cut = ramp(distance / (width * taper), 1, .4)
    return np.clip(cut + .6 * stitches * (taper > .3), 0, 1) * ramp(p[:, 2], .02, .05)


def painted(colours, p, marks, tone_highlight):
    """The skin's colours with the veins, hair, freckles and scar of these marks laid over them."""
    if marks.veins:
        ridge, beside = _veins(p), _veins(p, .22)
        colours = coat(colours, colours * (.78, .83, .93), .45 * marks.veins * np.clip(beside - ridge, 0, 1))
        colours = coat(colours, colours * (1.22, 1.17, 1.14), .75 * marks.veins * ridge)
    if marks.freckles:
        colours = coat(colours, colours * (.80, .66, .55), .45 * marks.freckles * _freckles(p))
    if marks.hair:
        colours = coat(colours, marks.hair_colour, .85 * marks.hair * _body_hair(p) * _strokes(p))
    scar = _scar(p, marks.scar)
    pale = colours + (rgb(tone_highlight) * (1.12, .95, .95) - colours) * .8
    return coat(colours, pale, scar)
