"""The strangers of the search reel, who also lend their faces to the bots.

They come in the order of the bots' bodies: five tanned and dark-haired men, five fair ones, five dark-skinned
ones, and ten women.
"""

from dataclasses import dataclass
from functools import partial

from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar

# Light, body, shade.
FAIR = ("#FFE6D2", "#F7C9AC", "#DDA081")
WARM = ("#FFDDB5", "#F0B985", "#D19360")
TAN = ("#EFBC8A", "#D99A63", "#B47443")
BROWN = ("#C98F60", "#A96C41", "#824C29")
DARK = ("#9A6441", "#77462A", "#55301B")
TEAL = ("#9CF5EA", "#1FC7C0", "#0B8394")
PINK = ("#FFC2E2", "#FF6DB4", "#CC2F86")
NIGHT = ("#4A5688", "#28315C", "#151B3D")

# Light, shade.
BLACK = ("#3A3446", "#15121E")
COFFEE = ("#6B4026", "#33190E")
BLOND = ("#FFE38A", "#D49A2C")
GINGER = ("#F58A3C", "#B5440F")
AUBURN = ("#A8482A", "#5E1F10")
GREY = ("#E6EAF2", "#9AA3B8")
VIOLET = ("#C78BFF", "#6F35CF")

_PARTED = "M37 60C28 24 48 16 64 16S100 24 91 60C88 46 80 42 70 31C62 42 44 42 37 60Z"
_SLEEK = "M38 56C32 26 48 18 64 18S96 26 90 56C86 42 76 36 64 33C52 36 42 42 38 56Z"
_CROP = "M39 52C34 26 48 19 64 19S94 26 89 52L85 38C72 34 56 34 43 38Z"


def _curls(radius, size, first, last, count):
    return "".join(oval(*polar(64, 50, radius, first + (last - first) * i / (count - 1)), size) for i in range(count))


# What lies behind the head, and what lies over the forehead.
HAIR = {
    "bald": ("", ""),
    "crop": ("", _CROP),
    "quiff": ("", "M38 56C29 28 42 22 48 20C56 6 84 8 97 17C92 21 92 25 92 28C95 36 92 48 90 56L85 39C72 42 56 40 45 36Z"),
    "spikes": ("", "M38 54L32 32L40 32L38 18L49 23L53 9L63 19L72 8L77 21L89 15L88 30L96 31L90 54L84 38L75 41L66 36L55 41L44 37Z"),
    "mohawk": ("", "M53 38C48 22 54 8 64 5C74 8 80 22 75 38Q64 42 53 38Z"),
    "fringe": ("", "M37 58C28 24 48 15 64 15S100 24 91 58L86 44L76 46L73 39L66 46H54L51 40L43 46Z"),
    "curls": ("", _curls(25, 9, -80, 80, 8) + oval(64, 30, 20, 9)),
    "afro": (_curls(29, 14, -105, 105, 10), _CROP),
    "locks": ("".join(box(x, y, 8, h, 4) for x, y, h in ((27, 38, 46), (34, 26, 66), (86, 26, 66), (93, 38, 46))),
              _curls(25, 7, -72, 72, 7) + _CROP),
    "long": ("M33 50C30 8 98 8 95 50C96 74 104 86 100 104H28C24 86 32 74 33 50Z", _PARTED),
    "bob": ("M32 52C28 6 100 6 96 52C98 70 100 84 86 88H42C28 84 30 70 32 52Z",
            "M37 56C30 22 48 16 64 16S98 22 91 56L87 44Q64 40 41 44Z"),
    "bun": (oval(64, 15, 13, 11), _SLEEK),
    "puffs": (oval(35, 26, 15) + oval(93, 26, 15), _SLEEK),
    "ponytail": ("M78 22C100 8 114 34 106 58C103 70 106 80 111 88C90 84 90 62 90 46Z", _PARTED),
    "plaits": ("".join(oval(x, y, 7, 8) for x in (35, 93) for y in (66, 77, 88)), _SLEEK),
}


@dataclass(frozen=True)
class Sitter:
    skin: tuple
    style: str
    hair: tuple
    shirt: tuple
    ground: tuple
    mouth: str = "smile"
    # Any of: beard, stubble, moustache, glasses, shades, band, cap, paint, freckles, earrings, stripes, scarf.
    extras: str = ""
    lashes: bool = False


