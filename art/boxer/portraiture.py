"""Paints a face: complexion, lips, eyes and eyebrows."""
from dataclasses import replace

import numpy as np
from scipy.spatial import cKDTree

from boxer import anatomy, skin
from boxer.head import EYE_X, EYE_Y, ear, near_seam, skull, to_body
from boxer.painting import Texels, coat, rgb
from boxer.sculpt import bell, curve, noise
from common.maths import ramp, unit

_TEXTURE_SIZE = 1024
_GRAIN = .045
_LASHES = "#1d120e"


def model(face):
    """The face's mesh, and its texture for each skin tone."""
    mesh = face.mesh()
    texels = Texels(mesh, face.field, _TEXTURE_SIZE, _GRAIN)
    light = _lightness(mesh, texels)
    textures = {}
    plan = face.warp(texels.p)
    for tone in skin.TONES:
        colours = eyes(face, texels, _complexion(face, texels, plan, tone, light), plan)
        textures[tone] = texels.image(_eyebrows(face, plan, colours)).convert("RGB")
    return mesh, textures


def matched_to_body(face, model, body, skins):
    """The face's textures with the stub of neck painted in the body's own colours where the two meet, texel for
    texel, so that no seam shows across the nape. `model` is the face's mesh and textures; `skins` the body's."""
    mesh, textures = model
    under = body.texels["upper_body"]
    surface = cKDTree(under.p)
    # The normals too: those of the body's mesh where the head's vertices meet it, so that the light shows no crease.
    weight = near_seam(mesh.positions)[:, None]
    _, nearest = surface.query(to_body(mesh.positions))
    body_normals = unit(under.at.pick(nearest).mix(body.parts["upper_body"].normals))
    mesh = replace(mesh, normals=unit(mesh.normals + (body_normals - mesh.normals) * weight))

    texels = Texels(mesh, face.field, _TEXTURE_SIZE, _GRAIN)
    weight = near_seam(texels.p)
    chosen = np.flatnonzero(weight > 0)
    _, nearest = surface.query(to_body(texels.p[chosen]))
    matched = {}
    for tone, texture in textures.items():
        colours = np.asarray(texture)[texels.at.rows, texels.at.columns] / 255
        skin_colours = np.asarray(skins[tone].convert("RGB"))[under.at.rows[nearest], under.at.columns[nearest]] / 255
        colours[chosen] += (skin_colours - colours[chosen]) * weight[chosen, None]
        matched[tone] = texels.image(colours).convert("RGB")
    return mesh, matched


def _lightness(mesh, texels):
    own = .60 + .15 * texels.top_light() + .13 * np.tanh(2 * texels.bulge(.3)) - .40 * texels.occlusion(1.6)
    body = Texels(replace(mesh, positions=to_body(mesh.positions)), anatomy.upper_body, texels.size, skin.GRAIN)
    return own + (skin.lightness(body, anatomy.upper_body) - own) * near_seam(texels.p)


