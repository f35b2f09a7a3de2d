"""Measures the made punches from the bones in Models/boxer_clips: when the hips, the shoulders and the fist move,
when the glove meets the other boxer's head or body and how long it stays at full reach, how far the feet slide, how
deep the glove sinks into a boxer 1.2 m away, and how far the colliders that decide the blow overlap. Reads
content/ only, so it measures what the game plays.

    python3 -m clips.measure             # every punch and rage punch, faded in over the guard as the game does
    python3 -m clips.measure --bare      # the clips alone
    python3 -m clips.measure --check     # fails if a glove sinks in, a foot slides or a blow cannot land
    python3 -m clips.measure --loops     # the jump at the seam of every looping clip
"""
import json
import sys

import numpy as np
from scipy.spatial import cKDTree
from scipy.spatial.transform import Rotation

from clips.baked import Clips, Glb, skin_of
from clips.rage import STANDS_FOR
from common.content import CONTENT

SPACING = 1.2  # Metres between two boxers in a bout.
FADE = 0.3  # Seconds over which the game fades a blow in over the guard.
GUARD_CLIP = "idle_ready"
FACES = ("Face_01", "Face_02")
MOST_SINKING, MOST_SLIDING = 0.01, 0.03  # Metres.
LEAST_OVERLAP = 0.04  # Metres by which the colliders must meet, so that a blow lands from a little farther too.
FOOT_BONES = ("Bip001 L Toe0", "Bip001 R Toe0")
GROUNDED = 0.01  # A foot no higher than this above its lowest is on the floor: from where it was put down, it slides.
PUNCHES = [f"attack_{kind}_{side}{low}" for low in ("", "_down") for kind in ("jab", "hook", "uppercut")
           for side in ("left", "right")] + list(STANDS_FOR)


class Target:
    """The surface of the other boxer's head and trunk, as he stands in his guard `SPACING` ahead, facing back."""

    def __init__(self, clips, body, face):
        _, guard = clips.bones(GUARD_CLIP)
        face = face.mesh(0)[0]
        parts = {"Bip001 Head": (face["POSITION"], face["NORMAL"]),
                 "Bip001 Spine1": skin_of(body, "Bip001 Spine1"), "Bip001 Spine": skin_of(body, "Bip001 Spine")}
        points, normals = [], []
        for bone, (local, directions) in parts.items():
            place, turn = guard[bone]
            points.append((place[0] + turn[0].apply(local)) * (-1, 1, -1) + (0, 0, SPACING))
            normals.append(turn[0].apply(directions) * (-1, 1, -1))
        self.points, self.normals = np.concatenate(points), np.concatenate(normals)
        self.tree = cKDTree(self.points)

    def depth(self, points):
        """How deep the deepest of `points` is inside; below 0, how far the nearest is from the surface."""
        distance, nearest = self.tree.query(points)
        signed = np.einsum("ij,ij->i", points - self.points[nearest], self.normals[nearest])
        close = distance < 0.10
        return -signed[close].min() if close.any() else -distance.min()


class Colliders:
    """The capsules by which the game decides contact (Prefabs/Boxer/Rigged.json), in the file's frame."""

    def __init__(self):
        prefab = json.loads((CONTENT / "Prefabs/Boxer/Rigged.json").read_text())
        self.capsules = {}
        for bone, override in prefab["overrides"].items():
            capsule = override["components"]["CapsuleCollider"]
            flip = np.array((-1, 1, 1))  # The game mirrors x.
            centre, reach = np.array(capsule["center"]) * flip, np.array(capsule.get("reach", (0, 0, 0))) * flip
            self.capsules[bone] = (np.linspace(centre - reach, centre + reach, 9), capsule["radius"])

    def overlap(self, mine, theirs, bone, other):
        """How far the capsule of `bone` in the pose `mine` reaches into that of `other` in `theirs`, each a
        (place, turn) pair for a single time; below 0, the gap between them."""
        (a, ra), (b, rb) = self.capsules[bone], self.capsules[other]
        a, b = mine[0] + mine[1].apply(a), theirs[0] + theirs[1].apply(b)
        return ra + rb - np.linalg.norm(a[:, None] - b[None], axis=2).min()


def _yaw_rate(turn, times):
    return np.abs(np.gradient(np.unwrap(turn.as_euler("YXZ")[:, 0]), times)) * 180 / np.pi


def _slide(place):
    """The farthest a foot moves along the floor from where it was put down."""
    down = place[:, 1] - place[:, 1].min() < GROUNDED
    spells = np.cumsum(np.r_[True, down[1:] != down[:-1]])  # Numbers the spells on and off the floor.
    return max(np.linalg.norm(place[spell][:, [0, 2]] - place[spell][0, [0, 2]], axis=1).max()
               for spell in (down & (spells == n) for n in np.unique(spells[down])))


