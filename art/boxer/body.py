"""The body's mesh: skin, trunks, gloves and boots in one texture layout. Legs, gloves and boots share their texels
between left and right."""
import numpy as np

from boxer import anatomy, gear, weights
from boxer.meshing import centres, face_normals, joined, reflected, surface
from boxer.painting import Texels
from boxer.skin import GRAIN
from boxer.unwrap import islands, pack
from common.maths import unit



def _upper_body():
    def visible(p):
        y, along = p[:, 1], gear.hand_space(p)[:, 0]
        return (y < 1.68) & np.where(np.abs(p[:, 0]) > .3, along < gear.CUFF_START, y > gear.WAIST_TOP - .02)

    mesh = surface(anatomy.upper_body, (-.7, 1.06, -.17), (.7, 1.69, .17), .004, 5600, visible)
    p = centres(mesh)
    on_arm = (anatomy.arm_space(p)[:, 0] > .16) & (anatomy.arm(p) < anatomy.trunk(p))
    return islands(mesh, (p[:, 2] > -.015) + 2 * on_arm, 1.1)


def _leg():
    mesh = surface(anatomy.leg, (.02, gear.BOOT_TOP, -.11), (.24, .71, .11), .004, 520,
                   lambda p: (p[:, 1] > gear.BOOT_TOP + .01) & (p[:, 1] < .70))
    return islands(mesh, centres(mesh)[:, 2] > 0, .8)


def _trunks():
    mesh = surface(gear.trunks, (-.26, .61, -.17), (.26, 1.13, .15), .003, 1700,
                   lambda p: (anatomy.trunk(p) > -.002) | (p[:, 1] < 1.09))
    p = centres(mesh)
    underside = (p[:, 1] < gear.HEM + .03) & (unit(face_normals(mesh))[:, 1] < -.6)
    return islands(mesh, np.where(underside, 4, (p[:, 2] > 0) + 2 * (p[:, 0] > 0)), .9)


def _glove():
    mesh = surface(gear.glove, (.49, .85, -.11), (.86, 1.21, .13), .0025, 900, lambda p: anatomy.arm(p) > -.004)
    u, v, _ = gear.hand_space(centres(mesh)).T
    return islands(mesh, (v > -.01) + 2 * (u > gear.CUFF_END), 1.5)


def _boot():
    mesh = surface(gear.boot, (.07, -.01, -.12), (.24, .37, .21), .0025, 620,
                   lambda p: (anatomy.leg(p) > -.005) | (p[:, 1] < gear.BOOT_TOP))
    p = centres(mesh)
    sole = (p[:, 1] < .01) & (unit(face_normals(mesh))[:, 1] < -.7)
    return islands(mesh, np.where(sole, 2, p[:, 0] > .156), 1.25)


_PARTS = {  # Islands, field, binding, and whether the left one is reflected for the right.
    "upper_body": (_upper_body, anatomy.upper_body, weights.upper_body, False),
    "leg": (_leg, anatomy.leg, weights.leg, True),
    "trunks": (_trunks, gear.trunks, weights.trunks, False),
    "glove": (_glove, gear.glove, weights.glove, True),
    "boot": (_boot, gear.boot, weights.leg, True),
}


class Body:
    """`mesh` is the whole skinned body; `parts` and `texels` hold each part's share by name."""

    size = 1024  # Of its texture.

    def __init__(self):
        cut = {name: make() for name, (make, *_) in _PARTS.items()}
        pack(sum(cut.values(), []))
        self.parts, self.texels, pieces = {}, {}, []
        for name, (_, field, rule, paired) in _PARTS.items():
            part = self.parts[name] = joined(cut[name])
            self.texels[name] = Texels(part, field, self.size, GRAIN)
            pieces += [weights.bind(side, rule) for side in ([part, reflected(part)] if paired else [part])]
        self.mesh = joined(pieces)

    @staticmethod
    def field(p):
        return np.min([field(p) for _, field, _, _ in _PARTS.values()], axis=0)

    def layer(self, name, colours, alpha=None):
        """A texture that covers one part and leaves the others clear."""
        return self.texels[name].image(colours, alpha, self.texels.values())
