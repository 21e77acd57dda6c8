"""The quick chat's emojis and speech bubbles."""

from functools import partial

from svg import BLUE, GOLD, INK, RED, WHITE, drawn, oval

_FEATURES = "#5B2C05"
_YELLOW = ("#FFF08A", "#FFC92B", "#F59A12")
_LIVID = ("#FF5A4F", "#FF7A3C", "#FFB13B")


def _face(p, ramp=_YELLOW):
    p.solid(oval(64, 64, 55), ramp)
    p.glow(48, 30, 34, 20, WHITE, 0.6)


def _both_sides(p, draw):
    draw(p)
    p.place(draw, "translate(128 0) scale(-1 1)")


def emoji_smug(p):
    _face(p)
    for x in (44, 86):
        p.line(f"M{x - 12} 55H{x + 11}", _FEATURES, 6)
        p.fill(oval(x + 5, 60, 6, 7), _FEATURES)
    p.line("M32 43L52 42M74 38Q86 28 98 36", _FEATURES, 5)
    p.line("M46 90Q76 98 92 78", _FEATURES, 6)


def emoji_cry_laugh(p):
    def side(q):
        q.line("M32 56Q42 42 54 54M30 38Q38 30 48 30", _FEATURES, 5.5)
        q.solid("M28 60Q4 66 5 82A11 11 0 0 0 26 84Z", BLUE, 4)

    _face(p)
    p.rounded("M36 72H92Q90 104 64 104Q38 104 36 72Z", _FEATURES, 5)
    p.fill("M39 74H89L87 83H41Z", WHITE)
    p.fill(oval(64, 98, 14, 6), RED[1])
    _both_sides(p, side)


def emoji_angry(p):
    def side(q):
        q.fill(oval(45, 66, 6.5, 8), _FEATURES)
        q.line("M30 47L56 60", _FEATURES, 7)

    _face(p, _LIVID)
    _both_sides(p, side)
    p.line("M46 98Q64 82 82 98", _FEATURES, 7)


def emoji_crying(p):
    def side(q):
        q.fill("M32 58H48V116Q38 113 32 108Z", q.linear(BLUE[0], BLUE[1]))
        q.line("M28 58Q40 50 52 58M30 42Q42 42 50 33", _FEATURES, 5.5)

    _face(p)
    _both_sides(p, side)
    p.rounded("M53 98Q52 74 64 74Q76 74 75 98Q64 94 53 98Z", _FEATURES, 4)


def emoji_clap(p):
    def palm(ramp, q):
        q.solid("M-24 10V-22A6 6 0 0 1-12-22V-32A6 6 0 0 1 0-32V-36A6 6 0 0 1 12-36V-30A6 6 0 0 1 24-30V4"
                "L32-8A6.5 6.5 0 0 1 43-1L26 30Q18 42 0 42Q-24 40-24 10Z", ramp)
        q.line("M-12-22V-2M0-32V-4M12-30V-4", GOLD[2], 2.5)

    p.place(partial(palm, GOLD[1:]), "translate(72 70) rotate(-14)")
    p.place(partial(palm, _YELLOW), "translate(56 78) rotate(-40)")
    p.band("M38 22L32 10M20 36L8 30M56 16V6", BLUE[:2], 5, 5)


def _bubble(is_right, p):
    """Stretched in nine slices, so the tail keeps within a corner."""
    def draw(q):
        outline = "M15 12L20 2L26 12H56Q69 12 69 25V54Q69 67 56 67H16Q3 67 3 54V25Q3 12 15 12Z"
        q.place(lambda r: r.rounded(outline, INK, 4), "translate(0 2)")
        q.rounded(outline, INK, 4)
        q.fill(outline, q.linear(WHITE, WHITE, "#DCE6FA"))

    p.place(draw, "translate(72 0) scale(-1 1)" if is_right else "scale(1)")


def _dialogue_box(opens_right, p):
    """Stands on its tail."""
    p.place(partial(_bubble, not opens_right), "translate(0 72) scale(1 -1)")


def pictures():
    for side in ("left", "right"):
        yield (f"non_retina/game_play/non_interactable_ui/dialogue_box_{side}",
               drawn(partial(_dialogue_box, side == "right"), 72, 72))
    for draw in (emoji_smug, emoji_cry_laugh, emoji_angry, emoji_crying, emoji_clap):
        yield f"non_retina/emoji/{draw.__name__}", drawn(draw)
    for content in ("speech", "emoji"):
        for side in ("left", "right"):
            yield (f"non_retina/game_play/non_interactable_ui/{content}_bubble_{side}",
                   drawn(partial(_bubble, side == "right"), 72, 72))