class Ring:
    """Two boxers `SPACING` apart: the one who punches, and the other in his guard."""

    def __init__(self, faded=True):
        self.clips = Clips(Glb("Models/boxer_clips.glb"))
        body = Glb("Models/boxer.glb")
        self.glove = skin_of(body, "Bip001 L Hand")[0]
        self.targets = [Target(self.clips, body, Glb(f"Models/Head/{face}.glb")) for face in FACES]
        self.colliders = Colliders()
        self.faded = faded
        _, self.guard = self.clips.bones(GUARD_CLIP)

    def punch(self, name):
        """When its parts move and land, in seconds from the clip's start; how deep and how far, in metres."""
        times, bones = self.clips.bones(name, self.faded and (GUARD_CLIP, 0.35, FADE))
        side = "L" if "left" in STANDS_FOR.get(name, name) else "R"
        hand_place, hand_turn = bones[f"Bip001 {side} Hand"]
        points = self.glove * (1 if side == "L" else -1, 1, 1)
        samples = [hand_place[i] + hand_turn[i].apply(points) for i in range(len(times))]
        depth = np.array([max(target.depth(sample) for target in self.targets) for sample in samples])
        touching = depth >= -0.005
        contact = int(np.argmax(touching)) if touching.any() else int(np.argmax(depth))
        before = slice(0, contact + 1)

        centres = np.array([sample.mean(axis=0) for sample in samples])
        speed = np.linalg.norm(np.gradient(centres, times, axis=0), axis=1)
        reach = np.linalg.norm(centres - bones[f"Bip001 {side} UpperArm"][0], axis=1)
        pelvis, chest = _yaw_rate(bones["Bip001 Pelvis"][1], times), _yaw_rate(bones["Bip001 Spine1"][1], times)
        at_reach = np.flatnonzero(reach >= reach[contact] - 0.02)
        slides = [_slide(bones[foot][0]) for foot in FOOT_BONES]
        return {
            "pelvis turns": times[np.argmax(pelvis > 60)],
            "arm extends": times[np.argmax(np.gradient(reach, times) > 0.5)],
            "pelvis peak": times[before][np.argmax(pelvis[before])],
            "chest peak": times[before][np.argmax(chest[before])],
            "fist peak": times[before][np.argmax(speed[before])],
            "contact": times[contact],
            "at reach": times[at_reach[-1]] - times[contact],
            "sinks": depth.max(),
            "lead slides": slides[0],
            "rear slides": slides[1],
            "colliders": self._overlap(name, bones, side),
            "length": times[-1],
        }

    def _overlap(self, name, bones, side):
        """How far the forearm's collider reaches into the head's or the chest's at most."""
        low = STANDS_FOR.get(name, name).endswith("down")
        forearm, aim = f"Bip001 {side} Forearm", "Bip001 Spine1" if low else "Bip001 Head"
        place, turn = self.guard[aim]
        theirs = (place[0] * (-1, 1, -1) + (0, 0, SPACING), Rotation.from_euler("y", 180, degrees=True) * turn[0])
        place, turn = bones[forearm]
        return max(self.colliders.overlap((place[i], turn[i]), theirs, forearm, aim) for i in range(len(place)))


def seam_jumps(clips):
    """For each looping clip: how far a bone pops at the seam (m), how much its speed changes there (m/s), and the
    largest change of speed from one key to the next inside the loop, for comparison."""
    entries = json.loads((CONTENT / "Clips/boxer.json").read_text())["clips"]
    result = {}
    for name, entry in entries.items():
        if entry.get("wrap") != "Loop" or "take" in entry:
            continue
        times, bones = clips.bones(name)
        step = times[1] - times[0]
        places = np.stack([place for place, _ in bones.values()])
        pop = np.linalg.norm(places[:, -1] - places[:, 0], axis=1).max()
        seam = np.linalg.norm((places[:, 1] - places[:, 0]) - (places[:, -1] - places[:, -2]), axis=1).max() / step
        inside = np.linalg.norm(np.diff(places, 2, axis=1), axis=2).max() / step
        result[name] = pop, seam, inside
    return result


def _faults(name, row):
    return [f"{name}: {what}" for what, bad in (
        (f"the glove sinks {row['sinks'] * 100:.1f} cm into the other boxer", row["sinks"] > MOST_SINKING),
        (f"a foot slides {max(row['lead slides'], row['rear slides']) * 100:.1f} cm",
         max(row["lead slides"], row["rear slides"]) > MOST_SLIDING),
        (f"the colliders overlap only {row['colliders'] * 100:.1f} cm", row["colliders"] < LEAST_OVERLAP)) if bad]


def main():
    if "--loops" in sys.argv:
        print(f"{'':24}{'pop':>8}{'seam':>8}{'inside':>8}")
        for name, (pop, seam, inside) in seam_jumps(Clips(Glb("Models/boxer_clips.glb"))).items():
            print(f"{name:24}{pop:8.3f}{seam:8.2f}{inside:8.2f}")
        return
    ring = Ring(faded="--bare" not in sys.argv)
    rows = {name: ring.punch(name) for name in PUNCHES}
    columns = list(rows[PUNCHES[0]])
    print(f"{'':27}" + "".join(f"{c:>12}" for c in columns))
    for name, row in rows.items():
        print(f"{name:27}" + "".join(f"{row[c]:12.3f}" for c in columns))
    faults = [fault for name, row in rows.items() for fault in _faults(name, row)]
    print("\n".join(faults), file=sys.stderr)
    if "--check" in sys.argv and faults:
        sys.exit(1)


if __name__ == "__main__":
    main()
