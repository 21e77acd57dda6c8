"""White symbols on a square of 48 units, made to be tinted."""

from svg import WHITE, Picture, box, oval, polar, polygon, star

_GEAR = polygon(polar(24, 24, radius, tooth + offset) for tooth in range(0, 360, 45)
                for radius, offset in ((15, -14), (20.5, -8), (20.5, 8), (15, 14)))
_WIFI = "M5 18Q24 2 43 18M12 26Q24 16 36 26"

# name: (filled outline, stroked outline, stroke width)
_GLYPHS = {
    "close": ("", "M12 12L36 36M36 12L12 36", 8),
    "back": ("", "M30 9L15 24L30 39", 8),
    "next": ("", "M18 9L33 24L18 39", 8),
    "check": ("", "M9 25L20 36L39 13", 8),
    "plus": ("", "M24 9V39M9 24H39", 9),
    "minus": ("", "M9 24H39", 9),
    "arrow": ("M24 5L42 25H31V43H17V25H6Z", "", 0),
    "play": ("M14 8L40 24L14 40Z", "", 0),
    "pause": (box(11, 9, 8, 30) + box(29, 9, 8, 30), "", 0),
    "lock": (box(9, 22, 30, 21, 3) + "M21 37L22 33A4.5 4.5 0 1 1 26 33L27 37Z", "M15 21V15A9 9 0 0 1 33 15V21", 5),
    "info": (oval(24, 14.5, 2), oval(24, 24, 19.5) + "M24 23V34", 4.5),
    "gear": (_GEAR + oval(24, 24, 7.5), "", 0),
    "video": (box(4, 10, 40, 28, 5) + "M18 15L34 24L18 33Z", "", 0),
    "wifi_off": (oval(24, 36, 4), _WIFI + "M9 6L40 41", 4.5),
    "update": ("M24 32L12 19H20V5H28V19H36Z", "M7 32V41H41V32", 5),
    "retry": ("M42 6V21H27Z", "M36 15A15.5 15.5 0 1 0 38.5 30", 6),
    "star": (star(24, 26, 21, 10), "", 0),
    "globe": ("", oval(24, 24, 19) + oval(24, 24, 8.5, 19) + "M7 17H41M7 31H41", 3.2),
    "clock": ("", oval(24, 24, 19) + "M24 13V25L32 29", 4.5),
    "wind": ("", "M5 17H25A6 6 0 1 0 19.5 9M5 25H37A6 6 0 1 0 32 16M9 33H27A5.5 5.5 0 1 1 22 41", 4),
    "chat": ("M11 8H37Q44 8 44 15V27Q44 34 37 34H23L12 43V34Q4 34 4 27V15Q4 8 11 8Z"
             + "".join(oval(x, 21, 3.8) for x in (14, 24, 34)), "", 0),
    "music": (oval(12, 36, 6, 5) + oval(34, 32, 6, 5), "M17 36V11L39 7V32M17 16L39 12", 4),
    "person": (oval(24, 14, 8.5) + "M7 42C7 22 41 22 41 42Z", "", 0),
    "edit": ("M7 41L9 31L27 13L35 21L17 39ZM31 9L35 5L43 13L39 17Z", "", 0),
    "home": ("M24 6L44 24H38V41H29V29H19V41H10V24H4Z", "", 0),
    "share": (oval(11, 24, 5.5) + oval(36, 11, 5.5) + oval(36, 37, 5.5), "M36 11L11 24L36 37", 4),
}


def pictures():
    for name, (filled, stroked, width) in _GLYPHS.items():
        p = Picture(48, 48)
        if filled:
            p.fill(filled, WHITE, fill_rule="evenodd", stroke=WHITE, stroke_width=2, stroke_linejoin="round")
        if stroked:
            p.line(stroked, WHITE, width)
        yield f"glyphs/{name}", p
