"""The grounds and icons of the home screen's tab bar."""

import re
from functools import partial

import icons
from svg import INK, WHITE, box, drawn

_TABS = (("home", icons.home), ("customise", icons.shirt), ("friends", icons.friends),
         ("leaderboard", icons.trophy), ("shop", icons.shop))


class _Muted:
    """A picture redrawn in the bar's blues, for a tab that is not chosen."""

    def __init__(self, picture):
        self._picture = picture

    def text(self):
        return re.sub(r"#([0-9A-F]{6})\b", self._mute, self._picture.text())

    @staticmethod
    def _mute(match):
        red, green, blue = bytes.fromhex(match[1])
        light = (0.3 * red + 0.59 * green + 0.11 * blue) / 255
        shadow, highlight = (6, 12, 62), (190, 208, 255)
        return "#" + bytes(round(a + (b - a) * light) for a, b in zip(shadow, highlight)).hex().upper()


def _ground(left_seam, right_seam, p):
    p.fill(box(0, 0, 72, 72), p.linear("#22379A", "#121E63"))
    p.fill(box(0, 0, 72, 2), "#4462D6")
    if left_seam:
        p.fill(box(0, 12, 1, 48), WHITE, opacity=0.12)
    if right_seam:
        p.fill(box(71, 12, 1, 48), INK, opacity=0.7)


def pictures():
    for name, seams in (("left", (False, True)), ("middle", (True, True)), ("right", (True, False))):
        yield f"atlases/home/{name}_bottom_button", drawn(partial(_ground, *seams), 72, 72)
    for number, (name, draw) in enumerate(_TABS, 1):
        yield f"atlases/home/{number}_selection_{name}", drawn(draw)
        yield f"atlases/home/{number}_unselected_{name}", _Muted(drawn(draw))
