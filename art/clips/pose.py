"""A pose: where the trunk, fists and feet are. Metres and degrees; y up, facing +z, the figure's left at +x.

    hips                  position of the pelvis
    pelvis, chest, head   (pitch, yaw, roll) in the model's frame: lean forward, turn left, tilt left
    l_fist, r_fist        centre of the fist, as if the chest stood at rest, so that it follows the chest;
                          or an `At`, a place in the model's frame
    l_elbow, r_elbow      the way the elbow points, in the chest's frame
    l_twist, r_twist      turn of the fist about the forearm; 0 is thumb up, 90 palm down
    shrug                 lift of both shoulders
    l_foot, r_foot        the ball of the foot, were it flat; y is its height above the floor
    l_sole, r_sole        (heel up or, if negative, toes up; turn left; tilt left); the knee follows the foot
"""

SIDES = {"l": 1, "r": -1}  # The sign of x on each side.

_ANGLES = ("pelvis", "chest", "head", "sole")


class At(tuple):
    """A fist's place in the model's frame: it stays there whatever the chest does."""

    def __new__(cls, x, y, z):
        return super().__new__(cls, (x, y, z))


def _mirror(channel, value):
    if not isinstance(value, tuple):
        return value
    a, b, c = value
    if channel.endswith(_ANGLES):
        return a, -b, -c
    return At(-a, b, c) if isinstance(value, At) else (-a, b, c)


def both(**left):
    """The channels of both sides from the left one's: `both(fist=...)` gives `l_fist` and its mirror `r_fist`."""
    return {**{f"l_{name}": value for name, value in left.items()},
            **{f"r_{name}": _mirror(name, value) for name, value in left.items()}}


class Pose(dict):
    def but(self, **changes):
        """A copy with some channels changed."""
        unknown = changes.keys() - self.keys()
        if unknown:
            raise KeyError(f"no such channel: {unknown}")
        return Pose({**self, **changes})

    def mirrored(self):
        other = {"l_": "r_", "r_": "l_"}
        return Pose({other.get(name[:2], name[:2]) + name[2:]: _mirror(name, value) for name, value in self.items()})