def _complexion(face, texels, plan, tone, light):
    """`plan` holds the texels' points on the plan of the heads."""
    x, y, z = np.abs(plan[:, 0]), *plan.T[1:]
    front = ramp(z, 6, 7.5)
    upper_lid, lower_lid = face.eyelids(plan)
    shade = .15 * bell(x - EYE_X + .3, 2) * bell(y - EYE_Y - .5, 1.3)
    shade += .20 * bell(upper_lid - .45, .10) * bell(x - EYE_X, 1.7)
    shade += .08 * bell(lower_lid - .65, .16) * bell(x - 3, 1.3)
    shade += .16 * bell(x - .55 - .12 * (y - 11), .11) * bell(y - 11.3, .8)  # Frown lines.
    shade += .05 * (bell(y - 13.7 + .02 * x * x, .13) + bell(y - 14.9 + .02 * x * x, .13)) * bell(x, 3.6)
    shade += .75 * bell(x - face.nose * .48, .42) * bell(y - 4.3, .3) * bell(z - 11.15, .6)  # Nostrils.
    colours = skin.tinted(tone, light - shade * front)

    blush = .34 * bell(x - 5, 2) * bell(y - 5.8, 1.7) + .36 * bell(x, 1.7) * bell(y - 5.5, 1.5)
    colours = skin.flushed(colours, blush * front + .4 * ramp(ear(plan), .3, 0) * ramp(skull(plan), .2, 1))
    shaved = ramp(y - curve(x, [(0, 3.9), (2.5, 3.6), (4.5, 2.6), (7.5, 5.5)]), .6, -.8)
    shaved *= ramp(face.plan_bone(plan), .7, .1) * ramp(z, 0, 3) * (1 - near_seam(texels.p))
    colours = coat(colours, colours * (.78, .82, .88), shaved * (.45 + .12 * noise(*plan.T * 9)))

    above = y - face.lip_line(plan[:, 0])
    taper = np.clip(1 - (x / face.mouth) ** 2, 0, 1)
    top = face.lips * taper * (.72 - .16 * bell(x, .35))
    lips = ramp(above - top, .06, -.08) * ramp(-above - face.lips * taper ** .7 * .95, .12, -.14)
    lip_colours = skin.tinted(tone, light - .10 * (above > 0) + .02 * noise(x * 7)) * (.90, .72, .73)
    colours = coat(colours, lip_colours, .8 * lips * ramp(taper, 0, .1) * front)
    return coat(colours, "#2a120f", bell(above, .085) * ramp(x, face.mouth + .25, face.mouth - .1) * front * .92)


def eyes(face, texels, colours, plan=None):
    """`plan` holds the texels' points as the face's plan has them, if they are not its own."""
    plan = texels.p if plan is None else plan
    x, y, z = np.abs(plan[:, 0]), *plan.T[1:]
    front = z > 6.5
    upper_lid, lower_lid = face.eyelids(plan)
    dx, dy = x - EYE_X + .05, y - EYE_Y - .16
    radius = np.hypot(dx, dy)
    fibres = 1 + .2 * noise(np.arctan2(dy, dx) * 6) + .5 * ramp(dy, .1, -.55)
    eye = coat("#f1ebe2", "#d29a8c", ramp(np.abs(dx), .9, 1.8))
    eye = coat(eye, rgb(face.iris) * fibres[:, None], texels.inside(radius - .70))
    eye = coat(eye, _LASHES, bell(radius - .69, .09) * .85 + texels.inside(radius - .31))
    eye *= 1 - .5 * ramp(upper_lid, -.38, 0)[:, None]
    eye = coat(eye, "#ffffff", texels.inside(np.hypot(dx * np.sign(plan[:, 0]) + .25, dy - .12) - .115))

    edge = np.maximum(upper_lid, lower_lid)
    colours = coat(colours, colours * (.55, .42, .42), ramp(edge, .16, .02) * front)
    colours = coat(colours, eye, texels.inside(edge) * front)
    thickness = .05 + .075 * ramp(x, EYE_X - 1.7, EYE_X + .5)
    return coat(colours, _LASHES, texels.inside(np.abs(upper_lid - .06) - thickness) * ramp(lower_lid, .2, .05) * front)


def _eyebrows(face, plan, colours):
    x, y, z = np.abs(plan[:, 0]), *plan.T[1:]
    peak = 10.3 + 3.6 * face.scowl
    middle, half = curve(x, [(.9, 10.3, .40), (2, 10.3 + 1.2 * face.scowl, .52), (4.7, peak, .42),
                             (6.4, peak - .55, .04)])
    hairs = noise((x - 1.5 * (y - middle)) * 7, y * 1.5)
    cover = ramp(np.abs(y - middle) - half + .06 * hairs, .07, -.07)
    cover *= ramp(x + .1 * hairs, .85, 1.25) * ramp(x, 6.5, 6.1)
    if face.scarred:
        scar = bell(plan[:, 0] - 4.35 - .3 * (y - 11.3), .15) * ramp(np.abs(y - 11.5), 1.5, .9) * (z > 5)
        colours = coat(colours, colours * (1.14, 1.04, 1.06), scar)
        cover *= 1 - np.minimum(1.4 * scar, 1)
    return coat(colours, rgb("#2a1c16") * (1 + .3 * hairs[:, None]), cover * (z > 4) * .96)
