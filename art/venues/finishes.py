"""Bricks, boards, tiles, posters and the house emblem, as pictures."""
import numpy as np

from common.picture import SLANTED, Picture, rgb

RED, BLUE, GOLD, CREAM, CHARCOAL = "#d8282f", "#2460d0", "#e8b440", "#efe6d2", "#17181c"

_BILLS = (("FIGHT NIGHT", "#e2d2a8", "#b02420"), ("TITLE BOUT", "#b82a24", "#f0e2c0"),
          ("12 ROUNDS", "#e0b040", "#201c1c"), ("REMATCH", "#24406c", "#f0e2c0"))


def courses(picture, width, height, joint, variation, mortar=0.4, stagger=0.5):
    """Shades a picture into bricks, boards or tiles. `mortar` is the brightness of the joints."""
    row, up = np.divmod(picture.y / height, 1)
    column, along = np.divmod(picture.x / width + row * stagger, 1)
    tones = picture.random.normal(1, variation, (64, 64))[row.astype(int) % 64, column.astype(int) % 64]
    edge = np.minimum(np.minimum(up, 1 - up) * height, np.minimum(along, 1 - along) * width)
    face = np.clip((edge - joint / 2) * picture.density + 0.5, 0, 1)
    return picture.shade(mortar + (tones * (0.85 + 0.3 * up) - mortar) * face)


def bricks(picture):
    return courses(picture, 0.36, 0.125, 0.016, 0.2).weather(0.3, 1.6).weather(0.18, 1.5, 0.12).weather(0.15, 0.08)


def boards(picture):
    return courses(picture, 1.9, 0.14, 0.008, 0.17, stagger=0.37).weather(0.16, 0.04, 18).weather(0.2, 1.5)


def glove(picture, x, y, size, color, cuff, facing=1, **ink):
    picture.disc(x, y + 0.14 * size, 0.32 * size, color, squash=1.15, **ink)
    picture.disc(x + facing * 0.3 * size, y, 0.14 * size, color, squash=1.5, **ink)
    picture.rect(x, y - 0.3 * size, 0.44 * size, 0.42 * size, color, **ink)
    return picture.rect(x, y - 0.27 * size, 0.46 * size, 0.06 * size, cuff)


def emblem(picture, x, y, radius, ground, band, letters, motto="BOXING", **ink):
    """The house badge: a roundel crossed by the name."""
    picture.disc(x, y, radius, ground, **ink).disc(x, y, radius * 0.92, letters, outline=radius * 0.025, **ink)
    picture.rect(x, y, radius * 2.5, radius * 0.62, band, slant=radius * 0.16, **ink)
    picture.text("KORVAN", x, y, radius * 0.42, letters, SLANTED, fit=radius * 2.2, **ink)
    picture.text(motto, x, y - radius * 0.52, radius * 0.22, letters, fit=radius * 1.2, **ink)
    for offset, size in ((-0.38, 0.11), (0, 0.18), (0.38, 0.11)):
        picture.star(x + offset * radius, y + radius * (0.4 + size), size * radius, letters, **ink)
    return picture


def poster(picture, x, y, height, number):
    """A fight bill pasted about (x, y)."""
    title, paper, ink = _BILLS[number % len(_BILLS)]
    width = height * 0.7
    picture.rect(x, y - 0.015, width + 0.03, height + 0.02, "#000000", alpha=0.5).rect(x, y, width, height, paper)
    picture.rect(x, y, width * 0.92, height * 0.94, ink, outline=height * 0.012)
    picture.text(title, x, y + height * 0.34, height * 0.17, ink, fit=width * 0.82)
    for side in (-1, 1):
        glove(picture, x + side * width * 0.23, y + height * 0.02, height * 0.32, ink, paper, -side)
    picture.rect(x, y - height * 0.27, width * 0.82, height * 0.14, ink)
    picture.text("KORVAN", x, y - height * 0.27, height * 0.09, paper, SLANTED, fit=width * 0.72)
    return picture.text("LIVE AT THE BELL", x, y - height * 0.4, height * 0.055, ink)


def neon(picture, words, x, y, size, color, font=SLANTED):
    return picture.text(words, x, y, size, color, font, glow=2.5, halo=size * 0.3)


def window(picture, x, y, width, height, sky, frame, glow=1):
    """A factory window about (x, y); `sky` is the colour of the panes at the bottom and at the top."""
    picture.rect(x, y, width + 0.2, height + 0.2, frame).rect(x, y - height / 2 - 0.14, width + 0.4, 0.12, "#8a847a")
    columns, rows = round(width / 0.45), round(height / 0.5)
    for column, row in np.ndindex(columns, rows):
        color = rgb(sky[0]) + (rgb(sky[1]) - rgb(sky[0])) * row / max(rows - 1, 1)
        picture.rect(x + width * ((column + 0.5) / columns - 0.5), y + height * ((row + 0.5) / rows - 0.5),
                     width / columns - 0.05, height / rows - 0.05, color, halo=0.07,
                     glow=glow * picture.random.uniform(0.55, 1))


def banner(words, width, height, density, ground, ink, glow=0):
    """Slogans side by side with stars between them."""
    picture = Picture(width, height, density, ground, glow)
    cell = width / len(words)
    for index, word in enumerate(words):
        x = (index + 0.5) * cell - width / 2
        picture.text(word, x, height / 2, height * 0.5, ink, SLANTED, fit=cell - height, glow=glow)
        for side in (-1, 1):
            picture.star(x + side * cell / 2, height / 2, height * 0.2, ink, glow=glow)
    for y in (0.06, 0.94):
        picture.rect(0, y * height, width, height * 0.04, ink, glow=glow)
    return picture
