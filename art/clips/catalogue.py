"""Every clip of the boxer: its motion, how it plays, and the action code that its events carry."""
from boxer import skeleton
from clips import ceremony, clinch, dodges, falls, gym, idles, punches, rage, reactions
from clips.motion import still
from clips.pose import both
from clips.stances import STAND

BODY, HIT, ENTRANCE, TOP = 10, 15, 20, 30  # Layers: a higher one plays over a lower one.

_T_POSE = still(STAND.but(**both(fist=(0.95, 1.48, 0), elbow=(0, 0, -1), twist=90)), 1.0)

# (wrap, layer, motions by clip name)
GROUPS = [
    ("Loop", BODY, {**idles.IDLES, **idles.WALKS, **idles.BLOCKS, **clinch.HOLDS, **falls.GETTING_UP, **gym.SQUATS,
                    "clinch_win": ceremony.VICTORY, "failed": ceremony.DEFEAT, "t_pose": _T_POSE}),
    ("ClampForever", BODY, {**punches.PUNCHES, **punches.RETRACTIONS, **reactions.STAGGERS, **falls.FALLS,
                            **rage.BLOWS, **rage.TAKEN, "clinch_recover_00": falls.OUT_COLD}),
    ("Once", BODY, {**dodges.DODGES, **clinch.BREAKS, **gym.FLICKS}),
    ("Once", HIT, reactions.HITS),
    ("Once", ENTRANCE, {"walk_welcome": ceremony.WALK_IN}),
    ("Once", TOP, {**reactions.FLINCHES, "showtime_goout": ceremony.SALUTE}),
    ("Loop", TOP, {"relax": idles.RELAX}),
]

MOTIONS = {name: motion for _, _, motions in GROUPS for name, motion in motions.items()}

# Action codes that no rule of the game plays, and the clip that each borrows.
BORROWED = {
    "walk_01": "walk_front", "girl_01": "idle_stand",
    "clinch_hold_02": "clinch_hold", "clinch_pinioned_02": "clinch_pinioned",
    "clinch_recover": "clinch_recover_01", "clinch_recover_03": "clinch_recover_02",
    "position_clinch_pushedback": "clinch_pushedback", "position_walk_welcome": "walk_welcome",
    "speedball_left_02": "speedball_left_01", "speedball_right_02": "speedball_right_01",
}

_HIGH_PUNCHES = [f"attack_{kind}_{side}" for kind in ("jab", "hook", "uppercut") for side in ("left", "right")]

# Runs of consecutive action codes, by the first of each.
_CODE_RUNS = {
    0: ["idle_stand", "idle_exciting", "idle_normal", "idle_ready"],
    101: _HIGH_PUNCHES + [f"back_{name}" for name in _HIGH_PUNCHES[2:]],
    121: [f"{name}_down" for name in _HIGH_PUNCHES],
    201: ["block_left", "block_right", "block_normal", "block_broken", "block_broken_left", "block_broken_right",
          "head_back", "head_left", "head_right"],
    301: [f"dodge_{side}_0{number}" for side in ("left", "right") for number in (1, 2, 3)],
    401: ["knockdown_back", "knockdown_left", "knockdown_right"],
    501: ["walk_back", "walk_front", "walk_left", "walk_right", "walk_welcome"],
    601: ["relax", "t_pose", "showtime_goout", "walk_01", "girl_01"],
    701: ["clinch_dizziness", "clinch_hold"],
    704: ["clinch_hold_02", "clinch_pinioned", "clinch_pinioned_02", "clinch_push", "clinch_pushedback", "clinch_win"],
    717: ["clinch_recover"] + [f"clinch_recover_0{stage}" for stage in range(5)],
    801: ["position_clinch_pushedback", "position_walk_welcome"],
    811: ["weighttraining_01", "weighttraining_02"],
    821: [f"speedball_{side}_0{number}" for side in ("left", "right") for number in (1, 2)],
    825: [f"ragepunch0{number}_{role}" for number in (1, 2, 3, 4) for role in ("hit", "hited")],
}
CODES = {name: code for first, names in _CODE_RUNS.items() for code, name in enumerate(names, first)}


def clips():
    """The entries of the clip set. Every action reports its end; a punch reports its start too."""
    plays = {name: {"wrap": wrap, "layer": layer} for wrap, layer, motions in GROUPS for name in motions}
    plays.update({name: {"take": take, **plays[take]} for name, take in BORROWED.items()})
    for name in reactions.FLINCHES:
        plays[name]["mask"] = skeleton.path("Neck")
    for name, code in CODES.items():
        start = [{"time": 0, "name": "AnimationStart", "value": code}] if name in {**punches.PUNCHES, **rage.BLOWS} else []
        plays[name]["events"] = [*start, {"time": "end", "name": "AnimationEnd", "value": code}]
    return dict(sorted(plays.items()))
