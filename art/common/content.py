"""Where the made files go, and the text formats that several groups write."""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
DENSITY = 2  # Pixels of a sprite for each interface unit.


def write_clip_set(name, source, clips):
    """Writes Clips/`name`, one clip to a line."""
    lines = ",\n".join(f"  {json.dumps(clip)}: {json.dumps(entry)}" for clip, entry in clips.items())
    path = CONTENT / "Clips" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"source": "{source}",\n "clips": {{\n{lines}}}}}\n')


def write_atlas(path, borders):
    """Makes a folder an atlas. `borders` holds those of its sliced sprites, by name."""
    rows = ",".join(f"\n  {json.dumps(name)}: {json.dumps(border)}" for name, border in sorted(borders.items()))
    (CONTENT / path).mkdir(parents=True, exist_ok=True)
    (CONTENT / path / "atlas.json").write_text(f'{{"density": {DENSITY}, "borders": {{{rows}}}}}\n')
