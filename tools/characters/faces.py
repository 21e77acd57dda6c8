"""The skin textures with their faces, the skin's relief, and the hair textures."""
from dataclasses import dataclass

import numpy as np

from canvas import between, rgb, within
from curves import bump, smoothstep
from hair import STYLES, hairline
from head import EYE_X, EYE_Y, MOUTH_Y, NOSE_Y


@dataclass(frozen=True)
class Face:
    hair_id: str
    skin: str  # The game multiplies this by the model's tint.
    iris: str
    brows: str
    lips: str
    beard: float = 0.0
    feminine: bool = False


FACES = {
    "10252u81v5c00": Face("101eb3hb4el99", "#efbb8e", "#5d3a1a", "#3c2413", "#c9806a", beard=0.2),
    "102rh0goylxor": Face("1010r9py7v7x0", "#fad0cf", "#2f7fc4", "#96692a", "#dd8f92"),
    "10280yu75l0hl": Face("101i983geu9qu", "#cf9c74", "#3a2210", "#1c1412", "#a9695a", beard=0.85),
    "102iqs3ijpwsd": Face("101rz2crsy52m", "#f7cfa8", "#2f8f5b", "#68290f", "#dc6668", feminine=True),
}
_FINE = 0.0005


def _eyes(c, face, front):
    across, up = abs(c.x) - EYE_X, c.y - EYE_Y
    half_width, height = (0.0225, 0.0135) if face.feminine else (0.021, 0.0112)
    up = up - across * (0.13 if face.feminine else 0.05)
    arch = 1 - (across / half_width) ** 2
    lid, lower_lid = height * arch * (1 - 8 * across), -0.72 * height * arch
    opening = within(np.maximum(up - lid, lower_lid - up), _FINE) * front
    c.shade(0.3 * bump(across, 0.026) * bump(up - 0.009, 0.012) * front, "#8a4a3a")
    c.paint("#fbfbff", opening)
    from_pupil = np.hypot(across + 0.0012, up - 0.002)
    c.paint("#1a1210", within(from_pupil - 0.0106, _FINE) * opening)
    c.paint(face.iris, within(from_pupil - 0.0094, _FINE) * opening)
    c.paint("#0c0808", within(from_pupil - 0.005, _FINE) * opening)
    c.shade(0.35 * smoothstep(-0.006, 0, up - lid) * opening)
    glint = np.hypot(c.x - np.sign(c.x) * EYE_X - 0.0032, up - 0.005)
    c.paint("#ffffff", within(glint - 0.0024, _FINE) * opening)
    lash = 0.003 + 0.07 * np.maximum(across, 0) if face.feminine else 0.0022
    c.paint(
        "#24140e",
        between(up - lid, -0.0003, lash, _FINE) * between(across, -half_width, half_width + 0.001) * front,
    )

    along = (abs(c.x) - 0.018) / 0.054
    line = 1.726 + 0.0065 * np.sin(np.clip(along, 0, 1) * 2.3) + 0.003 * face.feminine
    thickness = (0.003 if face.feminine else 0.0054) * np.sqrt(np.clip(1.02 - along**3, 0, 1))
    c.paint(face.brows, within(abs(c.y - line) - thickness, 0.0007) * between(along, 0, 1, 0.03) * front)


def _mouth(c, face, front):
    half_width = 0.026 if face.feminine else 0.031
    up = c.y - MOUTH_Y - 0.002 * face.feminine - 8 * c.x**2 + 0.03 * c.x
    arch = np.clip(1 - (c.x / half_width) ** 2, -1, 1)
    upper, lower = (0.0055, 0.0085) if face.feminine else (0.003, 0.0065)
    c.paint(face.lips, between(up, -lower * arch, upper * arch, 0.001) * front * (arch > 0))
    c.paint(
        "#5c261f", within(abs(up) - 0.0006 - 0.0007 * arch, _FINE) * within(abs(c.x) - half_width) * front
    )
    c.shade(0.16 * bump(c.x, 0.018) * bump(up + 0.014, 0.004) * front, "#8a4a3a")


