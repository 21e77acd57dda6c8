"""The result screen's pictures: the winner's crown, the level shield and the bonus gauge."""

from svg import BLUE, GOLD, INK, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar, polygon

# The borders of the gauge's sections, in degrees anticlockwise from straight up, as in SectionAngles.
BORDERS = (-90, -61.2, -23.4, 21.6, 63.3, 90)
DIAL_SIZE = (220, 124)
HINGE = (110, 108)


def crown(p):
    tips = ((14, 30), (64, 14), (114, 30))
    p.solid(polygon([(24, 82), tips[0], (43, 52), tips[1], (85, 52), tips[2], (104, 82)]), GOLD)
    p.fill(polygon([(64, 14), (85, 52), (114, 30), (104, 82), (64, 82)]), GOLD[2], opacity=0.3)
    for x, y in tips:
        p.solid(oval(x, y, 8), GOLD, 6)
    p.solid(box(20, 76, 88, 15, 6), GOLD, 6)
    p.solid(polygon([(64, 48), (73, 60), (64, 72), (55, 60)]), RED, 4)
    for x in (39, 89):
        p.solid(oval(x, 65, 4), BLUE, 3)
    p.sparkle(100, 14, 9)


def shield(p):
    outline = "M64 6Q88 20 114 20V62Q114 104 64 124Q14 104 14 62V20Q40 20 64 6Z"
    p.solid(outline, GOLD, 6)
    p.place(lambda face: face.solid(outline, PURPLE, 4), "translate(11.5 11.5) scale(0.82)")
    p.fill("M64 17Q44 28 24 28V62Q24 96 64 112Z", WHITE, opacity=0.14)
    p.sparkle(102, 24, 11)


def sector(start, end, inner, outer):
    def point(radius, angle):
        return "{:.1f} {:.1f}".format(*polar(*HINGE, radius, -angle))

    return (f"M{point(outer, start)}A{outer} {outer} 0 0 0 {point(outer, end)}"
            f"L{point(inner, end)}A{inner} {inner} 0 0 1 {point(inner, start)}Z")


def dial(p):
    face = f"M6 118V{HINGE[1]}A104 104 0 0 1 214 {HINGE[1]}V118Z"
    p.rounded(face, p.linear(*GOLD), 10)
    p.rounded(face, INK, 4)


def section(start, end):
    """White, for the game to tint."""
    def draw(p):
        p.rounded(sector(start + 2.2, end - 2.2, 50, 99), p.linear(WHITE, "#D2D2D2"), 3)
        p.fill(sector(start + 1.2, end - 1.2, 48, 56), INK, opacity=0.22)
    return draw


def pointer(p):
    """It turns about the middle of the picture."""
    p.solid(polygon([(70, 8), (77, 70), (63, 70)]), SILVER, 5)
    p.solid(oval(70, 70, 11), GOLD, 5)
    p.fill(oval(70, 70, 4), INK)


def pictures():
    yield "result/crown", drawn(crown, 128, 98)
    yield "result/shield", drawn(shield, 128, 130)
    yield "result/dial", drawn(dial, *DIAL_SIZE)
    yield "result/pointer", drawn(pointer, 140, 140)
    for index, borders in enumerate(zip(BORDERS, BORDERS[1:]), 1):
        yield f"result/section_{index}", drawn(section(*borders), *DIAL_SIZE)
