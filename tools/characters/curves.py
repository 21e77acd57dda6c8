"""Interpolation shared by the modelling, painting and animation scripts."""
import numpy as np


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bump(distance, radius):
    return np.exp(-((distance / radius) ** 2))


class Spline:
    """A cubic through rows of values that never overshoots, so equal neighbours make a true hold."""

    def __init__(self, knots, rows, ease_ends=False):
        self.knots = np.array(knots, float)
        self.rows = np.array(rows, float).reshape(len(knots), -1)
        self.slopes = np.zeros_like(self.rows)
        if len(knots) < 2:
            return
        spans = np.diff(self.knots)[:, None]
        chords = np.diff(self.rows, axis=0) / spans
        before, after = chords[:-1], chords[1:]
        blended = (before * spans[1:] + after * spans[:-1]) / (spans[1:] + spans[:-1])
        limit = 3 * np.minimum(abs(before), abs(after))
        self.slopes[1:-1] = np.where(before * after > 0, np.clip(blended, -limit, limit), 0)
        if not ease_ends:
            self.slopes[0], self.slopes[-1] = chords[0], chords[-1]

    def __call__(self, at):
        if at <= self.knots[0]:
            return self.rows[0]
        if at >= self.knots[-1]:
            return self.rows[-1]
        i = np.searchsorted(self.knots, at, side="right") - 1
        span = self.knots[i + 1] - self.knots[i]
        t = (at - self.knots[i]) / span
        ease = t * t * (3 - 2 * t)
        bend = span * t * (1 - t) * ((1 - t) * self.slopes[i] - t * self.slopes[i + 1])
        return self.rows[i] * (1 - ease) + self.rows[i + 1] * ease + bend
