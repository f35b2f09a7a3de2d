"""The ring-card girl's joints and shape, in metres. She only ever holds the card up, so that is her rest pose."""
import numpy as np

from boxer import skeleton
from boxer.sculpt import blend, ellipsoid, limb, loft, mirrored, muscle, strand, trim
from common.maths import ramp

_LEFT_AND_MIDDLE = {
    skeleton.ROOT: (0, .97, 0), "Pelvis": (0, .97, 0), "Spine": (0, 1.05, 0), "Spine1": (0, 1.19, 0),
    "Neck": (0, 1.44, -.015), "Head": (0, 1.525, 0),
    "L Clavicle": (.02, 1.40, 0), "L UpperArm": (.145, 1.40, -.01), "L Forearm": (.345, 1.58, .015),
    "L Hand": (.33, 1.82, .04),
    "L Thigh": (.085, .91, 0), "L Calf": (.105, .505, .012), "L Foot": (.12, .085, -.015), "L Toe0": (.12, .022, .10),
}
JOINT = {bone: np.multiply(_LEFT_AND_MIDDLE[bone.replace("R ", "L ")], (-1 if bone.startswith("R ") else 1, 1, 1))
         for bone in skeleton.BONES}
HEEL_Z = -.072
PALM = .06  # From the wrist.

CARD_CENTRE, CARD_SIZE = np.array([0, 2.04, .046]), np.array([.60, .45, .012])

TOP_HEM, SHORTS_WAIST, SHORTS_HEM, SHOE_TOP = 1.185, 1.035, .735, .095

_TRUNK = [  # y, least and greatest x, back, front
    (.84, -.120, .120, -.060, .050), (.92, -.160, .160, -.092, .078), (.99, -.147, .147, -.082, .083),
    (1.06, -.118, .118, -.060, .080), (1.12, -.106, .106, -.054, .080), (1.20, -.117, .117, -.068, .088),
    (1.29, -.132, .132, -.084, .092), (1.37, -.135, .135, -.084, .068), (1.44, -.110, .110, -.066, .030)]
_SHOE = [(-.075, .090, .150, -.03, .09), (0, .083, .157, -.04, .115), (.05, .078, .162, -.035, .085),
         (.11, .075, .165, -.03, .056), (.18, .085, .155, -.03, .044)]  # z, least and greatest x and y


def trunk(p):
    p = mirrored(p)
    d = trim(loft(p, _TRUNK, 2.2), np.maximum(p[:, 1] - 1.435, .845 - p[:, 1]), .05)
    d = blend(d, ellipsoid(p, (.055, 1.285, .070), (.064, .058, .058), (0, 15, 0)), .03)  # Chest.
    d = blend(d, ellipsoid(p, (.068, .915, -.045), (.080, .092, .076)), .025)  # Seat.
    d = blend(d, limb(p, (.01, 1.462, -.028, .028), (.12, 1.42, -.02, .030)), .02)  # Trapezius.
    return blend(d, limb(p, (0, 1.42, -.018, .047), (0, 1.52, -.010, .041), (0, 1.58, -.004, .038)), .02)


def arm(p):
    p = mirrored(p)
    shoulder, elbow, wrist = (JOINT[f"L {bone}"] for bone in ("UpperArm", "Forearm", "Hand"))
    d = strand(p, (*shoulder, .050), (*(shoulder + elbow) / 2, .041), (*elbow, .031))
    d = blend(d, strand(p, (*elbow, .031), (*(.68 * elbow + .32 * wrist), .034), (*wrist, .020)), .008)
    d = blend(d, muscle(p, (.10, 1.40, -.012), (.25, 1.51, 0), .046), .012)
    return blend(d, _hand(p - wrist), .01)


def _hand(q):
    """Fingers in front of the card's edge, the thumb behind it."""
    d = ellipsoid(q, (-.004, .048, .008), (.019, .050, .034))
    for finger in range(4):
        y = .052 + .017 * finger
        knots = (-.004, y - .012, .022, .010), (-.034, y + .004, .028, .009), (-.066, y + .012, .020, .008)
        d = blend(d, limb(q, *knots), .003)
    return blend(d, limb(q, (-.006, .030, -.010, .013), (-.034, .058, -.014, .010), (-.056, .080, -.008, .009)), .006)


def leg(p):
    p = mirrored(p)
    d = strand(p, (.082, .91, -.002, .084), (.092, .76, .006, .076), (.101, .60, .012, .056), (.105, .505, .012, .046),
               (.110, .40, -.004, .047), (.116, .24, -.012, .034), (.12, .11, -.015, .027))
    d = blend(d, muscle(p, (.108, .50, -.016), (.114, .24, -.026), .043, .045), .012)  # Calf.
    return blend(d, ellipsoid(p, (.105, .505, .040), (.024, .030, .020)), .014)  # Kneecap.


def shoe(p):
    p = mirrored(p)
    outline = ellipsoid(p[:, ::2], (.12, .042), (.058, .114), boxy=2.4)
    d = trim(trim(loft(p[:, [0, 2, 1]], _SHOE, 2.4), outline, .025), p[:, 1] - SHOE_TOP, .012)
    return trim(d - .004 * ramp(p[:, 1], .028, .022), -p[:, 1], .006)


def top(p):
    """Negative where her crop top covers her."""
    x, y, z = mirrored(p).T
    neckline = .082 - np.hypot(x, (y - 1.455) * np.where(z > 0, .85, 1.3))
    armhole = .098 - np.hypot(x - .20, (y - 1.40) * .80)
    return np.max([TOP_HEM - y, neckline, armhole, y - 1.50, x - .16], axis=0)


def shorts(p):
    """Negative where her shorts cover her."""
    x, y, z = mirrored(p).T
    return np.maximum(SHORTS_HEM + .12 * x - y, y - SHORTS_WAIST + .12 * z)


def body(p):
    d = blend(blend(trunk(p), arm(p), .03), leg(p), .02)
    return blend(d - .003 * ramp(np.minimum(top(p), shorts(p)), .004, -.004), shoe(p), .004)
