"""The outfit textures, by item id."""
import numpy as np

from body import FOOT_X, SHORTS_HEM, SLEEVE_END, SOCK_TOP, WRIST
from canvas import between, within
from curves import bump, smoothstep
from skeleton import ARM_AXIS, PALM_NORMAL, SHOULDER

NAVY, LIME, WHITE, BLACK = "#16265c", "#b9f53e", "#f6f7fb", "#22242e"
RED, SKY, GOLD, GREEN = "#e0262f", "#58bdf5", "#ffcb21", "#0f8f4d"
ROYAL, ORANGE, PINK, CYAN = "#1f4fe0", "#ff7a17", "#ff2f86", "#2fe3ee"


def _on_arm(canvas, axis):
    return (abs(canvas.x) - SHOULDER.x) * axis.x + (canvas.y - SHOULDER.y) * axis.y


def _wave(value, period):
    """Stripes of equal width, the first centred on zero."""
    return within(abs((value / period + 0.5) % 1 - 0.5) * period - period / 4)


def _chevrons(c):
    height = c.y - 0.55 * abs(c.x)
    return (between(height, 1.225, 1.285) + between(height, 1.19, 1.205)) * (c.z > 0)


def _lightning(c):
    zigzag = c.y - 0.8 * c.x + 0.06 * abs((c.x * 9) % 1 - 0.5)
    return (
        between(zigzag, 1.15, 1.2) * (c.z > 0) + between(zigzag, 1.09, 1.11) * (c.z > 0) + within(c.y - 0.95)
    )


def _swell(c):
    height = c.y + 0.018 * np.sin(np.arctan2(c.x, c.z) * 6)
    return within(height - 1.0) + between(height, 1.03, 1.06) + between(height, 1.09, 1.102)


# Ground colour, pattern colour, pattern, sleeves, trim, number colour, number.
SHIRTS = {
    "104limestrike": (LIME, NAVY, _chevrons, NAVY, WHITE, NAVY, "10"),
    "104redstripes": (RED, WHITE, lambda c: 1 - _wave(c.x, 0.098), RED, BLACK, WHITE, "9"),
    "104skyhoops00": (SKY, WHITE, lambda c: _wave(c.y - 1.03, 0.15), SKY, NAVY, NAVY, "7"),
    "104goldensash": (
        GOLD,
        GREEN,
        lambda c: between(c.y - 1.25 * c.x, 1.17, 1.29) * (c.z > 0),
        GOLD,
        GREEN,
        GREEN,
        "11",
    ),
    "104royalhalf0": (ROYAL, "#7a3cf0", lambda c: within(c.x), NAVY, WHITE, WHITE, "8"),
    "104nightflash": (BLACK, PINK, _lightning, BLACK, PINK, CYAN, "23"),
    "104orangewave": (ORANGE, WHITE, _swell, ORANGE, BLACK, BLACK, "14"),
    "104whitecrest": (WHITE, RED, lambda c: between(c.y, 1.24, 1.3) * (c.z > 0), WHITE, RED, RED, "5"),
}
SHORTS = {
    "105navy000000": (NAVY, LIME),
    "105white00000": (WHITE, NAVY),
    "105black00000": (BLACK, WHITE),
    "105royal00000": (ROYAL, GOLD),
    "105red0000000": (RED, WHITE),
    "105green00000": (GREEN, GOLD),
}
SOCKS = {
    "106lime000000": (LIME, NAVY),
    "106red0000000": (RED, WHITE),
    "106sky0000000": (SKY, WHITE),
    "106gold000000": (GOLD, GREEN),
    "106white00000": (WHITE, NAVY),
    "106black00000": (BLACK, WHITE),
}
SHOES = {
    "107blaze00000": ("#ff5a1f", WHITE, BLACK),
    "107classic000": (BLACK, WHITE, "#c9ccd6"),
    "107volt000000": ("#e4ff2b", BLACK, BLACK),
    "107ice0000000": (WHITE, ROYAL, CYAN),
    "107gold000000": ("#e8b32c", BLACK, WHITE),
}
GLOVES = {
    "108orange0000": (ORANGE, BLACK),
    "108lime000000": (LIME, NAVY),
    "108ice0000000": (CYAN, ROYAL),
    "108crimson000": (RED, BLACK),
}


