"""Makes content/Sounds/ and fails when a sound clips, clicks or misses its loudness, when a group is uneven, or when
the announcer is not understood.

Usage: python3 -m sound.make [TEXT...]   With texts, only sounds with one of them in their name are made.
"""

import sys
from functools import partial

from common.content import CONTENT

from . import crowd, cues, foley, hearing, master, score
from .dsp import cut, mix
from .speech import NUMBERS, announce

FOLDER = CONTENT / "Sounds"

# Integrated loudness in LUFS, of the file as the game plays it. Sources play at full volume, so this table is the
# game's mix. The interface's cues are CUE and SOFT, the crowd's CROWD and BED.
BLOW, VOICE, EVENT, MUSIC = -13, -14, -15.5, -19.5
CUE, SOFT, CROWD, BED, QUIET, FAINT = -19, -20.5, -20.5, -22.5, -27, -30

# The numbers that the announcer reads otherwise than the rest: (stretch, lift). The last round he calls out higher.
READING = {"eight": (0.9, 1.05), "twelve": (1, 1.2)}
SOUNDS = {
    "fx_punch_hit": (foley.punch, BLOW),
    "fx_rage_punch": (foley.rage_punch, EVENT),
    "fx_knock_down": (foley.knock_down, BLOW),
    "fx_btn_fight": (cues.fight_button, CUE + 0.5),
    "fx_sandbag": (foley.sandbag, EVENT),
    "fx_reflex_bag": (foley.reflex_bag, CUE + 0.5),
    "fx_blocked_hit": (foley.blocked, BLOW - 1),
    "fx_clinching_time": (foley.clinch, EVENT),
    "fx_rage_full": (foley.rage_full, EVENT),
    "fx_bell_start": (foley.bell_start, EVENT),
    "fx_bell_end": (foley.bell_end, EVENT),
    "fx_stepnew": (foley.step, FAINT),
    "fx_breath": (foley.breath, QUIET),
    # Each venue's crowd during a round; the venue's content chooses its own. The first venue's is the sound's own.
    "fx_spectators": (partial(crowd.murmur, "cellar"), BED),
    **{f"fx_spectators_{venue}": (partial(crowd.murmur, venue), BED) for venue in list(crowd.ROOMS)[1:]},
    "fx_cheer": (crowd.groan, CROWD),
    "fx_round": (partial(announce, "round", 1.15, tail=0.1), VOICE),
    # The count speaks one number a second, each as he reads it: how fast, and how much higher than his usual pitch.
    **{f"fx_number_{number}": (partial(announce, word, *READING.get(word, (1, 1))), VOICE)
       for number, word in enumerate(NUMBERS, 1)},
    "fx_fight": (partial(announce, "fight!", tail=0.12), VOICE),
    "fx_KO": (partial(announce, "knock out!", 1.35, tail=1), VOICE),
    "fx_winner_claim": (lambda: mix((0, 1, announce("we have a winner!", 1.15, tail=0.8)), (0.9, 0.7, crowd.roar(3.6))),
                        VOICE),
    # The timekeeper damps the bell before the announcer speaks, so that it rings under none of his words.
    "fx_timesup": (lambda: mix((0, 0.5, cut(foley.bell_end(), 0.7, 0.35)), (0.7, 1, announce("time's up!", tail=0.6))),
                   VOICE),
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
    "fx_achivement_pop": (score.achievement, CUE),
    "fx_win": (score.victory, EVENT),
    "fx_lose": (score.defeat, EVENT),
    "fx_break": (score.rest_music, MUSIC),
    "m_startmenu": (score.menu_theme, MUSIC),
}
# More takes of a sound, in Sounds/Takes/; _SoundManager.json says which plays when. The sound itself is the first.
TAKES = {
    **{f"fx_punch_hit_{kind}_{take + 1}": (partial(foley.punch, kind, take), BLOW)
       for kind in foley.BLOWS for take in range(foley.TAKES) if (kind, take) != ("jab", 0)},
    **{f"fx_punch_hit_rage_{take + 1}": (partial(foley.rage_impact, take), BLOW + 1) for take in range(2)},
    **{f"fx_blocked_hit_{take + 1}": (partial(foley.blocked, take), BLOW - 1) for take in range(1, 4)},
    **{f"fx_cheer_{take + 1}": (partial(crowd.groan, take), CROWD) for take in range(1, 3)},
    **{f"fx_cheer_bell_{take + 1}": (partial(crowd.cheer, take), CROWD + 0.5) for take in range(3)},
}
LOOPS = ("fx_breath", "fx_spectators", "m_startmenu")


def _make(texts, sounds, folder):
    faults = []
    for name, (make, level) in sounds.items():
        if not texts or any(text in name for text in texts):
            file, sound = folder / f"{name}.ogg", make()
            master.write(file, sound, level)
            faults += [f"{name}: {fault}" for fault in master.faults(file, level, name.startswith(LOOPS))]
    return faults


def _group_faults():
    """Prints the loudness of each group, and says which groups are uneven."""
    faults = []
    for group, starts in master.GROUPS.items():
        files = [file for file in [*FOLDER.glob("*.ogg"), *(FOLDER / "Takes").glob("*.ogg")]
                 if file.stem.startswith(starts)]
        heard = [master.heard_loudness(file) for file in files]
        print(f"{group}: {len(files)} sounds from {min(heard):.1f} to {max(heard):.1f} LUFS")
        if max(heard) - min(heard) > master.GROUP_SPREAD:
            faults.append(f"{group}: its loudness spreads over {max(heard) - min(heard):.1f} LU")
    return faults


def main(texts):
    (FOLDER / "Takes").mkdir(parents=True, exist_ok=True)
    faults = _make(texts, SOUNDS, FOLDER) + _make(texts, TAKES, FOLDER / "Takes")
    faults += _group_faults() + hearing.faults()
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(sys.argv[1:])
