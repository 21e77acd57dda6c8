"""The pictures of the grounds: turf, crowds, boards, flags and the soft shapes of effects."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from mesh import mix, rgb

FONT = "LeagueSpartan-Black.otf"
SKINS = (0xF6CDA8, 0xEDB98C, 0xD39A6A, 0xA86E45, 0x774A2C)
HAIRS = (0x241A14, 0x3E2A1A, 0x6B4423, 0xC99A45, 0x15151A, 0xA7A7AD)
EVERYDAY = (0x2C3A55, 0xE9E9EC, 0x59657A, 0x22252E)


def ink(color, light=1.0):
    color = rgb(color) if isinstance(color, int) else color
    return tuple(int(channel) for channel in np.clip(color * light, 0, 1) * 255)


def picture(array):
    return Image.fromarray((np.clip(array, 0, 1) * 255).round().astype(np.uint8))


def tinted(color, alpha):
    return picture(np.dstack([np.broadcast_to(color, (*alpha.shape, 3)), alpha]))


def noise(rng, size, grain):
    """Tiling noise of unit spread, whose blotches are about `grain` pixels wide."""
    frequency = np.hypot(*np.meshgrid(np.fft.fftfreq(size), np.fft.fftfreq(size)))
    field = np.fft.ifft2(np.fft.fft2(rng.normal(size=(size, size))) * np.exp(-((frequency * grain) ** 2))).real
    return (field - field.mean()) / field.std()


def turf(theme, rng):
    blades, patches = noise(rng, 256, 2.5), noise(rng, 256, 40)
    light = 1.06 + 0.04 * blades + 0.018 * noise(rng, 256, 9) + 0.012 * patches
    return picture(rgb(theme.grass) * light[..., None] + patches[..., None] * np.array([0.008, 0, 0]))


def _fan(theme, rng):
    """One spectator on a sheet of 96 x 144, drawn for a seat 64 wide."""
    sheet = Image.new("RGBA", (96, 144))
    pen = ImageDraw.Draw(sheet)
    shirt = int(rng.choice(theme.team, p=(0.56, 0.28, 0.16)) if rng.random() < 0.82 else rng.choice(EVERYDAY))
    skin, hair, light = int(rng.choice(SKINS)), int(rng.choice(HAIRS)), rng.uniform(0.8, 1)
    pose = rng.choice(["seated", "cheering", "waving", "scarf"], p=(0.58, 0.18, 0.15, 0.09))

    for side in {"seated": (), "waving": (rng.choice((-1, 1)),)}.get(pose, (-1, 1)):
        pen.line([(48 + side * 20, 84), (48 + side * 31, 60), (48 + side * 30, 30)], ink(skin, light * 0.92), 10, joint="curve")
        pen.line([(48 + side * 19, 86), (48 + side * 28, 66)], ink(shirt, light), 14)
        pen.ellipse([42 + side * 30, 22, 54 + side * 30, 35], ink(skin, light))
    pen.rounded_rectangle([21, 72, 75, 144], 17, ink(shirt, light * 0.72))
    pen.rounded_rectangle([21, 72, 68, 122], 17, ink(shirt, light))
    pen.ellipse([32, 36, 64, 70], ink(hair))
    pen.ellipse([34, 44, 62, 77], ink(skin, light))
    pen.chord([32, 36, 64, 66], 180, 360, ink(theme.team[0] if rng.random() < 0.18 else hair))
    for x in (42, 54):
        pen.ellipse([x - 2, 56, x + 2, 60], ink(0x2A1E1A))
    if pose != "seated":
        pen.ellipse([44, 65, 52, 72], ink(0x6E2A26))
    if pose == "scarf":
        for i in range(6):
            pen.rectangle([12 + i * 12, 14, 24 + i * 12, 29], ink(theme.team[i % 2]))
    return sheet


def crowd(theme, rng, occupancy):
    """Sixteen rows of 32 seats, which tile both ways."""
    image = Image.new("RGB", (2048, 1024), ink(mix(rgb(theme.team[0]), rgb(0x141B30), 0.82)))
    pen = ImageDraw.Draw(image)
    rows = [[(seat * 64 + row % 2 * 32 + int(rng.integers(-7, 8)), int(rng.integers(-8, 5)),
              _fan(theme, rng) if rng.random() < occupancy else None) for seat in range(32)] for row in range(16)]
    for row in range(-1, 18):
        for wrap in (-2048, 0, 2048):
            for x, _, _ in rows[row % 16]:
                pen.rounded_rectangle([x + wrap - 26, row * 64 + 22, x + wrap + 26, row * 64 + 80], 10, ink(theme.team[0], 0.5))
            for x, lift, fan in rows[row % 16]:
                if fan:
                    image.paste(fan, (x + wrap - 48, row * 64 - 48 + lift), fan)
    return image.resize((1024, 512), Image.LANCZOS)


def boards(panels, fonts=None):
    """Four boards of (text, ground colour, letter colour) side by side, in `fonts` (a font and the ttc index of
    its face, by board) where League Spartan lacks the script."""
    image = Image.new("RGB", (2048, 128))
    pen = ImageDraw.Draw(image)
    for i, (text, ground, letters) in enumerate(panels):
        left = i * 512
        for y in range(128):
            pen.line([(left, y), (left + 511, y)], ink(ground, 1.1 - 0.35 * y / 128))
        for x in (14, 462):
            pen.polygon([(left + x + 20, 28), (left + x + 36, 28), (left + x + 16, 100), (left + x, 100)], ink(letters, 0.8))
        font, index = fonts[i] if fonts else (FONT, 0)
        size = min(84, int(84 * 380 / ImageFont.truetype(font, 84, index=index).getlength(text)))
        pen.text((left + 256, 64 + size * 0.34), text, ink(letters), ImageFont.truetype(font, size, index=index), anchor="ms")
        pen.rectangle([left, 0, left + 511, 127], outline=ink(0x0C1226), width=4)
    return image.resize((1024, 64), Image.LANCZOS)


def flag(theme):
    """A supporters' flag: checks in the home colours round a crest."""
    image = Image.new("RGB", (600, 400))
    pen = ImageDraw.Draw(image)
    for column in range(6):
        for row in range(4):
            pen.rectangle([column * 100, row * 100, column * 100 + 100, row * 100 + 100], ink(theme.team[(column + row) % 2]))
    pen.polygon([(190, 60), (410, 60), (410, 260), (300, 355), (190, 260)], ink(0x16213F))
    pen.text((300, 258), "B", ink(0xFFD23F), ImageFont.truetype(FONT, 220), anchor="ms")
    return image.resize((128, 128), Image.LANCZOS)


