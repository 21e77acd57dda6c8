"""The game's logo, with its letters turned into outlines."""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from football import ball
from svg import BLUE, GOLD, INK, LIME, WHITE, drawn, star

_FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"


def _word(text, centre, baseline, width, tracking):
    """The outline of a word scaled to a width."""
    font = TTFont(_FONT)
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    letters = [glyphs[names[ord(letter)]] for letter in text]
    gap = tracking * font["head"].unitsPerEm
    scale = width / (sum(letter.width + gap for letter in letters) - gap)
    pen = SVGPathPen(glyphs, ntos=lambda value: f"{value:.1f}")
    x = centre - width / 2
    for letter in letters:
        letter.draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += (letter.width + gap) * scale
    return pen.getCommands()


def _lettering(p):
    title = _word("BRELLIX", 0, 0, 312, 0.01)
    ribbon = "M-128 10H128V52H-128Z"
    p.rounded(ribbon, INK, 14)
    p.rounded(ribbon, p.linear(*LIME), 5)
    p.place(lambda q: q.rounded(title, INK, 16), "translate(0 6)")
    p.rounded(title, INK, 16)
    p.place(lambda q: q.rounded(title, BLUE[1], 2), "translate(0 6)")
    p.rounded(title, p.linear(WHITE, WHITE, "#BBD9FF"), 1.5)
    p.fill(_word("FOOTBALL", 0, 45, 226, 0.09), INK)


def logo(p):
    """Drawn on 360 by 240 units."""
    shield = "M180 14L268 38V140C268 186 218 216 180 232C142 216 92 186 92 140V38Z"
    p.rounded(shield, INK, 14)
    p.rounded(shield, p.linear(*LIME), 6)
    p.fill(shield, p.linear("#2F7BFF", "#14288A"), stroke=INK, stroke_width=3)
    p.fill("M180 16V230C142 214 94 186 94 140V40Z", WHITE, opacity=0.1)
    p.place(ball, "translate(143 21) scale(0.58)")
    for x, y, size in ((117, 62, 12), (243, 58, 12), (180, 214, 9)):
        p.solid(star(x, y, size, size / 2), GOLD, 4)
    p.place(_lettering, "translate(178 146) rotate(-4) skewX(-10)")


def pictures():
    yield "logo", drawn(logo, 360, 240, baked=True)
