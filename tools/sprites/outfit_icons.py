"""The icons of the outfit items and bodies, and the pictures of the outfit categories.

An item's icon is drawn as flat shapes from the colours and the pattern that tools/characters/kits.py gives the
item's texture, so that a new kit gets a sharp icon when this runs: its silhouette in the ground colour, the
pattern and the trim cut to it, under the shading and the outline that all icons share. A body's icon is its
face, a mosaic of the part of its texture in assets/outfit_texture that faces the camera."""

import ast
import struct
import zlib
from pathlib import Path

import outline
from svg import INK, SILVER, WHITE, Picture, box, oval, polygon

TEXTURES = Path(__file__).resolve().parents[2] / "assets" / "outfit_texture"
KITS = Path(__file__).resolve().parents[1] / "characters" / "kits.py"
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


def read_kits():
    """The colour tables of kits.py, read without running it: by item id, its colours in their order there, and
    for a shirt the name of its pattern's function where it has one."""
    tree = ast.parse(KITS.read_text())
    names = {}
    tables = {}
    for node in tree.body:
        if not isinstance(node, ast.Assign):
            continue
        target = node.targets[0]
        if isinstance(target, ast.Tuple) and isinstance(node.value, ast.Tuple):
            for name, value in zip(target.elts, node.value.elts):
                if isinstance(value, ast.Constant):
                    names[name.id] = value.value
        elif isinstance(target, ast.Name) and isinstance(node.value, ast.Dict):
            table = {}
            for key, row in zip(node.value.keys, node.value.values):
                values = []
                for cell in row.elts:
                    if isinstance(cell, ast.Constant):
                        values.append(cell.value)
                    elif isinstance(cell, ast.Name):
                        values.append(names.get(cell.id, cell.id))
                    else:
                        values.append(None)
                table[key.value] = values
            tables[target.id] = table
    return tables


# The shirts' patterns, drawn over the silhouette in the pattern colour, by the item whose texture has them.
def _stripes(width, gap, start=36, end=92):
    return "".join(box(x, 0, width, 128) for x in range(start, end, width + gap))


def _hoops():
    return "".join(box(0, y, 128, 9) for y in range(36, 120, 18))


SHIRT_PATTERNS = {
    "104limestrike": "M36 56L64 74L92 56V68L64 86L36 68Z" "M36 76L64 94L92 76V82L64 100L36 82Z",
    "104redstripes": _stripes(8, 8, 38),
    "104skyhoops00": _hoops(),
    "104goldensash": "M38 22L56 22L96 104L96 117L78 117L36 36Z",
    "104royalhalf0": "M64 0H128V128H64Z",
    "104nightflash": "M30 60L66 44L58 66L98 52L92 66L54 82L62 62L24 76Z" + box(0, 106, 128, 14),
    "104orangewave": ("M0 92C16 86 32 98 48 92S80 86 96 92S120 98 128 92V128H0Z"
                      "M0 80C16 74 32 86 48 80S80 74 96 80S120 86 128 80V85C120 91 112 79 96 85S64 91 48 85"
                      "S16 79 0 85Z"),
    "104whitecrest": box(0, 40, 128, 10),
}
LEFT_SLEEVE = [(38, 16), (9, 40), (24, 60), (36, 52)]
RIGHT_SLEEVE = [(90, 16), (119, 40), (104, 60), (92, 52)]
LEFT_CUFF = [(13, 36), (9, 40), (24, 60), (29, 56)]
RIGHT_CUFF = [(115, 36), (119, 40), (104, 60), (99, 56)]
COLLAR = "M46 14L52 11L64 20L76 11L82 14L64 30Z"


def cut(picture, shape, path, colour, **extra):
    inside_it = outline.intersected(path, shape)
    if inside_it:
        picture.fill(inside_it, colour, **extra)


