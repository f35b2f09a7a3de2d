"""Bakes the five rings, the gym and the locker room, with their props, the rings' pictures and the seating plan."""
from concurrent.futures import ProcessPoolExecutor

from common import glb
from common.content import CONTENT
from common.picture import image
from common.rays import Tracer
from venues import arena, bake, cards, cellar, gym, harbour, locker_room, props, rooftop, theatre, viewers

_MODELS = CONTENT / "Models/Venues"
_RINGS = (cellar, harbour, theatre, rooftop, arena)
_ROOMS = {"gym": gym.build, "sparring": gym.sparring, "locker_room": locker_room.build}
_PICTURE_SIZE, _OVERSAMPLING = (640, 360), 3
_PICTURE_VIEW = (-1.5, 2.85, -3.7), (0.4, 2.55, 2), 54  # Eye, target and field of view.
_WORKERS = 3


def _write_set(name, build):
    stage = build()
    meshes = bake.baked(stage) + cards.meshes(stage)
    glb.write(_MODELS / f"{name}.glb", glb.Node(name, children=[
        glb.Node(mesh.material.name, mesh=cards.without_shared_texture(mesh)) for mesh in meshes]))
    print(f"{name}: {sum(len(mesh.triangles) for mesh in meshes)} triangles")
    return meshes


def _write_ring(number, build):
    meshes = _write_set(f"auditorium_{number}", build) + viewers.frozen(number)
    seen = Tracer(meshes).photograph(*_PICTURE_VIEW, [side * _OVERSAMPLING for side in _PICTURE_SIZE])
    image(seen[..., :3]).reduce(_OVERSAMPLING).save(CONTENT / f"UI/Rings/ring_{number}.png", optimize=True)


def main():
    cards.write_textures(CONTENT / "Textures/Venues")
    viewers.write_templates(CONTENT / "Prefabs/Scene/Auditorium")
    props.write_heavy_bag(_MODELS / "heavy_bag.glb")
    props.write_reflex_bag(_MODELS / "reflex_bag.glb")
    props.write_rebound(_MODELS / "reflex_bag_clips.glb")
    props.write_barbell(_MODELS / "barbell.glb")
    with ProcessPoolExecutor(_WORKERS) as pool:
        jobs = [pool.submit(_write_ring, number, venue.build) for number, venue in enumerate(_RINGS, 1)]
        jobs += [pool.submit(_write_set, name, build) for name, build in _ROOMS.items()]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main()
