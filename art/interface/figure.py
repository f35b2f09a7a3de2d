"""A boxer seen from the side, facing right, posed by his joints. He stands about 190 high on y = 0."""

import math
from typing import NamedTuple

from .gear import boot, glove
from .palette import BLUE, HAIR, INK, PAPER, RED, SKIN, darker
from .shapes import oval, smooth
from .svg import fill, line, place, solid

INK_WIDTH = 1.5


class Pose(NamedTuple):
    """Joints as (x, height). An arm is elbow and fist, a leg knee and ankle; the lead side is the far one."""

    hip: tuple
    neck: tuple
    nod: float  # Degrees; positive tucks the chin.
    lead_arm: tuple
    rear_arm: tuple
    lead_leg: tuple = ((28, 54), (34, 14))
    rear_leg: tuple = ((-12, 52), (-38, 15))


GUARD = Pose((0, 92), (10, 150), 10, ((42, 118), (58, 146)), ((12, 110), (38, 134)))
JAB = Pose((6, 91), (24, 147), 12, ((60, 143), (98, 149)), ((24, 108), (47, 134)), ((36, 54), (42, 14)),
           ((-14, 53), (-42, 17)))
HOOK = Pose((6, 90), (24, 146), 12, ((44, 112), (56, 138)), ((54, 132), (84, 152)), rear_leg=((0, 50), (-34, 20)))
UPPERCUT = Pose((8, 92), (16, 150), 0, ((30, 112), (44, 132)), ((48, 126), (66, 160)), rear_leg=((0, 50), (-32, 20)))
BLOCK = Pose((-4, 86), (8, 140), 24, ((40, 118), (46, 156)), ((26, 110), (34, 148)), ((28, 52), (30, 14)))
DODGE = Pose((-6, 84), (-34, 134), -14, ((0, 112), (8, 142)), ((-26, 96), (-6, 122)), ((20, 52), (36, 14)),
             ((-14, 46), (-42, 15)))
CLINCH = Pose((-8, 90), (22, 140), 24, ((52, 132), (78, 138)), ((40, 112), (74, 112)), ((16, 52), (14, 14)),
              ((-26, 54), (-54, 17)))
STRUCK = Pose((0, 90), (-18, 146), -32, ((12, 116), (40, 104)), ((-50, 120), (-66, 94)), ((24, 56), (42, 18)),
              ((-8, 50), (-30, 14)))
KNEEL = Pose((-8, 50), (14, 104), 16, ((44, 80), (44, 54)), ((10, 60), (16, 22)), ((36, 54), (34, 14)),
             ((-12, 10), (-52, 14)))
DOWN = Pose((0, 16), (-58, 20), -84, ((-62, 44), (-90, 52)), ((-30, 10), (2, 10)), ((34, 42), (62, 14)),
            ((42, 14), (84, 14)))
VICTORY = Pose((0, 96), (0, 155), -12, ((34, 168), (42, 204)), ((-34, 168), (-40, 204)), ((17, 54), (24, 14)),
               ((-14, 54), (-26, 14)))

# Half widths along a limb, from its start to its end.
TORSO = (16, 15, 17.5, 22.5, 24, 15)
UPPER_ARM = (10.5, 11, 9.2, 9.8, 6.6)
FOREARM = (6.6, 8, 6.6, 5.2)
THIGH = (13, 13.5, 11.5, 8.2)
CALF = (8, 9.6, 7.4, 5.4)
TRUNK_LEG = (17, 17, 16.5)
NECK = (11, 8.5, 8)


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _heading(start, end):
    return math.degrees(math.atan2(end[0] - start[0], end[1] - start[1]))


def _limb(start, end, widths, cap=0.7):
    """The outline of a muscle between two joints; `cap` is how far its ends bulge."""
    length = math.dist(start, end)
    dx, dy = (end[0] - start[0]) / length, (end[1] - start[1]) / length
    spine = [(_between(start, end, index / (len(widths) - 1)), width) for index, width in enumerate(widths)]
    left, right = ([(x - side * dy * width, y + side * dx * width) for (x, y), width in spine] for side in (1, -1))
    tip, root = _between(start, end, 1 + cap * widths[-1] / length), _between(start, end, -cap * widths[0] / length)
    return smooth([(x, -y) for x, y in (*left, tip, *reversed(right), root)])


