#!/usr/bin/python3
"""Draws the interface's pictures into assets/sprites. Needs python3-fonttools, python3-pyclipper and
fonts-league-spartan."""

from pathlib import Path

import challenges
import chat
import chrome
import glyphs
import icons
import leaderboard
import logo
import match_art
import outfit_icons
import portraits
import result
import scenery
import shop
import spin_wheel
import tab_bar
import tiers

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "sprites"


def main():
    for family in (challenges, chat, chrome, glyphs, icons, leaderboard, logo, match_art, outfit_icons, portraits, result, scenery,
                   shop, spin_wheel, tab_bar, tiers):
        for name, picture in family.pictures():
            path = SPRITES / f"{name}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(picture.text())


if __name__ == "__main__":
    main()
