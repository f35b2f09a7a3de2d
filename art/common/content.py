"""Where the made files go, and the text formats that several groups write."""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


def write_clip_set(name, source, clips):
    """Writes Clips/`name`, one clip to a line."""
    lines = ",\n".join(f"  {json.dumps(clip)}: {json.dumps(entry)}" for clip, entry in clips.items())
    path = CONTENT / "Clips" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"source": "{source}",\n "clips": {{\n{lines}}}}}\n')