def banner(ground, letters, text="COME ON", font=(FONT, 0)):
    """What fans hold up between two poles, with a cheer in the language on show that fits inside its frame."""
    image = Image.new("RGB", (512, 230), ink(ground))
    pen = ImageDraw.Draw(image)
    pen.rectangle([14, 14, 497, 215], outline=ink(letters), width=10)
    size = min(92, int(92 * 440 / ImageFont.truetype(font[0], 92, index=font[1]).getlength(text)))
    pen.text((256, 146 + (size - 92) * 0.34), text, ink(letters), ImageFont.truetype(font[0], size, index=font[1]), anchor="ms")
    return image.resize((128, 64), Image.LANCZOS)


def stand_shadow(scalloped):
    """The edge of a roof with its masts, as it falls across the turf."""
    image = Image.new("L", (128, 512))
    pen = ImageDraw.Draw(image)
    pen.rectangle([0, 0, 78, 512], 255)
    for y in range(16, 512, 32):
        if scalloped:
            pen.ellipse([56, y - 16, 100, y + 16], 255)
        else:
            pen.polygon([(78, y - 4), (116, y), (78, y + 4)], 255)
    return tinted(rgb(0x06201E), np.asarray(image.filter(ImageFilter.GaussianBlur(1.6))) / 255 * 0.32)


def blurred_stadium():
    """Sky, stands and turf out of focus, to show while a stadium is dressed."""
    stops = [(0, 0x2F6FD0), (0.26, 0x9CCDF5), (0.33, 0x2B3F7A), (0.46, 0x1B2850), (0.52, 0x4BA03A), (1, 0x2F7A2C)]
    column = [np.interp(np.linspace(0, 1, 128), [at for at, _ in stops], [rgb(color)[i] for _, color in stops]) for i in range(3)]
    image = picture(np.repeat(np.stack(column, -1)[:, None], 64, axis=1))
    for x in (10, 54):
        ImageDraw.Draw(image).ellipse([x - 5, 19, x + 5, 27], "white")
    return image.filter(ImageFilter.GaussianBlur(3.5))


def _radius(size):
    axis = (np.arange(size) + 0.5) / size * 2 - 1
    return np.hypot(*np.meshgrid(axis, axis))


def _smooth(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


def soft_disc():
    return tinted(np.ones(3), _smooth((1 - _radius(64)) / 0.7))


def puff(rng):
    billows = noise(rng, 128, 26)
    alpha = _smooth((1 - _radius(128)) / 0.85) * np.clip(0.8 + 0.16 * billows, 0, 1)
    return picture(np.dstack([*[0.92 + 0.04 * billows] * 3, alpha]))


def net():
    edge = np.abs((np.arange(32) + 0.5) / 32 - 0.5)
    thread = _smooth((edge - 0.425) / 0.06)
    return tinted(np.ones(3), np.maximum(*np.meshgrid(thread, thread)) * 0.72)
