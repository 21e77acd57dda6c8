"""The surfaces and light effects that the component kit is made of."""

from functools import partial

from svg import INK, WHITE, box, drawn, oval, polar, polygon

# top of the face, bottom of the face, the lip under it
_BUTTONS = {
    "lime": ("#DCFF7E", "#A2E62B", "#5A9A12"),
    "orange": ("#FFB53D", "#FA7711", "#AE430A"),
    "green": ("#52E06E", "#17AD48", "#0A6E30"),
    "blue": ("#4AB0FF", "#226CEE", "#1540A6"),
    "purple": ("#BC7CFF", "#833CEE", "#501DA6"),
    "red": ("#FF7078", "#E62E4D", "#961434"),
    "navy": ("#3F5BCB", "#2A409F", "#172570"),
    "disabled": ("#A9B1C4", "#8B94AB", "#5A6279"),
}


def _button(top, bottom, lip, gloss, p):
    """Upright, so that it can be sliced to any size; the kit's button leans it."""
    p.fill(box(1, 1, 94, 46, 10), INK)
    p.fill(box(2.5, 2.5, 91, 43, 8.5), lip)
    p.fill(box(2.5, 2.5, 91, 39, 8.5), p.linear(top, bottom))
    p.fill(box(5, 4.5, 86, 17, 6), p.linear((0, WHITE, gloss), (1, WHITE, 0.04)))


def _glow(p):
    p.glow(64, 64, 64, 64, WHITE)


def _rays(p):
    wedges = "".join(polygon([(128, 128), polar(128, 128, 128, angle - 7), polar(128, 128, 128, angle + 7)])
                     for angle in range(0, 360, 30))
    p.fill(wedges, p.radial((0, WHITE, 0.9), (0.5, WHITE, 0.35), (1, WHITE, 0)))


def _ring(p):
    p.line(oval(64, 64, 55), WHITE, 14)


def _frame(p):
    """Thick enough to hide the corners of a square picture laid under it."""
    p.line(box(6, 6, 116, 116, 22), WHITE, 11)


def _spinner(p):
    for index in range(10):
        p.fill(oval(*polar(64, 64, 50, index * 36), 6 + index * 0.6), WHITE, opacity=0.15 + index * 0.094)


def _glint(p):
    p.fill("M52 0H104L76 128H24Z", p.linear((0, WHITE, 0), (0.5, WHITE, 0.9), (1, WHITE, 0), to=(1, 0)))


def _stripes(p):
    for x, width in ((30, 26), (66, 12), (88, 5)):
        p.fill(f"M{x} 0h{width}l-26 64h{-width}Z", WHITE)


def pictures():
    for name, colours in _BUTTONS.items():
        draw = partial(_button, *colours, 0.14 if name == "navy" else 0.38)
        yield f"non_retina/common/tilted_button/{name}_tilted_button", drawn(draw, 96, 48)
    for name, draw in (("glow", _glow), ("ring", _ring), ("spinner", _spinner), ("glint", _glint),
                       ("frame", _frame), ("sparkle", lambda p: p.sparkle(64, 64, 62)),
                       ("disc", lambda p: p.fill(oval(64, 64, 63), WHITE))):
        yield f"effects/{name}", drawn(draw)
    yield "effects/rays", drawn(_rays, 256, 256)
    yield "effects/stripes", drawn(_stripes, 96, 64)
    yield "effects/rounded", drawn(lambda p: p.fill(box(0, 0, 48, 48, 10), WHITE), 48, 48)