def _head():
    hair = fill("M10 56L10 0H84L76 28Q62 24 54 30L50 48L42 46L32 64Z", HAIR)
    face = (line("M62 39L78 44", INK, 4.5) + fill(oval(70, 49, 3, 2.6), INK) + line("M69 73H80", INK, 2.6)
            + line("M46 46C36 42 36 60 46 61M44 70Q50 84 64 88", darker(SKIN, 0.5), 2.6))
    return solid(SKIN, "M20 46C18 20 36 10 54 11C72 12 80 24 80 40L79 47L87 61L80 65L81 82Q80 92 68 91L44 82"
                       "C30 74 21 62 20 46Z",
                 ink=3.6, depth=5, detail=hair + face)


def boxer(pose, colour=RED):
    def flesh(tone, *outlines, detail=""):
        return solid(tone, *outlines, depth=3.5, ink=INK_WIDTH, detail=detail)

    def arm(shoulder, joints, tone):
        elbow, fist = joints
        return (flesh(tone, _limb(shoulder, elbow, UPPER_ARM), _limb(elbow, _between(elbow, fist, 0.7), FOREARM))
                + place(glove(colour, ink=4), fist[0], -fist[1], 36, _heading(elbow, fist)))

    def leg(joints, tone):
        knee, ankle = joints
        tilt = _heading(ankle, knee) * 0.85
        return (flesh(tone, _limb(pose.hip, knee, THIGH), _limb(knee, ankle, CALF))
                + place(place(boot(colour), 62, 44), ankle[0], -ankle[1], 36, tilt))

    def trunk_leg(joints):
        return _limb(_between(pose.hip, joints[0], 0.05), _between(pose.hip, joints[0], 0.62), TRUNK_LEG, cap=0.1)

    def spine(share, forward=0):
        x, y = _between(pose.hip, pose.neck, share)
        lean = math.radians(_heading(pose.hip, pose.neck))
        return x + forward * math.cos(lean), y - forward * math.sin(lean)

    def stroke(*points):
        return "M{} {}Q{} {} {} {}".format(*(value for x, y in points for value in (x, -y)))

    nod = math.radians(pose.nod)
    head = (pose.neck[0] + 5 * math.cos(nod) + 19 * math.sin(nod),
            pose.neck[1] + 19 * math.cos(nod) - 3 * math.sin(nod))
    muscles = line(stroke(spine(0.66, -2), spine(0.54, 10), spine(0.64, 23))
                   + stroke(spine(0.5, 7), spine(0.36, 9), spine(0.2, 7))
                   + stroke(spine(0.42, 8), spine(0.4, 12), spine(0.42, 17)), darker(SKIN, 0.45), 1.2)
    stripe = line(stroke(spine(0.1), pose.hip, pose.rear_leg[0]), PAPER, 4.5)
    far = darker(SKIN, 0.14)
    return (arm(spine(0.86, 10), pose.lead_arm, far) + leg(pose.lead_leg, far) + leg(pose.rear_leg, SKIN)
            + flesh(SKIN, _limb(pose.hip, spine(0.97), TORSO, cap=0.4), _limb(spine(0.9), head, NECK), detail=muscles)
            + flesh(darker(colour, 0.14), trunk_leg(pose.lead_leg))
            + flesh(colour, trunk_leg(pose.rear_leg), _limb(spine(-0.12), spine(0.12), (17, 18, 16), cap=0.2),
                    detail=stripe)
            + solid(PAPER, _limb(spine(0.16, -15), spine(0.16, 15), (4.2,) * 6, cap=0.4), depth=1.5, ink=INK_WIDTH)
            + place(_head(), head[0], -head[1], 42, pose.nod) + arm(spine(0.84, -6), pose.rear_arm, SKIN))


def stand(drawing, x, floor, scale=1, facing=1):
    """Puts a boxer's feet at (x, floor); `facing` -1 turns him to the left."""
    return f'<g transform="translate({x} {floor}) scale({scale * facing} {scale})">{drawing}</g>'


def hero(pose, x, floor, scale=1):
    return stand(boxer(pose), x, floor, scale)


def rival(pose, x, floor, scale=1):
    return stand(boxer(pose, BLUE), x, floor, scale, -1)
