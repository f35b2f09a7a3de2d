"""Makes the test data of the developer scenes in dev-content/: chequered textures, plain shapes and a bundle."""
import io
import tarfile

import numpy as np
from PIL import Image, ImageDraw

from common import glb, grids
from common.content import CONTENT

FOLDER = CONTENT.parent / "dev-content"
BLUE, ORANGE, GREY = (52, 104, 190), (236, 130, 44), (120, 126, 140)


def chequers(size, cells, color):
    """A board that brightens to the right, so that a misplaced or mirrored block shows."""
    row, column = np.indices((size, size)) * cells // size
    shade = np.where((row + column) % 2, 0.65, 0.85) + 0.2 * column / cells
    return Image.fromarray((shade[..., None] * color).astype(np.uint8))


def eyes():
    picture = Image.new("RGB", (128, 128), "#e0b090")
    draw = ImageDraw.Draw(picture)
    for x in (36, 92):
        for radius, color in ((24, "white"), (13, "#2c7a4b"), (6, "black")):
            draw.ellipse((x - radius, 64 - radius, x + radius, 64 + radius), color)
    return picture


def shape(name, faces, color):
    material = glb.Material(name, texture=chequers(64, 4, color))
    return glb.Node(name, mesh=grids.join(faces, material, normals=[grids.normals(face) for face in faces],
                                          uvs=[grids.uvs(face) for face in faces]))


def skinned(faces):
    """A mesh on one bone. Its seams are welded: the head swap moves only one vertex for each place."""
    mesh = grids.join(faces, glb.Material("dummy", (0.85, 0.66, 0.45, 1)), normals=map(grids.normals, faces))
    _, kept, index = np.unique(mesh.positions.round(4) + 0.0, axis=0, return_index=True, return_inverse=True)
    return glb.Mesh(mesh.positions[kept], index[mesh.triangles], mesh.normals[kept], material=mesh.material,
                    joints=np.zeros((len(kept), 4), np.uint8), weights=np.tile((1.0, 0, 0, 0), (len(kept), 1)))


def dummy():
    """A skittle with a round head, that head alone, and the same head drawn out into a point."""
    centre = np.array((0, 1.3, 0))
    head = grids.ball(0.24, 20) + centre
    body = grids.lathe([(0.08, 1.1), (0.16, 0.95), (0.3, 0.5), (0.26, 0.15), (0.2, 0)], 20)
    meshes = {"all": skinned([body, head]), "oldHead": skinned([head]), "newHead": skinned([head])}
    points = meshes["newHead"].positions
    points[:, 1] += 0.4 * np.maximum((points[:, 1] - centre[1]) / 0.24, 0) ** 8
    bone = glb.Node("bone")
    parts = [glb.Node(name, mesh=mesh, skin=[bone]) for name, mesh in meshes.items()]
    return glb.Node("dummy", children=[bone, *parts])


def write_bundle(name, pictures):
    with tarfile.open(FOLDER / f"{name}.bundle", "w", format=tarfile.USTAR_FORMAT) as bundle:
        for asset, picture in pictures.items():
            encoded = io.BytesIO()
            picture.save(encoded, "PNG")
            member = tarfile.TarInfo(f"{asset}.png")
            member.size = encoded.tell()
            encoded.seek(0)
            bundle.addfile(member, encoded)


def main():
    (FOLDER / "Textures").mkdir(parents=True, exist_ok=True)
    textures = {"Diffuse Map": chequers(1024, 8, BLUE), "Diffuse Map_new": chequers(1024, 16, ORANGE), "eyes": eyes()}
    for name, picture in textures.items():
        picture.save(FOLDER / "Textures" / f"{name}.png", optimize=True)
    cube = grids.box((1, 1, 1))
    ball = [grids.ball(0.5, 20)]
    for model in (shape("cube", cube, BLUE), shape("ball", ball, ORANGE), shape("slab", cube, GREY), dummy()):
        glb.write(FOLDER / "Models/Dev" / f"{model.name}.glb", model)
    write_bundle("TempBundle", {"Body_01": chequers(64, 4, ORANGE)})


if __name__ == "__main__":
    main()
