"""Turns a stage into meshes: lamplight with soft shadows, one bounce and haze, all baked into unlit colours."""
import numpy as np
from scipy import ndimage

from common import glb, grids
from common.maths import ramp, unit
from common.picture import display, linear, pack, resize
from common.rays import Tracer

_PAGE_WIDTH = 2048
_JPEG_QUALITY = 86
_TEXELS_PER_SAMPLE = 5
_SHADOW_RAYS, _BOUNCE_RAYS = 4, 20
_LIFT = 0.012  # Rays start this far off their surface.
_EYE = np.array([0, 2.4, 0])  # Highlights are baked as seen from here.
_KNEE = 0.6  # Brighter light is rolled off towards white.


def baked(stage):
    """The stage's opaque meshes: the vertex-coloured one and the textured one."""
    shapes = [_samples(surface) for surface in stage.painted] + [
        (solid.grid, grids.normals(solid.grid)) for solid in stage.solids]
    points, normals = (np.concatenate([grid.reshape(-1, 3) for grid in column]) for column in zip(*shapes))
    cuts = np.cumsum([grid[..., 0].size for grid, _ in shapes])[:-1]

    def per_surface(light, blur):
        parts = [part.reshape(grid.shape) for part, (grid, _) in zip(np.split(light, cuts), shapes)]
        count = len(stage.painted)
        return [ndimage.gaussian_filter(part, (blur, blur, 0)) for part in parts[:count]] + parts[count:]

    random = np.random.default_rng(0)
    origins = points + normals * _LIFT
    direct, highlights = _lamplight(stage.lamps, Tracer(lit(stage, "shadows")), origins, normals, random)
    lights, highlights = per_surface(direct + stage.ambient, 0.6), per_surface(highlights, 0.6)
    positions = [grid for grid, _ in shapes]
    bounce = _bounced(Tracer(_meshes(stage, positions, lights, highlights)), origins, normals, random)
    return _meshes(stage, positions, [a + b for a, b in zip(lights, per_surface(bounce, 2))], highlights)


def lit(stage, name):
    """The stage's meshes in their plain colours, for things that move and are lit by the game."""
    painted, solids = [surface.grid for surface in stage.painted], [solid.grid for solid in stage.solids]
    meshes = [grids.join(solids, glb.Material(name), normals=map(grids.normals, solids),
                         colors=[display(solid.color) for solid in stage.solids])]
    if painted:
        tiles = [display(surface.picture.color) for surface in stage.painted]
        width = max(tile.shape[1] for tile in tiles) + 16
        meshes.append(_textured(painted, tiles, width, glb.Material(f"{name}_painted"),
                                normals=map(grids.normals, painted)))
    return meshes


def _samples(surface):
    """Where a painted surface's light is measured, and its normals there."""
    counts = np.array(surface.picture.x.shape) // _TEXELS_PER_SAMPLE + 2
    spots = np.meshgrid(*((np.arange(count) + 0.5) / count * (length - 1)
                          for count, length in zip(counts, surface.grid.shape)), indexing="ij")
    points, normals = (np.stack([ndimage.map_coordinates(field[..., axis], spots, order=1) for axis in range(3)], -1)
                       for field in (surface.grid, grids.normals(surface.grid)))
    return points, unit(normals)


def _lamplight(lamps, tracer, origins, normals, random):
    diffuse, highlights = np.zeros((2, len(origins), 3))
    to_eye = unit(_EYE - origins)
    for lamp in lamps:
        distance = np.linalg.norm(lamp.position - origins, axis=1)
        towards = (lamp.position - origins) / distance[:, None]
        strength = np.maximum((towards * normals).sum(1), 0) / (distance ** 2 + 0.3)
        strength *= np.clip(1 - (distance / lamp.reach) ** 2, 0, 1)
        if lamp.cone:
            off_axis = np.degrees(np.arccos(np.clip(-towards @ lamp.axis, -1, 1)))
            strength *= ramp(off_axis, lamp.cone, lamp.cone / 2)
        near = np.flatnonzero(strength * lamp.light.max() > 0.002)
        open_share = np.zeros(len(near))
        for _ in range(_SHADOW_RAYS):
            ray = lamp.position + unit(random.normal(size=(len(near), 3))) * lamp.radius - origins[near]
            open_share += ~tracer.blocked(origins[near], unit(ray), distance[near] - 2 * lamp.radius)
        arriving = (strength[near] * open_share / _SHADOW_RAYS)[:, None] * lamp.light
        diffuse[near] += arriving
        mirror = np.maximum((unit(towards[near] + to_eye[near]) * normals[near]).sum(1), 0)
        highlights[near] += arriving * mirror[:, None] ** 10
    return diffuse, highlights


def _bounced(tracer, origins, normals, random):
    """Gathers over a spiral of directions that each sample turns by its own angle."""
    total = np.zeros((len(origins), 3))
    twist = random.uniform(0, 2 * np.pi, len(origins))
    for index in range(_BOUNCE_RAYS):
        height = np.full(len(origins), 1 - 2 * (index + 0.5) / _BOUNCE_RAYS)
        angle, radius = twist + index * np.pi * (3 - 5 ** 0.5), np.sqrt(1 - height ** 2)
        directions = unit(normals * 1.01 + np.stack([radius * np.cos(angle), height, radius * np.sin(angle)], 1))
        total += linear(tracer.look(origins, directions, cull=False)[:, :3])
    return total / _BOUNCE_RAYS


def _developed(stage, reflected, glow, positions):
    distance = np.maximum(np.linalg.norm(positions, axis=-1, keepdims=True) - 5, 0)
    haze = (1 - np.exp(-distance / stage.haze_distance)) * reflected.any(-1, keepdims=True)
    light = reflected + (stage.haze - reflected) * haze + glow
    light = light + 0.12 * np.maximum(light.max(-1, keepdims=True) - 1, 0)
    return display(np.minimum(light, _KNEE) + (1 - _KNEE) * np.tanh(np.maximum(light - _KNEE, 0) / (1 - _KNEE)))


def _meshes(stage, positions, lights, highlights):
    tiles, colors, count = [], [], len(stage.painted)
    for surface, points, light in zip(stage.painted, positions, lights):
        size = surface.picture.x.shape[::-1]
        reflected = surface.picture.color * np.maximum(resize(light, *size), 1e-4)
        tiles.append(_developed(stage, reflected, surface.picture.glow, resize(points, *size)))
    for solid, light, highlight in zip(stage.solids, lights[count:], highlights[count:]):
        colors.append(_developed(stage, solid.color * light + solid.gloss * highlight, solid.glow, solid.grid))
    return [grids.join([solid.grid for solid in stage.solids], glb.Material("venue_solids", unlit=True), colors=colors),
            _textured([surface.grid for surface in stage.painted], tiles, _PAGE_WIDTH,
                      glb.Material("venue_painted", unlit=True))]


def _textured(shapes, tiles, page_width, material, **attributes):
    material.texture, rectangles = pack(tiles, page_width)
    material.jpeg_quality = _JPEG_QUALITY
    return grids.join(shapes, material, uvs=[grids.uvs(shape, *rectangle)
                                             for shape, rectangle in zip(shapes, rectangles)], **attributes)
