"""Everything that a boxer can be made of."""
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, replace

from boxer import gloves, hair, head, portraiture, shoes, skin, tattoos, trunks, whiskers
from boxer.body import Body

_WORKERS = 3
_PAINTERS = {"Skin": skin, "Tattoo": tattoos, "Trunks": trunks, "Shoes": shoes, "Gloves": gloves}


@dataclass
class Looks:
    """Meshes are in metres, in their places on the resting body."""
    body: Body
    layers: dict  # Kind, then id: the layer's image.
    faces: dict  # Id: the mesh, and its texture for each skin tone.
    hair: dict  # Face, then id: the mesh and its texture.
    whiskers: dict  # Face, then id: the mesh and its texture.


def build():
    with ProcessPoolExecutor(_WORKERS) as pool:
        dressed = pool.submit(_dressed_body)
        faces = pool.map(portraiture.model, head.FACES.values())
        styles = pool.map(hair.models, head.FACES.values())
        beards = pool.map(whiskers.models, head.FACES.values())
        body, layers = dressed.result()
        faces = [portraiture.matched_to_body(face, model, body, layers["Skin"])
                 for face, model in zip(head.FACES.values(), faces)]
        return Looks(body, layers, _on_body(dict(zip(head.FACES, faces))),
                     *({face: _on_body(models) for face, models in zip(head.FACES, kind)} for kind in (styles, beards)))


def _dressed_body():
    body = Body()
    return body, {kind: dict(painter.layers(body)) for kind, painter in _PAINTERS.items()}


def _on_body(models):
    return {name: (replace(mesh, positions=head.to_body(mesh.positions)), paint)
            for name, (mesh, paint) in models.items()}
