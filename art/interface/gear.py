"""Boxing gear, each piece drawn in a 100 by 100 box."""

from .palette import BLUE, GOLD, INK, LEATHER, PAPER, RED, SILVER, STEEL, WHITE, darker, lighter
from .shapes import box, oval, polygon, spikes
from .svg import fill, line, place, solid


def gloss(outline, width=4):
    return line(outline, WHITE, width, 0.6)


def glove(colour=RED, cuff=PAPER, ink=2.5):
    """Knuckles up, thumb on the left."""
    fold = line("M29 36C42 41 58 38 67 29", darker(colour, 0.55), ink) + gloss("M36 22C40 16 47 13 55 13")
    seam = line("M76 24C81 38 76 56 66 67", darker(colour, 0.45), ink * 0.5)
    stripes = fill(box(30, 88, 50, 3), colour) + fill(box(44, 75, 19, 10, 2), darker(colour, 0.1))
    label = fill(spikes(53.5, 80.4, (4, 1.7), 5), cuff)
    return (solid(cuff, "M35 68H72L73 94Q54 99 34 94Z", ink=ink, detail=stripes + label)
            + solid(colour, "M35 70C25 60 21 44 24 30C27 13 42 5 58 6C76 7 88 20 87 38C86 53 80 63 72 70Q54 74 35 70Z",
                    depth=7, ink=ink, detail=fold + seam)
            + solid(colour, "M37 70C23 68 11 57 12 45C13 36 22 33 28 39C32 44 37 48 43 51C50 55 48 68 37 70Z",
                    ink=ink * 0.85, detail=gloss("M18 47Q18 42 22 42", 2.5)))


def glove_pair(left=RED, right=BLUE, cuff=PAPER):
    return place(glove(right, cuff), 67, 42, 72, 16, True) + place(glove(left, cuff), 36, 58, 76, -12)


def belt(strap=RED, metal=GOLD, jewel=RED, points=12):
    side_plates = "".join(solid(metal, box(x, 41, 11, 18, 3), depth=2, ink=1.3) for x in (10, 79))
    stitches = line("M4 39H24M76 39H96M4 61H24M76 61H96", lighter(strap, 0.5), 0.8)
    return (solid(strap, box(3, 35, 94, 30, 5), oval(50, 50, 31, 28), depth=3, ink=2, detail=stitches) + side_plates
            + solid(metal, spikes(50, 50, (25, 21.5), points), depth=2.5, ink=1.4)
            + solid(jewel, oval(50, 50, 14), depth=-2, ink=1.2)
            + solid(lighter(metal), spikes(50, 50.5, (11, 4.8), 5), depth=1, ink=0.8))


def dumbbell(colour=STEEL):
    plates = ((8, 36, 10, 28), (82, 36, 10, 28), (17, 26, 14, 48), (69, 26, 14, 48))
    grip = line("".join(f"M{x} 46l-3 8" for x in range(42, 64, 5)), STEEL, 1.2)
    return (solid(SILVER, box(3, 45, 94, 10, 3), depth=2, detail=grip)
            + "".join(solid(colour, box(*plate, 4), depth=3) for plate in plates))


def heavy_bag(colour=RED):
    chains = "M50 3V9L35 25M50 9L65 25"
    band = fill("M20 50Q50 58 80 50V66Q50 74 20 66Z", PAPER) + line("M28 33Q50 40 72 33M28 85Q50 92 72 85", INK, 1.8)
    return (line(chains, INK, 6.5) + line(chains, SILVER, 3)
            + solid(colour, box(29, 23, 42, 73, 11), depth=8, detail=band + fill(spikes(50, 62, (6, 2.6), 5), colour)))


def speed_bag(colour=RED):
    seams = line("M50 28C36 50 32 74 50 95M50 28C64 50 68 74 50 95", INK, 1.8) + gloss("M31 68Q31 60 35 54", 3)
    return (solid(SILVER, box(46, 14, 8, 16), depth=2) + solid(LEATHER, box(10, 6, 80, 11, 3), depth=3)
            + solid(colour, "M45 27H55C57 44 76 52 76 71C76 86 64 95 50 95C36 95 24 86 24 71C24 52 43 44 45 27Z",
                    depth=6, detail=seams))