_woman = partial(Sitter, lashes=True)
SITTERS = (
    Sitter(TAN, "quiff", COFFEE, RED, GOLD, "grin", "stubble stripes"),
    Sitter(WARM, "fringe", BLACK, BLUE, PINK),
    Sitter(TAN, "crop", COFFEE, GREEN, ORANGE, "smirk", "moustache"),
    Sitter(WARM, "quiff", BLACK, SILVER, PURPLE, "shout", "paint"),
    Sitter(TAN, "curls", COFFEE, GOLD, BLUE, "grin", "band"),
    Sitter(FAIR, "spikes", BLOND, NIGHT, TEAL, "smirk"),
    Sitter(FAIR, "quiff", GINGER, SILVER, GREEN, "grin", "freckles stripes"),
    Sitter(FAIR, "bald", GINGER, BLUE, GOLD, "smile", "beard"),
    Sitter(FAIR, "crop", BLOND, RED, BLUE, "grin", "cap"),
    Sitter(FAIR, "fringe", GREY, ORANGE, PURPLE, "smile", "glasses stubble"),
    Sitter(DARK, "afro", BLACK, GREEN, GOLD, "grin"),
    Sitter(WARM, "spikes", BLACK, PURPLE, LIME, "smile", "glasses"),
    Sitter(BROWN, "curls", BLACK, SILVER, RED, "smile", "beard"),
    Sitter(DARK, "locks", COFFEE, GOLD, TEAL, "smirk", "shades stubble"),
    Sitter(BROWN, "mohawk", BLOND, NIGHT, ORANGE, "shout", "earrings stripes"),
    _woman(TAN, "bald", BLACK, TEAL, PINK, "smile", "scarf"),
    _woman(FAIR, "ponytail", AUBURN, BLUE, LIME, "grin", "band"),
    _woman(TAN, "long", COFFEE, GOLD, PURPLE, "grin", "earrings"),
    _woman(BROWN, "plaits", BLACK, RED, TEAL, "smile", "earrings stripes"),
    _woman(WARM, "bob", BLACK, SILVER, RED),
    _woman(WARM, "ponytail", COFFEE, GREEN, BLUE, "shout", "paint"),
    _woman(FAIR, "plaits", BLOND, PURPLE, GREEN, "grin", "freckles"),
    _woman(WARM, "bun", VIOLET, NIGHT, GOLD, "smirk", "glasses"),
    _woman(FAIR, "long", GINGER, TEAL, BLUE, "smile", "freckles stripes"),
    _woman(DARK, "puffs", BLACK, PINK, ORANGE, "grin", "earrings"),
)


def _torso(p, who):
    p.fill("M12 128C12 102 40 95 64 93C88 95 116 102 116 128Z", p.linear(*who.shirt[1:]))
    if "stripes" in who.extras:
        p.fill("M30 103L40 98V128H30ZM98 103L88 98V128H98ZM59 110H69V128H59Z", INK if who.shirt is SILVER else WHITE, opacity=0.8)
    p.fill("M53 76H75V96L64 109L53 96Z", p.linear(who.skin[2], who.skin[2], who.skin[1]))
    p.line("M50 96L64 111L78 96", RED[1] if who.shirt is SILVER else WHITE, 4.5)


def _head(p, who):
    if "scarf" in who.extras:
        p.fill("M31 54C28 4 100 4 97 54C97 76 92 88 96 100Q64 122 32 100C36 88 31 76 31 54Z", p.linear(*PURPLE[1:]))
        p.line("M40 92Q64 108 88 90", PURPLE[0], 2, opacity=0.6)
    else:
        p.fill(oval(38, 59, 5, 7) + oval(90, 59, 5, 7), who.skin[1])
    jaw = "V58C88 76 74 87 64 87S40 76 40 58Z" if who.lashes else "V62C88 80 78 89 64 89S40 80 40 62Z"
    p.fill("M40 46C40 16 88 16 88 46" + jaw, p.linear(*who.skin[:2], to=(0.4, 1)))
    for x in (48, 80):
        p.glow(x, 69, 8, 6, RED[1], 0.4 if who.lashes else 0.18)
    if "beard" in who.extras or "stubble" in who.extras:
        full = "beard" in who.extras
        p.fill(f"M40 60C44 72 52 70 64 69C76 70 84 72 88 60C90 82 78 {96 if full else 89} 64 {96 if full else 89}S38 82 40 60Z",
               p.linear(*who.hair), opacity=1 if full else 0.3)


