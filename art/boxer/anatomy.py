"""The bare parts of the body as fields, in metres and in the rest pose."""
import numpy as np

from boxer.sculpt import blend, carve, ellipsoid, limb, loft, mirrored, muscle, trim
from boxer.skeleton import JOINT
from common.maths import length, unit

SHOULDER = JOINT["L UpperArm"]
ELBOW_REACH = length(JOINT["L Forearm"] - SHOULDER)
WRIST_REACH = length(JOINT["L Hand"] - SHOULDER)
_ALONG = unit(JOINT["L Hand"] - SHOULDER)
ARM_AXES = np.array([_ALONG, np.cross((0, 0, 1), _ALONG), (0, 0, 1)])

_RIBCAGE = [  # y, least and greatest x, back, front
    (1.00, -.146, .146, -.092, .094), (1.08, -.142, .142, -.082, .096), (1.15, -.138, .138, -.076, .100),
    (1.23, -.150, .150, -.088, .110), (1.31, -.168, .168, -.104, .119), (1.39, -.178, .178, -.114, .116),
    (1.46, -.176, .176, -.110, .090), (1.52, -.150, .150, -.092, .048), (1.56, -.090, .090, -.070, .020)]
_ABDOMINALS = [(1.283, .030, .104), (1.222, .029, .098), (1.161, .029, .091), (1.085, .044, .085)]  # y, height, z


def arm_space(p):
    """Points as (along the arm from the shoulder, towards the back of the hand, towards the thumb)."""
    return (mirrored(p) - SHOULDER) @ ARM_AXES.T


def neck(p):
    """The part of the neck that the head shares, so that the two meet without a step."""
    p = mirrored(p)
    column = limb(p, (0, 1.50, -.020, .080), (0, 1.61, -.014, .067), (0, 1.68, -.016, .066))
    return blend(column, limb(p, (.044, 1.67, -.014, .016), (.039, 1.59, .014, .020), (.018, 1.505, .058, .012)), .016)


def trunk(p):
    p = mirrored(p)
    d = trim(loft(p, _RIBCAGE, 2.35), p[:, 1] - 1.535, .05)
    d = blend(d, muscle(p, (.085, 1.12, -.025), (.190, 1.48, -.040), .060, .074), .02)  # Latissimus.
    d = blend(d, ellipsoid(p, (.115, 1.425, -.078), (.085, .070, .044), (0, -18, 30)), .02)  # Shoulder blade.
    d = blend(d, muscle(p, (.032, .96, -.046), (.042, 1.38, -.078), .038, .032), .016)  # Beside the spine.
    d = blend(d, muscle(p, (.020, 1.29, -.092), (.065, 1.58, -.062), .062, .040), .014)  # Lower trapezius.
    d = blend(d, ellipsoid(p, (.108, 1.125, .018), (.040, .070, .064), (0, 0, -6)), .012)  # Oblique.
    for rib in range(3):
        y, x = 1.315 - rib * .038, .158 - rib * .011
        d = blend(d, muscle(p, (x + .012, y + .030, .012), (x - .045, y - .028, .094 - rib * .004), .017, .016), .008)
    for y, height, z in _ABDOMINALS:
        d = blend(d, ellipsoid(p, (.036, y, z - .003), (.042, height + .006, .022), (0, 10, 7), 2.6), .007)
    d = carve(d, ellipsoid(p, (0, 1.128, .112), (.006, .008, .014)), .006)  # Navel.
    chest = ellipsoid(p, (.086, 1.408, .084), (.098, .082, .043), (-20, 14, 6), 2.7)
    chest = blend(chest, muscle(p, (.04, 1.44, .07), (.27, 1.45, .02), .052, .040), .025)
    d = blend(d, chest, .009)
    d = blend(d, limb(p, (.028, 1.497, .058, .008), (.10, 1.508, .044, .010), (.18, 1.522, .008, .012)), .022)
    d = blend(d, limb(p, (.024, 1.590, -.038, .036), (.09, 1.548, -.030, .048), (.18, 1.508, -.020, .038)), .025)
    return blend(d, neck(p), .016)


def arm(p):
    q = arm_space(p)
    d = limb(q, (0, 0, 0, .060), (.17, 0, -.002, .057), (ELBOW_REACH, 0, 0, .046), (.39, 0, 0, .050),
             (.50, 0, 0, .039), (WRIST_REACH, 0, 0, .032))
    d = blend(d, muscle(q, (.08, -.004, .028), (.300, -.004, .034), .052, .052), .008)  # Biceps.
    d = blend(d, muscle(q, (.02, -.014, -.026), (.28, -.012, -.034), .051, .048), .009)  # Triceps, long head.
    d = blend(d, muscle(q, (.07, .032, -.028), (.26, .028, -.026), .038), .008)  # Triceps, outer head.
    d = blend(d, muscle(q, (.255, .030, .002), (.49, .008, .022), .037, .038), .009)  # Over the forearm.
    d = blend(d, muscle(q, (.30, -.018, .002), (.50, -.010, 0), .042, .047), .012)  # Under it.
    d = blend(d, muscle(q, (.31, .018, -.020), (.52, .010, -.010), .027), .008)
    d = blend(d, ellipsoid(q, (ELBOW_REACH, 0, -.030), (.024, .021, .020)), .014)
    deltoid = muscle(q, (-.072, .012, 0), (.155, .048, 0), .058, .062)
    deltoid = blend(deltoid, muscle(q, (-.072, -.012, .030), (.125, .026, .036), .050, .047), .008)
    deltoid = blend(deltoid, muscle(q, (-.075, -.012, -.040), (.115, .022, -.036), .050, .047), .008)
    return blend(d, deltoid, .008)


def upper_body(p):
    """The trunk and the arms. The neck tapers away inside the head."""
    d = blend(trunk(p), arm(p), .014)
    return d + np.maximum(p[:, 1] - 1.635, 0) * .2


def leg(p):
    p = mirrored(p)
    d = limb(p, (.115, .78, 0, .080), (.128, .63, .006, .076), (.135, .53, .008, .058), (.141, .44, -.004, .056),
             (.152, .27, -.012, .039))
    d = blend(d, muscle(p, (.095, .75, .025), (.112, .535, .030), .049), .01)  # Inner and outer thigh.
    d = blend(d, muscle(p, (.150, .85, .015), (.160, .555, .018), .053, .060), .01)
    d = blend(d, ellipsoid(p, (.136, .525, .052), (.027, .031, .020)), .012)  # Kneecap.
    d = blend(d, limb(p, (.137, .49, .040, .013), (.150, .30, .016, .012)), .016)  # Shin.
    d = blend(d, muscle(p, (.122, .53, -.024), (.128, .315, -.034), .045, .052), .01)  # The calf's two heads.
    return blend(d, muscle(p, (.158, .53, -.020), (.170, .33, -.028), .043, .050), .01)