def shirt(picture, shape, item, colours):
    _, second, _, sleeves, trim, ink, number = colours
    if item in SHIRT_PATTERNS:
        cut(picture, shape, SHIRT_PATTERNS[item], second)
    for sleeve in (LEFT_SLEEVE, RIGHT_SLEEVE):
        picture.fill(polygon(sleeve), sleeves)
    for cuff in (LEFT_CUFF, RIGHT_CUFF):
        picture.fill(polygon(cuff), trim)
    picture.fill(COLLAR, trim)
    picture.fill("M52 14L64 24L76 14L64 28Z", INK, opacity=0.55)
    # The crest on the chest and a small number below it, as the front of the kit shows them.
    picture.fill("M76 36H88V44C88 49 84 51 82 52C80 51 76 49 76 44Z", "#16265c")
    picture.fill("M78 38H86V44C86 47 84 49 82 49.5C80 49 78 47 78 44Z", "#ffcb21")
    picture.fill(oval(82, 43, 2), "#16265c")
    picture.fill(box(40, 96, 48, 3), ink, opacity=0.35)


def shorts(picture, shape, _item, colours):
    ground, trim = colours
    cut(picture, shape, box(0, 22, 128, 8), trim)
    cut(picture, shape, "M18 96L30 30H36L26 98Z" "M110 96L98 30H92L102 98Z", trim)
    picture.fill("M64 30V62", ground)
    picture.line("M64 30L64 60", INK, 2.5, opacity=0.45)


def socks(picture, shape, _item, colours):
    _, trim = colours
    cut(picture, shape, box(0, 8, 128, 14), trim)
    cut(picture, shape, box(0, 28, 128, 5), trim)
    cut(picture, shape, "M90 90C100 92 106 100 106 116H84Z" "M38 98C40 106 42 112 44 116H58Z", INK, opacity=0.18)


def shoes(picture, shape, _item, colours):
    _, flash, sole = colours
    cut(picture, shape, "M26 90C48 74 76 66 112 74L116 82C82 76 54 82 30 98Z", flash)
    cut(picture, shape, box(0, 92, 128, 10), sole)
    for x in (30, 38, 46, 54):
        picture.line(f"M{x} 46L{x + 6} 56", flash, 2.5)
    for x in (24, 44, 74, 98):
        picture.fill(box(x, 100, 8, 6, 2), sole)
        picture.line(box(x, 100, 8, 6, 2), INK, 2)


def gloves(picture, shape, _item, colours):
    _, trim = colours
    cut(picture, shape, box(0, 96, 128, 24), trim)
    cut(picture, shape, box(0, 100, 128, 4), WHITE)
    cut(picture, shape, "M40 60L84 56L86 82L40 86Z", WHITE, opacity=0.85)
    cut(picture, shape, box(0, 10, 128, 12), trim)
    for x in (51, 62, 76):
        picture.line(f"M{x} 30V50", INK, 2, opacity=0.3)


# By the folder of the item's textures: its table in kits.py, its silhouette and what is drawn over it.
ICONS = {"104": ("SHIRTS", SHIRT, shirt), "105": ("SHORTS", SHORTS, shorts), "106": ("SOCKS", SOCK, socks),
         "107": ("SHOES", BOOT, shoes), "108": ("GLOVES", GLOVE, gloves)}


def item_icon(code, item, kits):
    """The silhouette in the item's first colour, its details, then the shading and outline of every icon."""
    table, points, details = ICONS[code]
    colours = kits[table][item]
    picture = Picture()
    shape = polygon(points)
    picture.rounded(shape, INK, 9)
    picture.fill(shape, colours[0])
    details(picture, shape, item, colours)
    shaded(picture, shape)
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
    kits = read_kits()
    for folder in sorted(TEXTURES.iterdir()):
        for image in sorted(folder.glob("*.png")):
            if folder.name == "102":
                yield f"{OUTFITS}/102/{image.stem}", model_icon(read_png(image))
            elif folder.name in ICONS:
                yield f"{OUTFITS}/{folder.name}/{image.stem}", item_icon(folder.name, image.stem, kits)
    head = oval(64, 46, 26, 30) + "M20 124C22 96 40 84 64 84S106 96 108 124Z"
    for name, shape in (("avatars", head), ("tshirts", polygon(SHIRT)), ("shorts", polygon(SHORTS)),
                        ("socks", polygon(SOCK)), ("shoes", polygon(BOOT)), ("gloves", polygon(GLOVE))):
        yield f"{CATEGORIES}/{name}", category_icon(shape)
