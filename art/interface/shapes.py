"""Outlines, as SVG path data. y points down and angles are degrees, clockwise from straight up."""

import math

SLANT = 0.2  # The kit's lean: x shifts by this much for each unit of height.


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def polygon(*points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, radius=0):
    corner = f"a{radius} {radius} 0 0 1 "
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{corner}{radius} {radius}v{down}{corner}{-radius} {radius}"
            f"h{-across}{corner}{-radius} {-radius}v{-down}{corner}{radius} {-radius}Z")


def slanted(x, y, width, height):
    """A parallelogram that fills the given box and leans to the right."""
    lean = height * SLANT
    return polygon((x + lean, y), (x + width, y), (x + width - lean, y + height), (x, y + height))


def chamfered(x, y, width, height, cut):
    """A box whose top left and bottom right corners are cut off."""
    right, bottom = x + width, y + height
    return polygon((x + cut, y), (right, y), (right, bottom - cut), (right - cut, bottom), (x, bottom), (x, y + cut))


def spikes(x, y, radii, repeats):
    """A polygon whose corners go round (x, y) at the distances `radii`, `repeats` times over: stars, bursts, cogs."""
    distances = list(radii) * repeats
    return polygon(*(polar(x, y, radius, 360 * index / len(distances)) for index, radius in enumerate(distances)))


def sunburst(x, y, radius, count=16):
    step = 360 / count
    return "".join(polygon((x, y), polar(x, y, radius, index * step), polar(x, y, radius, (index + 0.5) * step))
                   for index in range(count))


def smooth(points):
    """A closed curve through the points."""
    path = "M{:.2f} {:.2f}".format(*points[0])
    for index in range(len(points)):
        before, start, end, after = (points[(index + step) % len(points)] for step in (-1, 0, 1, 2))
        leaving = (start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1))
        arriving = (end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1))
        path += "C{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f}".format(*leaving, *arriving, *end)
    return path + "Z"
