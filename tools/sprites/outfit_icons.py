"""The icons of the outfit items and bodies, made from their textures in assets/outfit_texture, so that a new
kit gets its icon when this runs; and the pictures of the outfit categories.

An item's icon is its silhouette, filled with a mosaic of the part of its texture that faces the camera,
under the shading and the outline that all icons share."""

import struct
import zlib
from pathlib import Path

from svg import INK, SILVER, WHITE, Picture, oval, polygon

TEXTURES = Path(__file__).resolve().parents[2] / "assets" / "outfit_texture"
OUTFITS = "non_retina/zure_vodor/customise/styles/outfits"
CATEGORIES = "non_retina/zure_vodor/customise/styles/clothing_type"
CELLS = 32

SHIRT = [(38, 16), (52, 11), (64, 20), (76, 11), (90, 16), (119, 40), (104, 60), (92, 52), (92, 117),
         (36, 117), (36, 52), (24, 60), (9, 40)]
SHORTS = [(26, 22), (102, 22), (110, 100), (72, 106), (64, 62), (56, 106), (18, 100)]
SOCK = [(46, 8), (80, 8), (80, 80), (102, 92), (106, 114), (44, 116), (38, 98), (46, 84)]
BOOT = [(12, 72), (20, 44), (54, 42), (70, 60), (106, 68), (118, 86), (114, 100), (12, 100)]
GLOVE = [(30, 120), (30, 66), (18, 52), (25, 44), (40, 56), (40, 22), (51, 19), (55, 48), (57, 12), (68, 12),
         (69, 46), (73, 16), (84, 18), (83, 50), (89, 30), (100, 32), (97, 74), (92, 120)]

# By category: the silhouette, and the part of the texture that faces out (left, top, right, bottom).
ITEMS = {
    "104": (SHIRT, (0.25, 0.25, 0.75, 1.0)),
    "105": (SHORTS, (0.0, 0.35, 0.5, 1.0)),
    "106": (SOCK, (0.0, 0.0, 1.0, 1.0)),
    "107": (BOOT, (0.0, 0.0, 1.0, 1.0)),
    "108": (GLOVE, (0.0, 0.0, 1.0, 1.0)),
}
HEAD = (64, 60, 42, 50)
FACE = (0.14, 0.1, 0.86, 0.78)


def read_png(path):
    """Width, height and rows of (r, g, b) for the 8-bit RGB images that the texture script writes."""
    data = path.read_bytes()
    width, height, depth, kind, _, _, interlaced = struct.unpack(">IIBBBBB", data[16:29])
    if depth != 8 or kind not in (2, 6) or interlaced:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
    channels = 3 if kind == 2 else 4
    packed, at = b"", 8
    while at < len(data):
        length, chunk = struct.unpack(">I4s", data[at:at + 8])
        if chunk == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(packed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind_of_filter == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind_of_filter == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def inside(points, x, y):
    crossings = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings = not crossings
    return crossings


def mosaic(picture, texture, region, contains, bounds):
    """Cells of the texture's average colour, wherever the shape holds them; runs of one colour are merged."""
    width, height, rows = texture
    left, top, right, bottom = bounds
    size = (right - left) / CELLS
    u0, v0, u1, v1 = region
    for row in range(CELLS):
        y = top + (row + 0.5) * size * (bottom - top) / (right - left)
        run = None
        for column in range(CELLS + 1):
            x = left + (column + 0.5) * size
            colour = None
            if column < CELLS and top <= y <= bottom and contains(x, y):
                tx = int((u0 + (u1 - u0) * (column + 0.5) / CELLS) * (width - 1))
                ty = int((v0 + (v1 - v0) * (y - top) / (bottom - top)) * (height - 1))
                r, g, b = rows[ty][tx]
                colour = f"#{r:02X}{g:02X}{b:02X}"
            if run and run[1] != colour:
                start = left + run[0] * size
                cell = size * (bottom - top) / (right - left)
                picture.fill(f"M{start:.1f} {y - cell / 2:.1f}h{(column - run[0]) * size + 0.4:.1f}"
                             f"v{cell + 0.4:.1f}h{-(column - run[0]) * size - 0.4:.1f}Z", run[1])
                run = None
            if colour and not run:
                run = (column, colour)


def shaded(picture, path):
    """The light from the top left and the outline."""
    picture.fill(path, picture.linear((0, WHITE, 0.28), (0.45, WHITE, 0), (1, INK, 0.35), to=(1, 1)))
    picture.line(path, INK, 5)


def item_icon(code, texture):

    shape, region = ITEMS[code]
    picture = Picture()
    path = polygon(shape)
    picture.rounded(path, INK, 9)
    xs, ys = [x for x, _ in shape], [y for _, y in shape]
    mosaic(picture, texture, region, lambda x, y: inside(shape, x, y), (min(xs), min(ys), max(xs), max(ys)))
    shaded(picture, path)
    return picture


def model_icon(texture):

    cx, cy, rx, ry = HEAD
    picture = Picture()
    # Shoulders in the kit's first colour below the face.
    picture.solid("M14 128C16 104 36 96 64 96S112 104 114 128Z", SILVER)
    path = oval(cx, cy, rx, ry)
    picture.rounded(path, INK, 9)
    mosaic(picture, texture, FACE, lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
           (cx - rx, cy - ry, cx + rx, cy + ry))
    shaded(picture, path)
    return picture


def category_icon(shape):

    picture = Picture()
    picture.solid(shape, (WHITE, SILVER[1], SILVER[2]))
    return picture


def pictures():
    for folder in sorted(TEXTURES.iterdir()):
        for image in sorted(folder.glob("*.png")):
            texture = read_png(image)
            if folder.name == "102":
                yield f"{OUTFITS}/102/{image.stem}", model_icon(texture)
            elif folder.name in ITEMS:
                yield f"{OUTFITS}/{folder.name}/{image.stem}", item_icon(folder.name, texture)
    head = oval(64, 46, 26, 30) + "M20 124C22 96 40 84 64 84S106 96 108 124Z"
    for name, shape in (("avatars", head), ("tshirts", polygon(SHIRT)), ("shorts", polygon(SHORTS)),
                        ("socks", polygon(SOCK)), ("shoes", polygon(BOOT)), ("gloves", polygon(GLOVE))):
        yield f"{CATEGORIES}/{name}", category_icon(shape)