def _eyes(p, who):
    for x, side in ((53, -1), (75, 1)):
        p.fill(oval(x, 57, 5.2, 4.4), WHITE)
        p.fill(oval(x, 57, 3.3), BLUE[2] if who.skin is FAIR else COFFEE[0])
        p.fill(oval(x, 57, 1.9), INK)
        p.fill(oval(x - 1.1, 55.7, 1), WHITE)
        flick = f"l{side * 2} -2" if who.lashes else ""
        p.line(f"M{x - side * 5} 56Q{x} 50.5 {x + side * 5.4} 56{flick}", INK, 1.9 if who.lashes else 1.3)
        lift = 2.5 if who.mouth == "shout" or (who.mouth == "smirk" and side > 0) else 0
        p.line(f"M{x - side * 5} {49.5 - lift}Q{x + side} {46 - lift} {x + side * 6.5} {49.5 - lift}",
               who.hair[1], 1.8 if who.lashes else 2.9)


def _mouth(p, who):
    p.line("M63 60L61 67Q64 69 67 67", who.skin[2], 1.7)
    lips = RED[2] if who.lashes else "#6E2A22"
    if who.mouth == "grin":
        p.fill("M53 73Q64 76 75 73Q72 82 64 82T53 73Z", WHITE, stroke=lips, stroke_width=1.5, stroke_linejoin="round")
    elif who.mouth == "shout":
        p.fill("M55 73H73C73 88 55 88 55 73Z", "#6E1A26")
        p.fill(oval(64, 81.4, 4.6, 2.6), RED[1])
        p.fill("M56 73H72L71 76H57Z", WHITE)
    else:
        p.line("M56 75Q64 82 72 75" if who.mouth == "smile" else "M57 77Q66 80 73 73", lips, 2.5)


def _extras(p, who):
    wears = who.extras.split()
    if "moustache" in wears:
        p.fill("M64 69C56 67 52 72 49 76C56 77 61 75 64 73C67 75 72 77 79 76C76 72 72 67 64 69Z", who.hair[1])
    if "freckles" in wears:
        p.fill("".join(oval(64 + side * x, y, 0.9) for side in (-1, 1) for x, y in ((11, 65), (15, 67), (18, 64), (12, 69))), GINGER[1], opacity=0.6)
    if "paint" in wears:
        for y, colour in ((65, LIME[1]), (69, BLUE[1])):
            p.line(f"M44 {y}h8M76 {y}h8", colour, 3)
    if "glasses" in wears or "shades" in wears:
        lenses = box(44, 51, 17, 13, 5) + box(67, 51, 17, 13, 5)
        p.fill(lenses, p.linear(*NIGHT) if "shades" in wears else WHITE, opacity=1 if "shades" in wears else 0.2)
        p.line(lenses + "M61 56H67M44 55H40M84 55H88", INK, 2)
    if "earrings" in wears:
        p.line(oval(37, 70, 3.6) + oval(91, 70, 3.6), GOLD[1], 1.8)
    if "band" in wears:
        p.fill("M38 44Q64 32 90 44L89 36Q64 24 39 36Z", p.linear(*SILVER[:2]))
    if "scarf" in wears:
        p.fill("M36 58C32 14 96 14 92 58C86 42 76 36 64 35C52 36 42 42 36 58Z", p.linear(*PURPLE[:2]))
    if "cap" in wears:
        p.fill("M37 42C35 8 93 8 91 42Z", p.linear(*who.shirt[1:]))
        p.fill("M32 46Q64 28 96 46Q64 39 32 46Z", INK, stroke=INK, stroke_width=3, stroke_linejoin="round")
        p.fill(oval(64, 27, 4.5), WHITE)


def _figure(who, p):
    behind, over = HAIR[who.style]
    hair = p.linear(*who.hair)
    if behind:
        p.fill(behind, hair, fill_rule="nonzero")
    _torso(p, who)
    _head(p, who)
    _eyes(p, who)
    _mouth(p, who)
    # One shape at a time, since overlapping ones of opposite winding would cancel out.
    for shape in over.split("Z")[:-1]:
        p.fill(shape + "Z", hair)
    _extras(p, who)


def _portrait(number, who, p):
    p.fill(box(0, 0, 256, 256), p.radial(*who.ground, centre=(0.5, 0.4), radius=0.8))
    p.fill("M150 0h60L80 256H20ZM228 0h18L116 256H98Z", WHITE, opacity=0.14)
    p.place(partial(_figure, who), f"translate(128 140) rotate({(number % 3 - 1) * 4}) scale(2.1) translate(-64 -67)")


def pictures():
    for number, who in enumerate(SITTERS, 1):
        yield f"atlases/matchmaking/{number}", drawn(partial(_portrait, number, who), 256, 256)
