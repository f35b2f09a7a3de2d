"""The two heads as fields, in centimetres from the head joint.

Both are sculpted on one plan, the canonical head, and each is that plan stretched to its own proportions (`Face.warp`),
so that a hair style or a beard drawn on the plan fits either head once it is stretched the same way.
"""
from dataclasses import dataclass

import numpy as np

from boxer import anatomy
from boxer.meshing import centres, joined, surface
from boxer.sculpt import bell, blend, carve, curve, ellipsoid, limb, loft, mirrored, probe, strand, trim
from boxer.skeleton import JOINT
from boxer.unwrap import islands, pack
from common.maths import ramp, unit

METRE = 100
EYE_X, EYE_Y, MOUTH_Y = 3.5, 9.0, 1.35
_EAR = (8.35, 7.7, -.4)


def to_body(p):
    return p / METRE + JOINT["Head"]


def near_seam(p):
    """1 where the head's neck meets the body's, and must look the same."""
    return ramp(anatomy.upper_body(to_body(p)) * METRE, 1.8, .25) * ramp(p[:, 1], 3.5, .5)


def skull(p):
    return ellipsoid(p, (0, 12.2, .5), (8.15, 9.3, 10.2), (-8, 0, 0), 2.25)


def ear(p):
    p = mirrored(p)
    shell = blend(ellipsoid(p, np.add(_EAR, (.15, .6, -.2)), (.62, 2.35, 1.75), (-12, -28, -9)),
                  ellipsoid(p, np.add(_EAR, (-.35, -1.7, .5)), (.55, 1.25, .95), (0, -20, -9)), .6)
    shell = blend(shell, ellipsoid(p, np.add(_EAR, (-.8, 0, .2)), (.9, 1.7, 1.2)), .4)
    shell = carve(shell, ellipsoid(p, np.add(_EAR, (.7, .8, .1)), (.55, 1.6, 1.15), (-12, -28, -9)), .25)
    return carve(shell, ellipsoid(p, np.add(_EAR, (.2, -.3, .6)), (.6, .85, .65)), .3)


