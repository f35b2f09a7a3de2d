"""The interface's colours. docs/interface-kit.md lists the same values for layouts."""

INK = "#0c0d11"
CHARCOAL = "#181a21"
SLATE = "#2a2e39"
STEEL = "#4b5263"
GREY = "#9aa1b0"
SILVER = "#c9d0dc"
PAPER = "#f4efe4"
WHITE = "#ffffff"
RED = "#d8282f"
ORANGE = "#f47a1f"
GOLD = "#f5b82e"
BRONZE = "#c47a3d"
GREEN = "#35a34a"
MINT = "#b4e8a4"
BLUE = "#2f8fe0"
PURPLE = "#7d4bc4"
LEATHER = "#7a4626"
SKIN = "#cf9061"
HAIR = "#4a342b"


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    channels = ((int(first[at:at + 2], 16), int(second[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.3):
    return mix(colour, "#fff6dc", share)


def darker(colour, share=0.3):
    """Shadows lean to purple, which keeps gold and skin from turning muddy."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16)
    return mix(colour, "#2a0618" if warm else "#060a1c", share)
