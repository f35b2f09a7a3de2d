"""The shapes of the gloves, trunks and boots as fields, in metres and in the rest pose."""
import numpy as np

from boxer.anatomy import WRIST_REACH, arm_space
from boxer.sculpt import bell, blend, carve, curve, ellipsoid, loft, mirrored, noise, strand, trim
from common.maths import ramp

CUFF_START, CUFF_END, WRAP_START = -.072, .008, -.098  # Along the arm from the wrist.
WAIST_TOP, WAIST_BOTTOM, HEM = 1.105, 1.03, .635
BOOT_TOP, SOCK_TOP, SOLE_TOP = .315, .348, .022

_HIPS = [(.80, -.150, .150, -.085, .085), (.88, -.188, .188, -.132, .112), (.96, -.180, .180, -.134, .114),
         (1.03, -.156, .156, -.104, .110), (1.11, -.150, .150, -.094, .110)]
_TRUNK_LEG = [(HEM, .026, .234, -.102, .116), (.76, .010, .222, -.110, .116), (.88, -.01, .202, -.118, .110),
              (1.02, 0, .150, -.085, .090)]
_BOOT_SHAFT = [(.01, .122, .198, -.080, .040), (.05, .120, .200, -.088, .040), (.11, .121, .199, -.064, .040),
               (.16, .121, .195, -.056, .026), (.24, .107, .201, -.066, .034), (.32, .090, .209, -.080, .046),
               (.36, .080, .214, -.092, .050)]
_BOOT_FOOT = [(-.09, .124, .196, -.03, .09), (0, .118, .202, -.04, .135), (.06, .112, .208, -.035, .100),
              (.12, .108, .212, -.03, .066), (.20, .124, .190, -.03, .050)]  # z, least and greatest x and y


def hand_space(p):
    """Points as (along the arm from the wrist, towards the back of the hand, towards the thumb)."""
    return arm_space(p) - (WRIST_REACH, 0, 0)


def glove_fist(q):
    d = ellipsoid(q, (.112, .012, -.002), (.102, .070, .082), (0, 0, 6), 2.3)
    d = blend(d, ellipsoid(q, (.156, -.026, -.004), (.056, .062, .076), boxy=2.5), .014)  # The curled fingers.
    return blend(d, ellipsoid(q, (.048, -.012, 0), (.060, .052, .064)), .012)


def glove_thumb(q):
    return strand(q, (.040, -.012, .034, .030), (.088, -.032, .073, .033), (.142, -.048, .070, .026))


def glove(p):
    q = hand_space(p)
    u, radius = q[:, 0], np.hypot(q[:, 1], q[:, 2])
    cuff = trim(radius - .058 + .03 * u, np.abs(u - (CUFF_START + CUFF_END) / 2) - (CUFF_END - CUFF_START) / 2, .012)
    wrap = trim(radius - .047, np.abs(u - WRAP_START - .06) - .06, .006)
    return blend(blend(blend(glove_fist(q), glove_thumb(q), .005), cuff, .004), wrap, .003)


def trunk_leg_angle(p):
    """Radians round either leg: 0 at its outer side, positive to the front."""
    return np.arctan2(p[:, 2], np.abs(p[:, 0]) - curve(p[:, 1], [(HEM, .13), (.9, .095), (1.03, .03)]))


def trunks(p):
    side, p = np.clip(p[:, 0] * 40, -1, 1), mirrored(p)
    x, y, z = p.T
    hips = trim(loft(p, _HIPS, 2.4), .825 - y, .06)
    d = blend(hips, trim(loft(p, _TRUNK_LEG, 2.15), y - 1.0, .03), .014)
    angle = trunk_leg_angle(p)
    drape = noise(angle * 3.1 + (y - .9) * 5 * np.sign(z) * np.sin(angle) ** 2 + 20, y * 4, side + 9)
    d -= .0075 * drape * ramp(y, 1.03, .88) * ramp(np.abs(angle), 3.1, 2.5)
    around = np.arctan2(z, x * np.where(side < 0, -1, 1))
    d -= .0032 * noise(around * 13, y * 9) * bell(y - WAIST_BOTTOM + .015, .05)  # Gathered under the band.
    d = trim(d, np.maximum(HEM - y, y - WAIST_BOTTOM - .02), .006)
    d = carve(d, trim(loft(p, _TRUNK_LEG, 2.15) + .016, y - HEM - .02, .01), .006)
    band = trim(loft(p, _HIPS, 2.4) - .005, np.maximum(WAIST_BOTTOM - y, y - WAIST_TOP), .01)
    return blend(d, band, .003)


def boot(p):
    p = mirrored(p)
    y = p[:, 1]
    shaft = loft(p, _BOOT_SHAFT)
    ends = ellipsoid(p[:, ::2], (.158, .05), (.075, .14), boxy=2.4)
    foot = trim(loft(p[:, [0, 2, 1]], _BOOT_FOOT, 2.4), ends, .03)
    d = blend(trim(shaft - .003 * bell(y - BOOT_TOP + .01, .012), y - BOOT_TOP, .006), foot, .025)
    d = blend(d, trim(shaft + .002, np.abs(y - SOCK_TOP + .03) - .03, .008), .002)
    return trim(d - .004 * ramp(y, SOLE_TOP + .004, SOLE_TOP - .002), -y, .006)
