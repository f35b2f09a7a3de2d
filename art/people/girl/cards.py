"""The round cards: the board she carries, and a picture for each of the twelve rounds."""
import subprocess

import numpy as np

from common.glb import Material, Mesh
from people.girl.body import CHARCOAL, GOLD, RED, WHITE
from people.girl.figure import CARD_SIZE

ROUNDS = 12

_PICTURE = """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" font-family="Bebas Neue"
     font-weight="bold" text-anchor="middle">
  <rect width="400" height="300" fill="{charcoal}"/>
  <rect x="10" y="10" width="380" height="280" fill="{white}"/>
  <path d="M10 190 L10 240 L100 290 L190 290Z M390 190 L390 240 L300 290 L210 290Z" fill="{gold}" opacity=".3"/>
  <path d="M10 10 H390 V78 L10 90Z" fill="{red}"/>
  <path d="M10 90 L390 78 V85 L10 97Z" fill="{gold}"/>
  <text x="205" y="72" font-size="72" letter-spacing="12" fill="{white}">ROUND</text>
  <text x="200" y="274" font-size="236" fill="{charcoal}">{number}</text>
</svg>"""


def picture(number):
    """The PNG file of a round's card."""
    svg = _PICTURE.format(number=number, charcoal=CHARCOAL, white=WHITE, red=RED, gold=GOLD)
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def mesh():
    """A board with the picture on both faces; its edges take the colour of the picture's frame."""
    x, y, z = np.eye(3)
    corners = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)])
    faces = [(x, y, 1), (-x, y, 1), (z, y, 0), (-z, y, 0), (x, z, 0), (-x, z, 0)]  # Right, up, whether it is printed.
    normals = np.repeat([np.cross(right, up) for right, up, _ in faces], 4, axis=0)
    across = np.concatenate([corners @ (right, up) for right, up, _ in faces])
    return Mesh((across + normals) * CARD_SIZE / 2,
                np.concatenate([np.array([(0, 1, 2), (0, 2, 3)]) + 4 * face for face in range(len(faces))]), normals,
                np.concatenate([(corners * (.5, -.5) + .5) * printed + .01 * (1 - printed) for *_, printed in faces]),
                material=Material("round_card"))