def trunks(colour=RED):
    stripes = (line("M22 28L10 82M78 28L90 82", PAPER, 7)
               + line("M50 52V38M36 36l-3 14M65 36l3 14", darker(colour, 0.5), 1.8))
    gathers = line("".join(f"M{x} 18v10" for x in (28, 34, 66, 72)), STEEL, 1.2) + fill(box(41, 18, 18, 9, 1), colour)
    return (solid(colour, "M22 28H78L92 80L57 87L50 58L43 87L8 80Z", depth=5, detail=stripes)
            + solid(PAPER, box(21, 14, 58, 17, 3), depth=2, detail=gathers))


def boot(colour=RED):
    laces = line("M45 22h10M45 31h10M46 40h10M48 50l9-3M54 59l8-5M62 66l6-6", PAPER, 3) + fill(box(10, 8, 60, 8), PAPER)
    return (solid(colour, "M21 8H55L56 44C59 57 72 61 83 65C91 68 92 76 91 83H17C14 70 22 60 22 46Z", depth=5,
                  detail=laces)
            + solid(PAPER, box(15, 81, 78, 10, 4), depth=2))


def ring(colour=BLUE):
    def post(x, y, pad):
        return solid(pad, box(x - 3, y - 30, 6, 31, 2), depth=1.5, ink=1.6)

    def ropes(middle):
        outline = "".join(f"M9 {58 - up}L50 {middle - up}L91 {58 - up}" for up in (9, 17, 25))
        return line(outline, INK, 4.2) + line(outline, PAPER, 2)

    return (solid(darker(colour), polygon((4, 58), (4, 70), (50, 93), (96, 70), (96, 58)), depth=2)
            + solid(colour, polygon((4, 58), (50, 39), (96, 58), (50, 80)), depth=1, ink=1.6)
            + ropes(41) + post(50, 41, PAPER) + ropes(77) + post(9, 58, RED) + post(91, 58, BLUE) + post(50, 77, RED))


def bell():
    return (solid(LEATHER, box(16, 62, 68, 30, 5))
            + solid(GOLD, oval(48, 44, 36), depth=6, detail=gloss("M22 38Q26 22 42 17"))
            + line(oval(48, 44, 22), darker(GOLD), 2) + solid(SILVER, oval(48, 44, 8), depth=2, ink=2)
            + solid(SILVER, polygon((56, 86), (84, 66), (87, 70), (58, 91)), oval(86, 66, 7), depth=2, ink=2))


def bucket():
    return (solid(BLUE, box(52, 6, 12, 14, 2), box(47, 18, 22, 36, 7), depth=3)
            + solid(SILVER, "M16 44H84L75 92Q50 98 25 92Z", depth=7, detail=line("M20 80Q50 88 80 80", STEEL, 2))
            + solid(SILVER, box(12, 39, 76, 9, 4), depth=2)
            + solid(PAPER, "M21 36H45V74H23Z", depth=3, ink=2, detail=line("M20 62H46M20 68H46", RED, 2.5)))


def mouthguard():
    teeth = line("M26 50V68M38 55V74M50 56V76M62 55V74M74 50V68", INK, 1.8)
    return (solid(darker(BLUE, 0.2), "M10 40C8 22 26 20 28 32C34 44 66 44 72 32C74 20 92 22 90 40L80 62H20Z")
            + solid(PAPER, "M9 38C20 58 80 58 91 38V56C82 84 18 84 9 56Z", detail=teeth))


def hand_wrap():
    return (solid(PAPER, "M36 64H92L86 74L92 84H36Z", depth=2, detail=fill(box(68, 60, 8, 30), RED))
            + solid(PAPER, oval(38, 52, 32), depth=5)
            + line("M38 52a4 4 0 0 1 8 0a9 9 0 0 1-18 0a14 14 0 0 1 28 0a19 19 0 0 1-38 0a23 23 0 0 1 30-22", INK, 2.2))
