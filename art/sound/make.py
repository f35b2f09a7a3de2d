"""Makes content/Sounds/ and fails when a sound clips, clicks or misses its loudness.

Usage: python3 -m sound.make [TEXT...]   With texts, only sounds with one of them in their name are made.
"""

import sys
from functools import partial

from common.content import CONTENT

from . import crowd, cues, foley, master, score
from .dsp import mix
from .speech import NUMBERS, announce

FOLDER = CONTENT / "Sounds"

# Loudness in decibels. Sources play at full volume, so this table is the game's mix.
BLOW, VOICE, EVENT, MUSIC, CUE, SOFT, BED, FAINT = -13, -14, -16, -18, -20, -25, -27, -33

SOUNDS = {
    "fx_punch_hit": (foley.punch, BLOW),
    "fx_rage_punch": (foley.rage_punch, BLOW),
    "fx_knock_down": (foley.knock_down, BLOW),
    "fx_btn_fight": (cues.fight_button, EVENT),
    "fx_sandbag": (foley.sandbag, EVENT),
    "fx_reflex_bag": (foley.reflex_bag, CUE),
    "fx_blocked_hit": (foley.blocked, CUE),
    "fx_clinching_time": (foley.clinch, EVENT),
    "fx_rage_full": (foley.rage_full, EVENT),
    "fx_bell_start": (foley.bell_start, EVENT),
    "fx_bell_end": (foley.bell_end, EVENT),
    "fx_stepnew": (foley.step, FAINT),
    "fx_breath": (foley.breath, SOFT),
    "fx_spectators": (crowd.murmur, BED),
    "fx_cheer": (crowd.cheer, MUSIC),
    "fx_round": (partial(announce, "round", 1.15, tail=0.1), VOICE),
    # The count speaks one number a second.
    **{f"fx_number_{number}": (partial(announce, word), VOICE) for number, word in enumerate(NUMBERS, 1)},
    "fx_fight": (partial(announce, "fight!", tail=0.12), VOICE),
    "fx_KO": (partial(announce, "knock out!", 1.35, tail=1), VOICE),
    "fx_winner_claim": (lambda: mix((0, 1, announce("we have a winner!", 1.15, tail=0.8)), (0.9, 0.7, crowd.roar(3.6))),
                        VOICE),
    "fx_timesup": (lambda: mix((0, 0.5, foley.bell_end()), (0.55, 1, announce("time's up!", tail=0.6))), VOICE),
    "fx_perfect": (partial(cues.chimes, (81, 86, 90, 93), 0.045, 0.6), CUE),
    "fx_good": (partial(cues.chimes, (81, 86), 0.06, 0.45), CUE),
    "fx_not good": (partial(cues.chimes, (69, 68), 0.1, 0.45), CUE),
    "fx_miss": (foley.miss, CUE),
    "fx_button": (cues.button, SOFT),
    "fx_locked": (cues.locked, CUE),
    "fx_change_clothes": (foley.change_clothes, CUE),
    "fx_coins": (cues.coins, CUE),
    "fx_bucks": (cues.bucks, CUE),
    "fx_purchased": (cues.purchase, CUE),
    "fx_purchased_new": (cues.new_skill, CUE),
    "fx_achivement_pop": (score.achievement, EVENT),
    "fx_win": (score.victory, EVENT),
    "fx_lose": (score.defeat, EVENT),
    "fx_break": (score.rest_music, MUSIC),
    "m_startmenu": (score.menu_theme, MUSIC),
}
LOOPS = ("fx_breath", "fx_spectators", "m_startmenu")


def main(texts):
    FOLDER.mkdir(parents=True, exist_ok=True)
    faults = []
    for name, (make, level) in SOUNDS.items():
        if not texts or any(text in name for text in texts):
            file, sound = FOLDER / f"{name}.ogg", make()
            master.write(file, sound, level)
            faults += [f"{name}: {fault}" for fault in master.faults(file, sound.ndim, level, name in LOOPS)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