@dataclass(frozen=True)
class Face:
    jaw: float  # Half widths.
    chin: float
    nose: float
    mouth: float
    bridge: float  # How far the nose stands out, and the brow.
    brow: float
    lips: float  # Thickness.
    hollow: float  # Depth of the cheeks' hollows.
    eye_height: float
    scowl: float  # Slope of the eyebrows.
    smirk: float
    iris: str
    scarred: bool
    # Proportions: how far this head is stretched from the plan across, above the eyes, below them and front to back.
    width: float = 1
    crown: float = 1
    length: float = 1
    depth: float = 1
    ridge: float = 0  # Bulk of the brow ridge.
    cheekbone: float = 0  # How high and far out the cheekbones stand.
    neck: float = 0  # Centimetres of muscle the neck carries under the skull, beyond the body's.
    jaw_muscle: float = 0  # The clenched jaw's bulge in front of the ear.
    square: float = 2.2  # How square the jaw and cheeks are in plan: 2 is round.

    _NECK_FILLET = .7

    def warp(self, p):
        """Points of this head as the points of the plan that they stand for."""
        x, y, z = p.T
        stretch = self.length + (self.crown - self.length) * ramp(y, EYE_Y - 2.5, EYE_Y + 2.5)
        return np.column_stack([x / self.width, EYE_Y + (y - EYE_Y) / stretch, z / self.depth])

    def unwarp(self, q):
        """The inverse of `warp`, near enough for placing things."""
        p = q * (self.width, 1, self.depth)
        for _ in range(4):
            p[:, 1] += q[:, 1] - self.warp(p)[:, 1]
        return p

    def eyelids(self, p):
        """How far a point is above the upper lid's edge and below the lower lid's; both are negative in the eye."""
        t = (np.abs(p[:, 0]) - EYE_X) / 1.72
        y = p[:, 1] - EYE_Y - .20 * t
        arch = 1 - t * t
        lean = np.clip(t, -1, 1)
        return y - self.eye_height * arch * (1 - .18 * lean), -y - .50 * arch * (1 + .2 * lean)

    def lip_line(self, x):
        """The height of the line between the lips."""
        t = np.clip(x / self.mouth, -1.2, 1.2)
        return MOUTH_Y - .22 * t * t - .10 * bell(t, .2) + self.smirk * np.maximum(t, 0) ** 2

    def bone(self, p):
        """The head without its features."""
        return self.plan_bone(self.warp(p))

    def features(self, p):
        """The head without ears and neck."""
        return self.plan_features(self.warp(p))

    def plan_bone(self, p):
        p = mirrored(p)
        _, y, z = p.T
        sections = [(height, -width, width, back, front) for height, width, back, front in (
            (-4.5, self.chin + .9, -3, 10.3), (-2, self.jaw - .7, -4, 10.3), (1, self.jaw, -5, 10.2),
            (4, 3.7 + self.jaw / 2, -6, 10.0), (7.5, 7.7, -7, 9.9), (11, 7.7, -7, 10.3), (15, 7.3, -7, 10.1),
            (19, 5, -5, 7))]
        jawline = curve(z, [(-3.5, 7), (-1.2, 1.6), (1.2, -.9), (6, -3.0), (10, -4.0)])
        d = trim(trim(loft(p, sections, self.square), (jawline - y) * .85, 1.3), y - 17, 2)
        d = blend(d, skull(p), .8)
        d = blend(d, ellipsoid(p, (self.chin * .3, -2.1, 9.0), (self.chin, 1.9, 2.1), boxy=2.4), 1)
        rise = self.cheekbone
        d = blend(d, ellipsoid(p, (5.0 + .45 * rise, 6.6 + 1.1 * rise, 5.6 + .3 * rise), (2.1 + .25 * rise, 1.6, 3.0),
                               (0, -25, 15)), 1.6 - .5 * rise)  # Cheekbone.
        if self.jaw_muscle:
            d = blend(d, ellipsoid(p, (self.jaw - 1.4, 1.4, 2.4), np.multiply((1.3, 2.6, 2.0), self.jaw_muscle),
                                   (0, 0, -10)), 1.2)
        d += self.hollow * bell(p[:, 0] - 5.9, 1.7) * bell(y - 3.1, 2.0) * ramp(z, 1, 5)
        return blend(d, ellipsoid(p, (0, 1.7, 8.3), (3.6, 3.0, 2.6)), 1)  # Round the teeth.

    def plan_features(self, p):
        lip_line = self.lip_line(p[:, 0])
        p = mirrored(p)
        x, y, z = p.T
        front = ramp(z, 5, 7)
        ridge, knit = self.ridge, .5 * self.scowl  # The brows come down towards the nose: he is watching you.
        d = blend(self.plan_bone(p), strand(p, (1, 10.6 - knit, 9.2 + self.brow + .3 * ridge, 1.1 + .35 * ridge),
                                            (3.6, 11.2, 8.6 + self.brow + .2 * ridge, 1.15 + .4 * ridge),
                                            (6.0, 11.1, 6.6, .9 + .25 * ridge)), 1.1)
        d = carve(d, ellipsoid(p, (3.7, 9.0, 9.8), (2.9, 1.15, 1.6), (0, 24, 8)), 1.2)
        d = blend(d, ellipsoid(p, (EYE_X - .1, EYE_Y, 7.35), (2.45, 1.8, 1.9), (0, 18, 0)), .45)
        d += .16 * ramp(np.maximum(*self.eyelids(p)), .12, -.12) * front

        nose = limb(p, (0, 10, 9.5, .75), (0, 7.9, 10.3 + self.bridge * .7, .80), (0, 5.5, 11.2 + self.bridge, 1.0))
        nose = blend(nose, ellipsoid(p, (0, 6.0, 9.9), (self.nose * .85, 2.3, 1.7)), .6)
        nose = blend(nose, ellipsoid(p, (self.nose - .8, 4.9, 10.6), (.85, .78, 1.05)), .35)
        d = blend(d, nose, .5)
        d = carve(d, ellipsoid(p, (self.nose * .48, 4.1, 11.15), (.42, .3, .5)), .25)

        taper = np.clip(1 - (x / self.mouth) ** 2, 0, 1)
        above = y - lip_line
        pout = .42 * bell(above - .36 * self.lips, .42 * self.lips)
        pout += .50 * bell(above + .55 * self.lips, .5 * self.lips)
        d -= front * pout * taper
        d += front * .34 * bell(above, .16) * ramp(x, self.mouth + .35, self.mouth - .2)
        d += front * .22 * bell(above + 1.75, .6) * bell(x, 2)  # Under the lower lip.
        d += front * .10 * bell(x, .33) * bell(y - 3, .8)  # Under the nose.
        fold = x - curve(y, [(0, self.mouth + 1), (2.5, self.mouth + .7), (5.2, self.nose + .3)])
        return d + front * .13 * bell(fold, .35) * bell(y - 3.4, 1.8)

    def neck_field(self, p):
        """The stub of neck. It narrows downwards, so that it dives under the body's skin, and it carries the muscle
        of a heavy neck only above the seam."""
        _, y, z = p.T
        neck = anatomy.neck(to_body(p)) * METRE + .4 * np.maximum(-.8 - y - .3 * np.clip(z, -3, 9), 0) - .1
        neck -= self.neck * ramp(y, -2.5, 5) * ramp(z, 7, 1)
        return trim(neck, -7 - y, 1)

    def scalp(self, p):
        """The head without its face and ears: what hair lies on."""
        return blend(self.bone(p), self.neck_field(p), self._NECK_FILLET + 1.2 * self.neck)

    def field(self, p):
        q = self.warp(p)
        return blend(blend(self.plan_features(q), self.neck_field(p), self._NECK_FILLET + 1.2 * self.neck), ear(q), .35)

    def mesh(self):
        mesh = surface(self.field, (-11, -8.5, -12), (11, 23.5, 15), .13, 4000,
                       lambda p: anatomy.upper_body(to_body(p)) > -.004)
        body_normals = unit(probe(anatomy.upper_body, to_body(mesh.positions), .006)[1])
        mesh.normals = unit(mesh.normals + (body_normals - mesh.normals) * near_seam(mesh.positions)[:, None])
        p = self.warp(centres(mesh))
        in_front = (p[:, 2] > 3) & (p[:, 1] < 16.5)
        charts = np.where(in_front, 0, 1 + (p[:, 0] > 0) + 2 * (ear(p) < self.plan_features(p) - .5))
        pieces = islands(mesh, charts)
        for piece in pieces:
            piece.uvs *= 1.9 if piece.positions[:, 2].mean() > 7 else 1
        pack(pieces)
        return joined(pieces)


FACES = {
    # A brawler: broad and heavy, the brow a shelf, the nose flattened by years of jabs, the neck a column.
    "Face_01": Face(jaw=7.4, chin=3.0, nose=2.65, mouth=2.95, bridge=.05, brow=.85, lips=1.05, hollow=.2,
                    eye_height=.46, scowl=.42, smirk=0, iris="#5a3418", scarred=True,
                    width=1.11, crown=.94, length=.95, depth=.93, ridge=1, neck=1, jaw_muscle=.5, square=2.8),
    # A technician: lean and long in the face, with high cheekbones over hollow cheeks and a straight, long nose.
    "Face_02": Face(jaw=5.8, chin=1.45, nose=1.7, mouth=2.5, bridge=1.2, brow=.3, lips=.8, hollow=.36,
                    eye_height=.52, scowl=.3, smirk=.1, iris="#4a6450", scarred=False,
                    width=.91, crown=1.05, length=1.16, depth=1.08, cheekbone=1, jaw_muscle=.7),
}
BROADEST = FACES["Face_01"]