def shirt(c, ground, second, pattern, sleeves, trim, ink, number):
    along, below = _on_arm(c, ARM_AXIS), _on_arm(c, PALM_NORMAL)
    back, front = c.z < -0.03, c.z > 0.03
    c.fill(ground)
    c.paint(second, pattern(c))
    if ink == second:  # The number needs a plain panel to stand out from its own colour.
        c.paint(ground, within(abs(c.x) - 0.115) * between(c.y, 1.13, 1.42) * back)
    raglan = within(0.075 + (1.52 - c.y) * 0.52 - abs(c.x))
    sleeve = np.maximum(raglan, (along > 0.06) * (below < 0.1))
    c.paint(sleeves, sleeve if sleeves != ground else sleeve * (along > 0))
    c.paint(trim, between(along, SLEEVE_END - 0.028, 1) * (below < 0.1))
    c.paint(trim, within(abs(c.z + 0.012) - 0.007) * sleeve * (below < 0) * (c.y > 1.3))
    c.paint(trim, within(np.sqrt(c.x**2 + (c.z + 0.002) ** 2 + (c.y - 1.535 + 0.25 * c.z) ** 2) - 0.096))
    c.paint(ink, c.lettering(number, c.x, c.y - 1.245, 0.17) * back)
    c.paint(ink, c.lettering("BRELLIX", c.x, c.y - 1.385, 0.034) * back)

    across, up = abs(c.x + 0.078), c.y - 1.385
    shield = np.maximum(np.maximum(across - 0.024, up - 0.024), across * 0.8 - up - 0.034)
    c.paint(NAVY, within(shield) * front)
    c.paint(GOLD, within(shield + 0.004) * front)
    c.paint(NAVY, within(np.hypot(across, up) - 0.01) * front)

    creases = np.sin(c.y * 70 + abs(c.x) * 55 + np.sin(c.x * 31) * 2) * bump(c.y - 1.06, 0.09)
    c.shade(0.07 * (creases + 0.6 * bump(c.y - 1.06, 0.09)) * smoothstep(0.02, 0.14, abs(c.x)))
    c.shade(0.14 * between(c.y, 0.952, 0.956))


def shorts(c, ground, trim):
    c.fill(ground)
    c.paint(trim, within(abs(c.z) - 0.013) * (abs(c.x) > 0.13))
    c.paint(trim, within(c.y - SHORTS_HEM - 0.016))
    c.shade(0.06 * (1 + np.sin(abs(c.x) * 60 - c.y * 45)) * bump(c.y - 0.8, 0.08))


def socks(c, ground, trim):
    c.fill(ground)
    c.paint(trim, within(SOCK_TOP - 0.048 - c.y) + between(c.y, 0.365, 0.382))
    c.shade(0.035 * (1 + np.sin(np.arctan2(c.x - 0.11, c.z) * 26)))


def shoes(c, ground, flash, sole):
    across = abs(c.x - FOOT_X)
    c.fill(ground)
    c.paint(flash, within(c.z + 0.6 * c.y - 0.03))
    laces = within(across - 0.016) * between(c.z, 0.045, 0.135) * (c.y > 0.04)
    c.shade(0.35 * laces)
    c.paint(flash, laces * _wave(c.z, 0.018))
    c.paint(sole, within(c.y - 0.015 - np.maximum(c.z - 0.14, 0) * 0.16))
    studs = np.hypot(across - 0.022, (c.z + 0.05) % 0.06 - 0.03)
    c.paint(flash, within(studs - 0.008) * (c.y < 0.012))


def gloves(c, ground, trim):
    along = _on_arm(c, ARM_AXIS) - WRIST
    c.fill(ground)
    c.paint(trim, between(along - 0.6 * abs(c.z + 0.01), 0.04, 0.062))
    c.paint(WHITE, 0.8 * smoothstep(0.45, 0.7, c.normal @ np.array(PALM_NORMAL)))
    c.paint(trim, within(along + 0.012))
    c.paint(WHITE, between(along, -0.048, -0.036))


# For each part of the figure: texture size, painter, items.
WARDROBE = {
    "shirt": (512, shirt, SHIRTS),
    "shorts": (256, shorts, SHORTS),
    "socks": (128, socks, SOCKS),
    "shoes": (128, shoes, SHOES),
    "gloves": (128, gloves, GLOVES),
}
