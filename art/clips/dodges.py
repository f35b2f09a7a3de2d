"""The dodges: a slip (01), a sway back (02) and a duck under a hook (03), to either side.

The game cuts to a dodge without a fade. Each is out of reach within an eighth of a second and stays there until the
slowest punch has passed; each takes the hips back too, because any of them may be asked to beat a body blow.
"""
from clips.motion import keyed
from clips.stances import GUARD

TIGHT = GUARD.but(l_fist=(0.14, 1.64, 0.25), r_fist=(-0.09, 1.63, 0.23), shrug=8, r_sole=(6, -46, 0))


def _dodge(out, later):
    back = GUARD.but(hips=(out["hips"][0] * 0.3, 0.89, -0.09), r_foot=out["r_foot"])
    return keyed((0, GUARD), (0.13, out), (0.36, later), (0.69, later.but(chest=out["chest"])), (0.86, back),
                 (0.99, GUARD), lag={"r_foot": -0.02, "head": 0.02})


def _feet(side):
    return {"l_foot": (0.13 + 0.09 * side, 0, 0.17), "r_foot": (-0.22 + 0.10 * side, 0, -0.50)}


def _slip(side):
    out = TIGHT.but(hips=(0.12 * side, 0.85, -0.28), pelvis=(10, -32 + 12 * side, 6 * side),
                    chest=(14, -16 + 24 * side, 26 * side), head=(6, -6 * side, 14 * side), **_feet(side))
    return _dodge(out, out.but(hips=(0.14 * side, 0.83, -0.30), chest=(15, -16 + 28 * side, 30 * side)))


def _sway(side):
    out = TIGHT.but(hips=(0.08 * side, 0.87, -0.28), pelvis=(-4, -34 + 6 * side, 3 * side),
                    chest=(-15, -26 + 14 * side, 14 * side), head=(6, -6 * side, 8 * side),
                    l_fist=(0.20, 1.50, 0.29), l_sole=(-8, -14, 0), **_feet(side))
    return _dodge(out, out.but(hips=(0.10 * side, 0.855, -0.31), chest=(-20, -26 + 18 * side, 17 * side)))


def _duck(side):
    out = TIGHT.but(hips=(0, 0.69, -0.30), pelvis=(22, -30, 0), chest=(36, -16, 0), head=(10, -4, 0), **_feet(side))
    later = out.but(hips=(0.12 * side, 0.67, -0.31), chest=(34, -16 + 20 * side, 20 * side), head=(6, 0, 10 * side))
    return _dodge(out.but(chest=(34, -16 + 8 * side, 8 * side)), later)


DODGES = {f"dodge_{name}_{number:02}": dodge(side)
          for name, side in (("left", 1), ("right", -1)) for number, dodge in enumerate((_slip, _sway, _duck), 1)}
