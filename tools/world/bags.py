"""The reward bags, their cards and the backdrops of the scene in which they open.

A bag is a padded kit bag with a lid that hinges at the back. Its vertices carry the light, in the pitch's sun,
and its texture the colours, so that one model takes the look of any bag: the three types and the two season
bags. Cards are thin slabs whose front shows the texture of their kind.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from mesh import WHITE, Mesh, mix, rgb, unit, vec

# Widths, heights and depths of the three types, in metres: each worth more is bigger.
SHAPES = {"Basic": (0.78, 0.5, 0.5), "Advance": (0.86, 0.56, 0.54), "Pro": (0.94, 0.62, 0.58)}
# Where the lid meets the body, as a share of the height.
LID_LINE = 0.72
SIDES = 28

# Texture regions, in v: the body's wrap above, the lid's top below.
BODY_V, LID_V = (0.0, 0.62), (0.66, 1.0)
PLAIN_UV = (0.02, 0.64)  # A strip of trim colour between the two.
LINING_UV = (0.12, 0.7)  # The lid's top beside its trim cross: the bag's main colour.


def _outline(width, depth, t):
    """A rounded rectangle of SIDES points about the upright, starting at the front middle."""
    points = []
    for i in range(SIDES):
        angle = -math.pi / 2 + 2 * math.pi * i / SIDES
        c, s = math.cos(angle), math.sin(angle)
        # A superellipse: flat faces, round corners.
        x = math.copysign(abs(c) ** 0.5, c) * width / 2
        z = math.copysign(abs(s) ** 0.5, s) * depth / 2
        points.append(vec(x, 0, z) * t)
    return points


def _wrap_us(ring):
    """Each point's u along the outline by distance, so that the texture keeps its scale all round: the flat
    front and back, which span few points, get as much of it as their width."""
    lengths = [np.linalg.norm(ring[(i + 1) % len(ring)] - ring[i]) for i in range(len(ring))]
    return list(np.concatenate([[0], np.cumsum(lengths)]) / sum(lengths))


def _skin(mesh, rings, vs, us):
    """Quads between rings of points, each point with its u, each ring with its v."""
    for low, high, v0, v1 in zip(rings, rings[1:], vs, vs[1:]):
        middle = (np.mean(low, 0) + np.mean(high, 0)) / 2
        for i in range(len(low)):
            j = (i + 1) % len(low)
            u0, u1 = us[i], us[i + 1]
            quad = [low[i], low[j], high[j], high[i]]
            mesh.face(quad, WHITE, np.mean(quad, 0) - middle, uvs=[(u0, v0), (u1, v0), (u1, v1), (u0, v1)])


def _body(width, height, depth):
    mesh = Mesh()
    # Padded: the sides bulge a little at mid height.
    heights = [0, 0.04, 0.25, 0.5, 0.75, 1.0]
    rings = [[p + vec(0, h * height * LID_LINE, 0) for p in _outline(width, depth, 0.93 + 0.07 * math.sin(math.pi * h))]
             for h in heights]
    _skin(mesh, rings, [mix(BODY_V[1], BODY_V[0], h) for h in heights], _wrap_us(rings[0]))
    bottom = rings[0]
    mesh.face(bottom, WHITE, vec(0, -1, 0), uvs=[PLAIN_UV] * len(bottom))
    # The rim inside, seen when the lid is up: dark, as the bag is deep.
    rim = rings[-1]
    mesh.face([p * vec(0.96, 1, 0.96) + vec(0, -0.02, 0) for p in rim], vec(0.18, 0.16, 0.22), vec(0, 1, 0),
              uvs=[PLAIN_UV] * len(rim), lit=False)
    # Carrying straps over the ends.
    for side in (-1, 1):
        x = side * width * 0.47
        strap = [vec(x, 0.03, -0.09), vec(x, 0.03, 0.09), vec(x, height * LID_LINE * 0.92, 0.09),
                 vec(x, height * LID_LINE * 0.92, -0.09)]
        mesh.face([p + vec(side * 0.012, 0, 0) for p in strap], WHITE, vec(side, 0, 0), uvs=[PLAIN_UV] * 4)
    return mesh


def _lid(width, height, depth):
    """Its origin is the hinge at the back of the rim, so that turning it about x opens the bag."""
    mesh = Mesh()
    hinge = vec(0, 0, depth / 2)
    rise = height * (1 - LID_LINE)
    profile = [(1.0, 0), (1.0, 0.35), (0.94, 0.7), (0.78, 0.92), (0.5, 1.0)]
    rings = [[p + vec(0, h * rise, 0) - hinge for p in _outline(width * 1.02, depth * 1.02, t)] for t, h in profile]
    _skin(mesh, rings[:3], [BODY_V[0] + 0.0, BODY_V[0] + 0.025, BODY_V[0] + 0.05], _wrap_us(rings[0]))
    # The dome, mapped from above into the lid's region of the texture.
    def uv_of(point):
        p = point + hinge
        return (0.5 + p[0] / (width * 1.1), mix(LID_V[0], LID_V[1], 0.5 + p[2] / (depth * 1.1)))
    for low, high in zip(rings[2:], rings[3:]):
        middle = (np.mean(low, 0) + np.mean(high, 0)) / 2
        for i in range(SIDES):
            j = (i + 1) % SIDES
            quad = [low[i], low[j], high[j], high[i]]
            mesh.face(quad, WHITE, np.mean(quad, 0) - middle, uvs=[uv_of(p) for p in quad])
    mesh.face(rings[-1], WHITE, vec(0, 1, 0), uvs=[uv_of(p) for p in rings[-1]])
    # The lining underneath, seen while the lid stands open: the bag's own colour in the lid's shade, darkest at
    # the hinge and catching a little light towards the front edge.
    lining = [mix(0.34, 0.62, 0.5 - (p[2] + hinge[2]) / (depth * 1.02)) for p in rings[0]]
    mesh.face(rings[0], [vec(t, t, t) for t in lining], vec(0, -1, 0), uvs=[LINING_UV] * SIDES, lit=False)
    # The handle on top.
    top = rise * 1.0
    for x in (-0.14, 0.14):
        mesh.rod(vec(x, top - 0.01, 0) - hinge, vec(x * 0.8, top + 0.07, 0) - hinge, 0.018, WHITE, 6)
    mesh.rod(vec(-0.12, top + 0.07, 0) - hinge, vec(0.12, top + 0.07, 0) - hinge, 0.022, WHITE, 6)
    # Each rod got no texture coordinates; it takes the trim colour.
    mesh.uvs += [PLAIN_UV] * (len(mesh.positions) - len(mesh.uvs))
    return mesh


def card():
    """0.9 by 1.26, upright and facing -z, 0.03 thick, with rounded corners. Its front takes the whole texture."""
    mesh = Mesh()
    w, h, r, d = 0.45, 0.63, 0.07, 0.015
    corners = [(w - r, h - r, 0), (-(w - r), h - r, 0.25), (-(w - r), -(h - r), 0.5), (w - r, -(h - r), 0.75)]
    outline = []
    for cx, cy, start in corners:
        for k in range(5):
            angle = 2 * math.pi * (start + 0.25 * k / 4)
            outline.append(vec(cx + r * math.cos(angle), cy + r * math.sin(angle), 0))
    front = [p + vec(0, 0, -d) for p in outline]
    back = [p + vec(0, 0, d) for p in outline]
    mesh.face(front, WHITE, vec(0, 0, -1), uvs=[(0.5 + p[0] / (2 * w), 0.5 - p[1] / (2 * h)) for p in front], lit=False)
    mesh.face(back, vec(0.86, 0.88, 0.95), vec(0, 0, 1), uvs=[(0.03, 0.03)] * len(back))
    for i in range(len(outline)):
        j = (i + 1) % len(outline)
        quad = [front[i], front[j], back[j], back[i]]
        mesh.face(quad, vec(0.93, 0.93, 0.97), np.mean(quad, 0) * vec(1, 1, 0), uvs=[(0.03, 0.03)] * 4)
    return mesh


def spikes():
    """A flat star of twelve points about the origin, facing -z, 1 across: the dust that the bag's fall throws up."""
    mesh = Mesh()
    for i in range(12):
        angle = 2 * math.pi * i / 12
        direction, side = vec(math.cos(angle), math.sin(angle), 0), vec(-math.sin(angle), math.cos(angle), 0)
        length = 0.5 if i % 2 else 0.36
        points = [direction * 0.16 - side * 0.04, direction * length, direction * 0.16 + side * 0.04]
        mesh.face(points, [vec(1, 1, 1, 0.9), vec(1, 1, 1, 0), vec(1, 1, 1, 0.9)], vec(0, 0, -1),
                  uvs=[(0.5, 0.5)] * 3, lit=False)
    return mesh


