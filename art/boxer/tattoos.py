"""The tattoo layers. Number 1 of each place is bare skin and has none."""
import numpy as np

from boxer import anatomy, motifs
from boxer.painting import rgb
from common.maths import ramp

_INK, _OPACITY = "#10161f", .86

# From number 2 on: name, drawing, centre and half width in metres.
DESIGNS = {
    "TattoFront": [("Eagle", motifs.eagle, (0, 1.405), .135), ("Thorns", motifs.thorns, (0, 1.41), .17),
                   ("Five Stars", motifs.stars, (0, 1.43), .175), ("Sun", motifs.sun, (.088, 1.42), .062),
                   ("Claw Marks", motifs.claws, (-.085, 1.41), .075),
                   ("Fearless", motifs.banner("FEARLESS"), (0, 1.425), .135),
                   ("Crown", motifs.crown, (.088, 1.425), .058)],
    "TattoBack": [("Compass", motifs.compass, (0, 1.39), .12), ("Skull", motifs.skull, (0, 1.38), .115),
                  ("Tribal", motifs.thorns, (0, 1.39), .19), ("Wings", motifs.wings, (0, 1.37), .205),
                  ("Laurels", motifs.laurel, (0, 1.38), .135), ("Unbroken", motifs.banner("UNBROKEN"), (0, 1.44), .16),
                  ("War Eagle", motifs.eagle, (0, 1.37), .18)],
    "TattoShoulder": [("Star", motifs.star, (0, -.055), .048), ("Anchor", motifs.anchor, (0, -.06), .06),
                      ("Flame", motifs.flame, (0, -.06), .068), ("Lightning", motifs.bolt, (0, -.06), .068),
                      ("Skull", motifs.skull, (0, -.06), .055), ("Sun", motifs.sun, (0, -.055), .07),
                      ("Warrior", motifs.chevrons, (0, -.085), .10)],
}


def _canvas(place, p):
    """Where the points lie on a place's drawing, and whether they belong to it."""
    x, y, z = p.T
    if place == "TattoShoulder":
        along, across, forward = anatomy.arm_space(p).T
        return np.arctan2(forward, across) * .085 * -np.sign(x), -along, ramp(across, -.02, 0)
    side = 1 if place == "TattoFront" else -1
    return x * side, y, ramp(z * side, .01, .03)


def layers(body):
    """The texture of each tattoo, by its id."""
    for place, designs in DESIGNS.items():
        x, y, cover = _canvas(place, body.texels["upper_body"].p)
        for number, (_, motif, centre, half) in enumerate(designs, 2):
            ink = motifs.stamp(motif, (x - centre[0]) / half, (y - centre[1]) / half)
            yield f"{place}_{number:02}", body.layer("upper_body", rgb(_INK), ink * cover * _OPACITY)
