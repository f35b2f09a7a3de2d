"""Draws the interface's atlases and whole pictures.

Usage: python3 -m interface.make [TEXT...]   With texts, only what has one of them in its path is drawn.
"""

import sys

from . import achievements, career, controls, glyphs, help_pages, hud, lettering, overlays, posters, shop, skills
from .sprite import write_atlases

SHEETS = (controls, glyphs, lettering, hud, overlays, skills, shop, career, achievements, help_pages)


def main(texts):
    def wanted(path):
        return not texts or any(text in path for text in texts)

    write_atlases([sprite for sheet in SHEETS for sprite in sheet.SPRITES], wanted)
    posters.write(wanted)


if __name__ == "__main__":
    main(sys.argv[1:])