def ray():
    """One beam of light from the origin along +y, 1 long, facing -z; it fades out along its length."""
    mesh = Mesh()
    points = [vec(-0.015, 0, 0), vec(0.015, 0, 0), vec(0.11, 1, 0), vec(-0.11, 1, 0)]
    mesh.face(points, [vec(1, 1, 1, 0.7), vec(1, 1, 1, 0.7), vec(1, 1, 1, 0), vec(1, 1, 1, 0)], vec(0, 0, -1),
              uvs=[(0.5, 0.5)] * 4, lit=False)
    return mesh


def models():
    meshes = {}
    for name, shape in SHAPES.items():
        meshes[f"{name}Body"] = _body(*shape)
        meshes[f"{name}Lid"] = _lid(*shape)
    meshes.update({"Card": card(), "Spikes": spikes(), "Ray": ray()})
    return meshes


# ---- Pictures


def _canvas(size, color):
    return Image.new("RGBA", size, tuple(int(c * 255) for c in rgb(color)) + (255,))


def _vertical(draw, box, top, bottom):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        color = mix(rgb(top), rgb(bottom), t)
        draw.line([(x0, y), (x1, y)], fill=tuple(int(c * 255) for c in color) + (255,))


def _star(draw, centre, radius, color, points=5):
    cx, cy = centre
    corners = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * 0.45
        angle = -math.pi / 2 + math.pi * i / points
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    draw.polygon(corners, fill=color)


