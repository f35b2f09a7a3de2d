"""The item icons and the layered portraits: photographs of the real models, each named after its id."""
from dataclasses import replace

from PIL import Image, ImageChops

from boxer import accessories
from boxer.head import FACES, METRE
from boxer.skeleton import JOINT
from boxer.studio import photograph

_ICON_SIZE, _PORTRAIT_SIZE, _CATEGORY_SIZE, _BELT_SIZE = 160, 192, 144, 192
_BROWN, _DARK_BROWN = "#7a5c4b", "#453935"
_HAIR_COLOURS = ("#808080", "#f4bd39", "#f47339", "#f4363c", "#800080", "#252525")  # As the game tints them.
_SITTER, _SITTER_TONE = "Face_01", "Body_02"

# Centre, width, and the turn as yaw, pitch and roll.
_HEAD_VIEW = (0, 1.745, .01), .36, (-28, 4)
_CHIN_VIEW = (0, 1.71, .02), .335, (-16, 0)
_BUST_VIEW = (0, 1.58, 0), .64, (-14, 0)
_PORTRAIT_VIEW = (0, 1.725, 0), .38, (0, 3)
_GEAR_VIEWS = {"Gloves": ("glove", ((.675, 1.025, .005), .335, (-72, 42, 165))),
               "Trunks": ("trunks", ((0, .87, 0), .54, (-18, 0))),
               "Shoes": ("boot", ((.16, .172, .04), .40, (-55, 8)))}
_KIT_VIEW = (0, 0, 0), 2.05, (-24, 26)
_BELT_VIEW = (0, -.02, 0), 1.95, (-18, 14)
_TATTOO_VIEWS = {"TattoFront": ((0, 1.39, 0), .44, (0, 0)), "TattoBack": ((0, 1.38, 0), .46, (180, 0)),
                 "TattoShoulder": ((.28, 1.45, 0), .25, (-80, 35))}


def _shot(subjects, view, size=_ICON_SIZE, **options):
    centre, width, turn = view
    return photograph(subjects, centre, width, size, *turn, **options)


def _dyed(model, colour):
    mesh, texture = model
    return mesh, ImageChops.multiply(texture, Image.new("RGBA", texture.size, colour))


def _rounded(icon):
    """Fades a close-up out before the edges that cut it."""
    falloff = Image.radial_gradient("L").resize(icon.size).point(lambda radius: min(255, max(0, (180 - radius) * 12)))
    icon.putalpha(ImageChops.multiply(icon.getchannel("A"), falloff))
    return icon


def _bust(looks, face=_SITTER, tone=_SITTER_TONE):
    mesh, textures = looks.faces[face]
    return [(looks.body.parts["upper_body"], looks.layers["Skin"][tone]), (mesh, textures[tone])]


def icons(looks):
    """(name, image) of every item."""
    sitter = _bust(looks)
    for tone in looks.layers["Skin"]:
        yield tone, _rounded(_shot(_bust(looks, tone=tone), _BUST_VIEW))
    for face in looks.faces:
        yield face, _rounded(_shot(_bust(looks, face), _HEAD_VIEW))
    for name in ("Hair_01", "Beard_01", "Moustache_01"):
        yield name, _rounded(_shot(sitter, _HEAD_VIEW))
    for models, view in ((looks.hair[_SITTER], _HEAD_VIEW), (looks.whiskers[_SITTER], _CHIN_VIEW)):
        for name, model in models.items():
            yield name, _rounded(_shot([*sitter, _dyed(model, _BROWN if view is _HEAD_VIEW else _DARK_BROWN)], view))
    for number, colour in enumerate(_HAIR_COLOURS, 1):
        quiff = _dyed(looks.hair[_SITTER]["Hair_08"], colour)
        yield f"HairColor_{number:02}", _rounded(_shot([*sitter, quiff], _HEAD_VIEW))

    for kind, (part, view) in _GEAR_VIEWS.items():
        for name, layer in looks.layers[kind].items():
            icon = _shot([(looks.body.parts[part], layer)], view)
            yield name, icon
            if name == "Shoes_01":
                yield "sh", icon  # The item list asks for the first boots by this name.

    torso, skin = looks.body.parts["upper_body"], looks.layers["Skin"]["Body_01"]
    for place, view in _TATTOO_VIEWS.items():
        yield f"{place}_01", _rounded(_shot([(torso, skin)], view))
    for name, layer in looks.layers["Tattoo"].items():
        yield name, _rounded(_shot([(torso, Image.alpha_composite(skin, layer))], _TATTOO_VIEWS[name.split("_")[0]]))
    for name, *model in accessories.models():
        yield name, _shot([model], _KIT_VIEW)


# Each category of the wardrobe is shown by one of its items; the item's icon is taken as it stands.
_CATEGORIES = {"body": "Body_02", "face": "Face_01", "hair": "Hair_08", "haircolor": "HairColor_03",
               "moustache": "Moustache_06", "beard": "Beard_06", "gloves": "Gloves_01", "trunks": "Trunks_01",
               "shoes": "Shoes_01", "mouthguard": "MouthGuard_02", "handwrap": "HandWrap_01",
               "tattofront": "TattoFront_02", "tattoback": "TattoBack_02", "tattoshoulder": "TattoShoulder_02",
               "belt": "Belt_08"}


def wardrobe(item_icons):
    """(name, image) of the wardrobe's categories, and of the title belts, all photographs like the items' icons."""
    belts = [(name, _shot([model], _BELT_VIEW, _BELT_SIZE)) for name, *model in accessories.belts()]
    pictures = {**item_icons, **dict(belts)}
    yield from belts
    for category, item in _CATEGORIES.items():
        yield f"type_{category}", pictures[item].resize((_CATEGORY_SIZE, _CATEGORY_SIZE), Image.LANCZOS)


def _on_plan(model, face):
    """A head piece moved onto the plan of the heads: a portrait's hair is one picture for either head."""
    mesh, texture = model
    centimetres = (mesh.positions - JOINT["Head"]) * METRE
    return replace(mesh, positions=face.warp(centimetres) / METRE + JOINT["Head"]), texture


def portraits(looks):
    """(name, image) of the layers of a portrait, all in one frame: a head, then beard, moustache and hair.

    The game tints all but the head with the boxer's hair colour. A layer of hair serves both heads, so heads and hair
    are pictured on the plan that the two heads share: each keeps its features, and the hair sits on either.
    """
    sitter = FACES[_SITTER]
    for face in looks.faces:
        for tone in looks.layers["Skin"]:
            torso, head = _bust(looks, face, tone)
            yield f"{tone}-{face}", _shot([torso, _on_plan(head, FACES[face])], _PORTRAIT_VIEW, _PORTRAIT_SIZE)
    holdouts = [mesh for mesh, _ in (_bust(looks)[0], _on_plan(_bust(looks)[1], sitter))]
    for name, model in {**looks.hair[_SITTER], **looks.whiskers[_SITTER]}.items():
        yield name, _shot([_on_plan(model, sitter)], _PORTRAIT_VIEW, _PORTRAIT_SIZE, holdouts=holdouts)
    for name in ("Hair_01", "Beard_01", "Moustache_01"):
        yield name, Image.new("RGBA", (_PORTRAIT_SIZE, _PORTRAIT_SIZE))