def skin(c, face):
    on_head = smoothstep(1.553, 1.565, c.y)
    front = (c.z > 0.05) * on_head
    turn = np.arctan2(c.x, c.z)
    ears = np.zeros_like(c.x)
    ears[int(len(ears) * 0.762) :] = 1  # With everything else below the head's part of the texture.
    c.fill(face.skin)
    blush = bump(abs(c.x) - 0.058, 0.024) * bump(c.y - 1.66, 0.018) + 0.7 * bump(c.x, 0.016) * bump(
        c.y - 1.658, 0.014
    )
    c.shade((0.42 if face.feminine else 0.28) * blush * front + 0.25 * bump(c.y - 0.51, 0.04), "#ff9088")
    c.shade(
        0.6 * bump(abs(c.x) - 0.009, 0.004) * bump(c.y - NOSE_Y + 0.007, 0.003) * (c.z > 0.108), "#50201a"
    )

    jawline = np.interp(abs(turn), (0, 0.3, 0.45, 0.9, 1.25, 1.4), (1.639, 1.637, 1.622, 1.635, 1.675, 1.69))
    beard = within(c.y - jawline, 0.008 - 0.007 * face.beard) * within(abs(turn) - 1.42, 0.06) * on_head
    around_mouth = within(np.hypot(c.x / 0.034, (c.y - MOUTH_Y + 0.002) / 0.0125) - 1, 0.12) * front
    c.paint(
        face.brows,
        face.beard * beard * (1 - around_mouth) * (np.hypot(c.x, c.z + 0.005) > 0.066) * (1 - ears),
    )

    scalp = within(hairline(turn) - c.y, 0.004) * on_head * (1 - ears)
    c.paint(STYLES[face.hair_id][1], scalp * (0.55 + 0.4 * smoothstep(1.68, 1.75, c.y)))
    # The nose and the neck start inside the head, where measured shadow would smudge them.
    c.openness = np.where(
        (c.y > 1.46) & (c.y < 1.75),
        1 - 0.55 * bump(c.y - 1.565, 0.03) * smoothstep(0.1, 0.03, c.z),
        c.openness,
    )
    _eyes(c, face, front)
    _mouth(c, face, front)


def relief(c):
    """A tangent-space normal map: kneecaps, the sinews of the neck and the lines of the face."""
    front = c.z > 0.02
    height = 0.004 * bump(abs(c.x) - 0.105, 0.028) * bump(c.y - 0.515, 0.028) * front
    height += (
        0.002 * bump(abs(c.x) - (c.y - 1.47) * 0.45, 0.012) * bump(c.y - 1.53, 0.04) * front * (c.z < 0.07)
    )
    height -= 0.0005 * bump(abs(c.x) - 0.022 - (1.652 - c.y) * 0.55, 0.004) * bump(c.y - 1.636, 0.014) * front
    points = np.dstack([c.x, c.y, c.z])
    slopes = [
        np.gradient(height, axis=axis)
        / np.maximum(np.linalg.norm(np.gradient(points, axis=axis), axis=2), 1e-4)
        for axis in (1, 0)
    ]
    normals = np.dstack([-slopes[0], -slopes[1], np.ones_like(height)])
    return normals / np.linalg.norm(normals, axis=2, keepdims=True) / 2 + 0.5


def hair(colour, size=64):
    """Streaks that brighten from root to tip, above a strip in the colour of a hair tie."""
    streaks = np.random.default_rng(3).uniform(0.86, 1.1, size)
    along = np.linspace(0, 1, size)[:, None]
    pixels = rgb(colour) * (streaks * (0.66 + 0.62 * along))[..., None]
    pixels[int(size * 0.93) :] = rgb("#c3fd50")
    return pixels