# Main colour, its shade, the trim, the emblem's colour and how many stars it wears.
BAG_LOOKS = {
    "basic": (0x2F7DE1, 0x1A4A9C, 0xE8EEF8, 0xFFFFFF, 1),
    "advanced": (0x8E44E8, 0x55209E, 0xFFD23F, 0xFFD23F, 2),
    "pro": (0xF2A51F, 0xB8680A, 0x1B1E3A, 0xFFF4C8, 3),
    "season_free_bag": (0x18B37A, 0x0B6B49, 0xC3FD50, 0xC3FD50, 1),
    "season_premium_bag": (0xD4304B, 0x7A1028, 0xFFD23F, 0xFFD23F, 3),
}


def bag_texture(name):
    """Drawn square, then kept at 1024 by 384: the wrap spans the bag's whole girth in u and only its height in v,
    so a square picture holds about four times as many texels a metre upwards as sideways, and the renderer, which
    takes the mipmap level of the denser way, blurred the emblem sideways. Fewer rows than 384 would soften the
    thin bands of the lid's rim."""
    main, shade, trim, emblem, stars = BAG_LOOKS[name]
    size = 1024
    image = _canvas((size, size), main)
    draw = ImageDraw.Draw(image)
    body_bottom = int(BODY_V[1] * size)
    # The wrap: darker towards the bottom, a trim band at the top edge and one near the bottom.
    _vertical(draw, (0, 0, size, body_bottom), main, shade)
    trim_rgba = tuple(int(c * 255) for c in rgb(trim)) + (255,)
    draw.rectangle([0, 0, size, 36], fill=trim_rgba)
    draw.rectangle([0, body_bottom - 68, size, body_bottom - 44], fill=trim_rgba)
    # Stitching just under the top trim.
    for x in range(0, size, 32):
        draw.line([(x + 6, 52), (x + 22, 52)], fill=trim_rgba, width=4)
    # The emblem on the front (u = 0 and 1, where the outline starts and ends) and on the back (u = 0.5). The wrap
    # stretches the square sideways about four times as much as upwards, so it is drawn narrow.
    badge = Image.new("RGBA", (512, 512), (0, 0, 0, 0))
    badge_draw = ImageDraw.Draw(badge)
    badge_draw.ellipse([8, 8, 504, 504], fill=trim_rgba)
    badge_draw.ellipse([44, 44, 468, 468], fill=tuple(int(c * 255) for c in rgb(shade)) + (255,))
    for k in range(stars):
        offset = (k - (stars - 1) / 2) * 140
        _star(badge_draw, (256 + offset, 256), 124 if stars == 1 else 80, tuple(int(c * 255) for c in rgb(emblem)) + (255,))
    badge = badge.resize((180, 472), Image.LANCZOS)
    for u in (0.0, 0.5, 1.0):
        image.alpha_composite(badge, (int(u * size) - 90, int(body_bottom * 0.47) - 236))
    # The plain strip between wrap and lid takes the trim colour.
    draw.rectangle([0, body_bottom, size, int(LID_V[0] * size)], fill=trim_rgba)
    # The lid from above: the main colour with a trim cross and a light sheen.
    lid_top = int(LID_V[0] * size)
    _vertical(draw, (0, lid_top, size, size), main, shade)
    draw.rectangle([size // 2 - 28, lid_top, size // 2 + 28, size], fill=trim_rgba)
    sheen = Image.new("RGBA", image.size, (0, 0, 0, 0))
    ImageDraw.Draw(sheen).ellipse([size * 0.2, lid_top + 40, size * 0.55, lid_top + 180], fill=(255, 255, 255, 70))
    image.alpha_composite(sheen.filter(ImageFilter.GaussianBlur(36)))
    return image.convert("RGB").resize((size, size * 3 // 8), Image.LANCZOS)


# Card kinds: the top and bottom of their gradient and the colour of the frame.
CARD_LOOKS = {
    "asset_card": (0x2A6FDB, 0x123A86, 0x9FD0FF),
    "player_power_card": (0xF0533F, 0x8E1C22, 0xFFC0A8),
    "player_accuracy_card": (0x1FB5A8, 0x0B5C63, 0xA8FFF1),
    "player_curve_card": (0x9C4DF0, 0x4A1A8E, 0xE0C2FF),
    "player_goalkeeping_card": (0x38B24A, 0x145C27, 0xC3FD50),
    "standard_ball_card": (0x5B6B8C, 0x232B44, 0xD6DEEE),
    "premium_ball_card": (0x2D5BE3, 0x172A7A, 0x8FE3FF),
    "vip_ball_card": (0xE9A81C, 0x8A4B06, 0xFFF1B8),
}


def card_texture(name):
    top, bottom, frame = CARD_LOOKS[name]
    width, height = 256, 360
    image = _canvas((width, height), top)
    draw = ImageDraw.Draw(image)
    _vertical(draw, (0, 0, width, height), top, bottom)
    frame_rgba = tuple(int(c * 255) for c in rgb(frame)) + (255,)
    draw.rounded_rectangle([6, 6, width - 7, height - 7], 20, outline=frame_rgba, width=6)
    # A fan of soft light behind where the picture sits.
    glow = Image.new("RGBA", image.size, (0, 0, 0, 0))
    glow_draw = ImageDraw.Draw(glow)
    for i in range(12):
        angle = 2 * math.pi * i / 12
        cx, cy = width / 2, height * 0.45
        glow_draw.polygon([(cx, cy), (cx + 300 * math.cos(angle - 0.09), cy + 300 * math.sin(angle - 0.09)),
                           (cx + 300 * math.cos(angle + 0.09), cy + 300 * math.sin(angle + 0.09))], fill=(255, 255, 255, 26))
    glow_draw.ellipse([width / 2 - 80, height * 0.45 - 80, width / 2 + 80, height * 0.45 + 80], fill=(255, 255, 255, 60))
    image.alpha_composite(glow.filter(ImageFilter.GaussianBlur(10)))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([6, 6, width - 7, height - 7], 20, outline=frame_rgba, width=6)
    return image.convert("RGB")


# The backdrop of the scene by bag type: the colour at its heart and at its edges.
BACKDROPS = {"basic_bag": (0x2E6BD6, 0x0A1230), "advance_bag": (0x7A3BD6, 0x120A30), "pro_bag": (0xE2901B, 0x2A1208)}


def backdrop(name):
    inner, outer = BACKDROPS[name]
    size = 512
    y, x = np.mgrid[0:size, 0:size] / (size - 1) - 0.5
    # A glow that sits a little above the middle, where the bag rests.
    t = np.clip(np.hypot(x * 1.1, (y + 0.08) * 0.9) / 0.62, 0, 1) ** 1.3
    colors = mix(rgb(inner)[None, None, :], rgb(outer)[None, None, :], t[..., None])
    return Image.fromarray((colors * 255).round().astype(np.uint8), "RGB")

