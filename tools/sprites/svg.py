"""A small SVG writer that keeps to what Qt SVG draws: shapes, gradients and opacity."""

import math

import outline

INK = "#0A1238"
WHITE = "#FFFFFF"

# Three-tone ramps: light, body, shade.
GOLD = ("#FFF3A6", "#FFC92B", "#E88A0C")
LIME = ("#E9FFA8", "#C3FD50", "#7FCB1B")
GREEN = ("#9CF7A0", "#2FD160", "#0C9444")
BLUE = ("#8FD8FF", "#2F92FF", "#1B4FD6")
PURPLE = ("#DDB0FF", "#A259FF", "#6429D6")
ORANGE = ("#FFD37A", "#FF9412", "#E85A0C")
RED = ("#FFA3A0", "#FF4760", "#C4173F")
SILVER = ("#FFFFFF", "#DCE6FA", "#93A6D1")


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(cx, cy, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return cx + radius * math.sin(angle), cy - radius * math.cos(angle)


def star(cx, cy, outer, inner, tips=5):
    return polygon(polar(cx, cy, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2))


def oval(cx, cy, rx, ry=None):
    ry = ry or rx
    arc = f"a{number(rx)} {number(ry)} 0 1 0"
    return f"M{number(cx - rx)} {number(cy)}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def box(x, y, width, height, r=0):
    if not r:
        return f"M{number(x)} {number(y)}h{number(width)}v{number(height)}h{number(-width)}Z"
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}"
            f"h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}Z")


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{number(value)}"' for name, value in values.items())


class Picture:
    """Collects drawing calls, back to front. A baked picture writes its plain-coloured strokes as the shapes
    they cover, which paint several times faster (see outline.py)."""

    def __init__(self, width=128, height=128, baked=False):
        self.width, self.height, self.baked = width, height, baked
        self._gradients = {}
        self._body = []

    def linear(self, *stops, to=(0, 1)):
        """A stop is a colour, or (offset, colour, opacity)."""
        return self._gradient("linearGradient", dict(x1=0, y1=0, x2=to[0], y2=to[1]), stops)

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self._gradient("radialGradient", dict(cx=centre[0], cy=centre[1], r=radius), stops)

    def fill(self, path, paint, **extra):
        self._body.append(f'<path d="{path}" fill="{paint}"{_attributes(extra)}/>')

    def line(self, path, paint, width, **extra):
        if self._bakes(paint, extra):
            # The shape is one, so its overlaps are painted once, as a stroke's are.
            self.fill(outline.stroked(path, width), paint,
                      **{"fill_opacity" if name == "stroke_opacity" else name: value for name, value in extra.items()})
            return
        self.fill(path, "none", **{"stroke": paint, "stroke_width": width, "stroke_linecap": "round",
                                   "stroke_linejoin": "round", **extra})

    def rounded(self, path, paint, width):
        """Fills a shape grown by half the width, which rounds its corners."""
        shape = outline.grown(path, width) if self._bakes(paint, {}) else None
        if shape:
            self.fill(shape, paint)
            return
        self.fill(path, paint, stroke=paint, stroke_width=width, stroke_linejoin="round")

    def solid(self, path, ramp, edge=7):
        """A shaded shape inside the dark outline that all icons share."""
        self.rounded(path, INK, edge)
        self.fill(path, self.linear(*ramp))

    def band(self, path, ramp, width, edge=7):
        self.line(path, INK, width + edge)
        self.line(path, self.linear(*ramp), width)

    def glow(self, cx, cy, rx, ry, colour, opacity=1):
        paint = self.radial((0, colour, opacity), (0.35, colour, opacity * 0.5),
                            (0.7, colour, opacity * 0.12), (1, colour, 0))
        self.fill(oval(cx, cy, rx, ry), paint)

    def sparkle(self, cx, cy, r, colour=WHITE):
        bend = f"Q{cx} {cy} "
        self.fill(f"M{cx} {cy - r}{bend}{cx + r} {cy}{bend}{cx} {cy + r}{bend}{cx - r} {cy}{bend}{cx} {cy - r}Z",
                  colour)

    def group(self, paths, **style):
        """Shapes that share a style, each painted on its own."""
        self._body.append(f"<g{_attributes(style)}>")
        self._body.extend(f'<path d="{path}"/>' for path in paths)
        self._body.append("</g>")

    def place(self, draw, transform):
        """Runs another drawing function under an SVG transform."""
        self._body.append(f'<g transform="{transform}">')
        draw(self)
        self._body.append("</g>")

    def text(self):
        definitions = "".join(f'<{kind} id="{name}"{rest}</{kind}>\n'
                              for (kind, rest), name in self._gradients.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n'
                + (f"<defs>\n{definitions}</defs>\n" if definitions else "")
                + "\n".join(self._body) + "\n</svg>\n")

    def _bakes(self, paint, extra):
        # A gradient spans the box of the shape it fills, which baking would grow.
        return self.baked and not paint.startswith("url(") and set(extra) <= {"opacity", "stroke_opacity"}

    def _gradient(self, kind, geometry, stops):
        rest = _attributes(geometry) + ">"
        for index, stop in enumerate(stops):
            offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop
            rest += f"<stop{_attributes(dict(offset=offset, stop_color=colour, stop_opacity=opacity))}/>"
        return f"url(#{self._gradients.setdefault((kind, rest), f'g{len(self._gradients)}')})"


def drawn(draw, width=128, height=128, baked=False):
    picture = Picture(width, height, baked)
    draw(picture)
    return picture
