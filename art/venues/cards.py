"""The textures that all sets share: the far crowd and the glows."""
import functools
from dataclasses import replace

import numpy as np

from common import glb, grids
from common.picture import image
from people import crowd

_X, _Y = np.meshgrid(*[np.linspace(-1, 1, 128)] * 2)
_RADIUS = np.hypot(_X, _Y)
_HALO = np.clip(0.95 - _RADIUS, 0, 1) ** 2.4 * 0.8 + np.exp(-(_RADIUS / 0.13) ** 2) * 0.7


def _white(alpha):
    return image(np.dstack([np.ones((*alpha.shape, 3)), alpha]))


def _glows():
    """A halo on the left and a beam on the right."""
    beam = np.clip(1 - (_X / 0.95) ** 2, 0, 1) ** 2 * ((1 - _Y) / 2) ** 1.3 * np.minimum(12 * (_Y + 1), 1)
    return _white(np.hstack([_HALO, beam]))


def _flash():
    spikes = np.exp(-np.abs(_X * _Y) * 150) * np.clip(1 - _RADIUS, 0, 1)
    return _white(_HALO * 1.4 + spikes)


@functools.cache
def materials():
    return {name: glb.Material(name, texture=texture, alpha=alpha, unlit=True) for name, texture, alpha in (
        ("crowd_rows", crowd.rows(), "MASK"), ("crowd_stand", crowd.stand(), "OPAQUE"),
        ("venue_glow", _glows(), "BLEND"))}


def meshes(stage):
    return [grids.join([card.grid for card in cards], materials()[name], uvs=[card.uvs for card in cards],
                       colors=[card.tint for card in cards]) for name, cards in stage.cards.items() if cards]


def without_shared_texture(mesh):
    """The game finds a shared material by its name, so a model need not carry the texture."""
    name = mesh.material.name
    return replace(mesh, material=glb.Material(name, unlit=True)) if name in materials() else mesh


def write_textures(folder):
    folder.mkdir(parents=True, exist_ok=True)
    crowd.rows().save(folder / "crowd_rows.png", optimize=True)
    crowd.stand().save(folder / "crowd_stand.jpg", quality=88)
    _glows().save(folder / "glows.png", optimize=True)
    _flash().save(folder / "flash.png", optimize=True)
