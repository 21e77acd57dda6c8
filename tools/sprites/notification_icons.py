#!/usr/bin/python3
"""Draws the notifications' icons into assets/notifications, by the names that the notifications carry."""

from functools import partial
from pathlib import Path

from football import ball
from icons import bag, bell, medal, trophy
from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, WHITE, drawn, oval, polar, polygon

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "notifications"


def _ground(ramp, p):
    """The round tile behind every large icon, as a launcher draws an app's."""
    p.solid(oval(64, 64, 60), ramp)
    p.fill(oval(64, 52, 48), p.radial((0, WHITE, 0.3), (1, WHITE, 0)))


def _on_ground(ramp, draw, transform, p):
    _ground(ramp, p)
    p.place(draw, transform)


def _wheel(p):
    _ground(PURPLE, p)
    colours = (RED[1], GOLD[1], BLUE[1], GREEN[1], ORANGE[1], LIME[1])
    p.rounded(oval(64, 66, 44), INK, 8)
    for i, colour in enumerate(colours):
        a, b = i * 60, i * 60 + 60
        p.fill(polygon([(64, 66), polar(64, 66, 44, a), polar(64, 66, 44, (a + b) / 2), polar(64, 66, 44, b)]),
               colour)
    p.solid(oval(64, 66, 9), GOLD)
    p.fill(polygon([(56, 14), (72, 14), (64, 30)]), WHITE)


def _small(p):
    """The status bar's mark: one colour, as the system tints it."""
    p.fill(oval(64, 64, 56), WHITE)
    p.fill(oval(64, 64, 40), INK)
    p.place(ball, "translate(30 30) scale(0.53)")


def pictures():
    yield "ic_notification_small", drawn(_small)
    yield "ic_notification_large", drawn(partial(_on_ground, BLUE, bell, "translate(24 22) scale(0.62)"))
    yield "ic_rewards_icon", drawn(partial(_on_ground, ORANGE, partial(bag, GOLD, ORANGE, 2),
                                           "translate(22 22) scale(0.66)"))
    yield "ic_spin_wheel", drawn(_wheel)
    yield "ic_tile_race_icon", drawn(partial(_on_ground, GREEN, trophy, "translate(24 24) scale(0.62)"))
    yield "ic_season_icon", drawn(partial(_on_ground, PURPLE, medal, "translate(24 24) scale(0.62)"))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures():
        (FOLDER / f"{name}.svg").write_text(picture.text())


if __name__ == "__main__":
    main()
