"""Makes the boxer: his body, every head, hair style and layer of paint, and their icons and portraits."""
import json
from dataclasses import replace
from functools import reduce

from PIL import Image

from boxer import pictures, skeleton
from boxer.looks import build
from boxer.painting import save
from common import glb
from common.content import CONTENT, write_atlas

_ENLARGED = {"Hair_08": 1.02}  # The game scales this one up as it puts it on.
_HAIR_FINISH = {"shader": "Lit", "blend": "Feathered", "_Shininess": 0.3, "_Specular": 0.13, "_Rim": 0.35}


def _write_json(path, value):
    file = CONTENT / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(value) + "\n")


def _layer_file(kind, name):
    return {"Skin": f"{name}.jpg", "Tattoo": f"{name.lower()}.png"}.get(kind, f"{name}_D.png")


def _write_body(looks):
    bones = skeleton.nodes()
    mesh = replace(looks.body.mesh, material=glb.Material("boxer_body_high"))
    body = glb.Node("body", mesh=mesh, skin=[bones[name] for name in skeleton.BONES])
    glb.write(CONTENT / "Models/boxer.glb", glb.Node("boxer", children=[bones[skeleton.ROOT], body]))

    for kind, layers in looks.layers.items():
        for name, layer in layers.items():
            save(layer, CONTENT / "Textures" / kind / _layer_file(kind, name))
    # What the body wears until the game has composed a look for it.
    first = [next(iter(layers.values())) for kind, layers in looks.layers.items() if kind != "Tattoo"]
    save(reduce(Image.alpha_composite, first), CONTENT / "Textures/boxer_plain.jpg")


def _write_head_piece(name, mesh, scale=1):
    """Writes a mesh as seen from the head bone, and returns its resource path."""
    local = replace(mesh, positions=(mesh.positions - skeleton.JOINT["Head"]) / scale)
    glb.write(CONTENT / f"Models/Head/{name}.glb", glb.Node(name, mesh=local))
    return f"Models/Head/{name}#0"


def _write_hair(face, style, mesh, texture):
    """Returns the fields of the renderer that shows a style of hair on a face."""
    name = f"{face}_{style}"
    save(texture, CONTENT / f"Textures/Hair/{name}.png")
    _write_json(f"Materials/Hair/{name}", {**_HAIR_FINISH, "_MainTex": f"Textures/Hair/{name}"})
    return {"mesh": _write_head_piece(name, mesh, _ENLARGED.get(style, 1)), "material": f"Materials/Hair/{name}"}


_MADE = "Made by art/make boxer from art/boxer/: change the scripts, not this file."


def _write_heads(looks):
    def template(path, renderer):
        _write_json(f"Prefabs/Boxer/{path}", {"note": _MADE, "components": {"MeshRenderer": renderer}})

    shaved = {f"{kind}_01": {"material": "Materials/transparent"} for kind in ("Hair", "Beard", "Moustache")}
    for face, (mesh, textures) in looks.faces.items():
        template(f"Face/{face}", {"mesh": _write_head_piece(face, mesh), "material": "Materials/boxer_face_high"})
        for tone, texture in textures.items():
            save(texture, CONTENT / f"Textures/Face/{face}/{tone}.jpg")
        fitted = {name: _write_hair(face, name, *model)
                  for models in (looks.hair[face], looks.whiskers[face]) for name, model in models.items()}
        for name, renderer in {**shaved, **fitted}.items():
            template(f"{face}/{name.split('_')[0]}/{name}", renderer)


def _write_sprites(path, sprites):
    write_atlas(path, {})
    for name, image in sprites:
        save(image, CONTENT / path / f"{name.lower()}.png")


def write(looks):
    _write_body(looks)
    _write_heads(looks)
    icons = dict(pictures.icons(looks))
    _write_sprites("UI/Public_05", icons.items())
    _write_sprites("UI/Public_07", pictures.wardrobe(icons))
    _write_sprites("UI/Public_09", pictures.portraits(looks))


if __name__ == "__main__":
    write(build())
