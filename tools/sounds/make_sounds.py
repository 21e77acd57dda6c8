#!/usr/bin/env python3
"""Synthesises the game's sounds. Needs numpy, scipy and sox.

Writes the clips to assets/sounds and, for every sound that the game knows by name, a description of its clips
to assets/audio_scriptable_objects. With names as arguments, only those sounds are made.
"""

import json
import re
import subprocess
import sys
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

import crowd
import interface
import pitch
import synth
import theme
from crowd import AH, EH, OH, OO

ASSETS = Path(__file__).resolve().parents[2] / "assets"


@dataclass
class Sound:
    """A sound with a clip of its own. `volume` is its place in the mix; `peak` leaves the encoder room."""

    render: Callable
    volume: float
    loop: bool = False
    peak: float = 0.8


@dataclass
class Variant:
    """Another sound's clip, played once for each of `pitches`."""

    source: str
    volume: float
    pitches: tuple
    loop = False


SOUNDS = {
    # Recorded low and played high, because screens duck the music to fixed volumes of up to 0.5.
    "BackgroundMusic": Sound(theme.background_music, 0.8, loop=True, peak=0.32),
    "StadiumAmbiance": Sound(crowd.stadium_ambiance, 0.3, loop=True),
    "PracticeAmbience": Sound(pitch.practice_ambience, 0.18, loop=True),
    # The crowd.
    "Cheer": Sound(lambda: crowd.roar(6.5, whistles=7), 0.7),
    "Cheer1": Sound(lambda: crowd.roar(3.4), 0.85),
    "Cheer2": Sound(lambda: crowd.roar(3.8, OH, AH, 4), 0.85),
    "Cheer3": Sound(lambda: crowd.roar(2.8, AH, EH, 2), 0.8),
    "Chant1": Sound(lambda: crowd.chant([(0, "A3", 1, OH), (1, "F#3", 2, AH), (4, "A3", 1, OH), (5, "D3", 2, AH)],
                                        (0, 2, 3, 4, 6, 7)), 0.6),
    "Chant2": Sound(lambda: crowd.chant([(3, "G3", 0.8, EH), (7, "A3", 1.2, EH)], (0, 1, 1.5, 2, 4, 5, 5.5, 6)), 0.6),
    "Chant3": Sound(lambda: crowd.chant([(0, "D3", 1, OH), (1, "F#3", 1, OH), (2, "A3", 1.5, AH), (3.5, "B3", 0.5, EH),
                                         (4, "A3", 3, OH)], (0, 2, 4, 5, 6)), 0.6),
    "DisappointedCrowd1": Sound(lambda: crowd.groan(2.2, OO, OH, 1.25), 0.65),
    "DisappointedCrowd2": Sound(lambda: crowd.groan(2.4, AH, OH, 1.1), 0.65),
    "DisappointedCrowd3": Sound(lambda: crowd.groan(1.9, OH, OO, 1.4), 0.65),
    "NoReaction": Sound(crowd.no_reaction, 0.3),
    "LoseApplause": Sound(crowd.lose_applause, 0.55),
    # The pitch.
    "BallKick": Sound(pitch.ball_kick, 1.0),
    "BallBounce": Sound(pitch.ball_bounce, 0.55),
    "GoalPostImpact": Sound(pitch.goal_post_impact, 0.95),
    "KeeperBlock": Sound(pitch.keeper_block, 0.9),
    "NetImpact": Sound(pitch.net_impact, 0.85),
    "NetOut": Sound(pitch.net_out, 0.65),
    "TimeOut": Sound(pitch.time_out, 0.35),
    "TimerLoop": Sound(pitch.timer_loop, 0.45, loop=True),
    # Getting around.
    "Navigation": Sound(interface.navigation, 0.55),
    "Navigation1.3": Variant("Navigation", 0.55, (1.3,)),
    "Back": Sound(interface.back, 0.5),
    "PlayButton": Sound(interface.play_button, 0.7),
    "Social": Sound(interface.social, 0.45),
    "PopUp": Sound(interface.pop_up, 0.5),
    "Negative": Sound(interface.negative, 0.5),
    "Woosh": Sound(interface.woosh, 0.55),
    "Woosh0.5": Variant("Woosh", 0.55, (0.5,)),
    "Hiss": Sound(interface.hiss, 0.4),
    "DoubleHiss": Variant("Hiss", 0.4, (1.0, 1.15)),
    "ExpSwish": Sound(interface.exp_swish, 0.5),
    "ScrollEntry": Sound(interface.scroll_entry, 0.45),
    "BounceImpact": Sound(interface.bounce_impact, 0.65),
    # Finding an opponent.
    "StartShuffle": Sound(interface.start_shuffle, 0.5),
    "LoopShuffle": Sound(interface.loop_shuffle, 0.28, loop=True),
    "EndShuffle": Sound(interface.end_shuffle, 0.5),
    "PlayerSelected": Sound(interface.player_selected, 0.7),
    "AttributeDisplay": Sound(interface.attribute_display, 0.55),
    # Rewards.
    "Bell1": Sound(interface.bell1, 0.4),
    "Bell2": Sound(interface.bell2, 0.5),
    "CoinShort": Sound(interface.coin_short, 0.42),
    "CoinLerp": Sound(interface.coin_lerp, 0.42),
    "GemShort": Sound(interface.gem_short, 0.4),
    "GemLerp": Sound(interface.gem_lerp, 0.4),
    "GemsTransfer": Sound(interface.gems_transfer, 0.42),
    "MedalsTransfer": Sound(interface.medals_transfer, 0.48),
    "RewardBlink": Sound(interface.reward_blink, 0.35),
    "StartSpin": Sound(interface.start_spin, 0.5),
    "LoopSpin": Sound(interface.loop_spin, 0.5, loop=True),
    "EndSpin": Sound(interface.end_spin, 0.5),
    "BagDrop": Sound(interface.bag_drop, 0.85),
    "FlapOpening": Sound(interface.flap_opening, 0.6),
    "CardFlyOut": Sound(interface.card_fly_out, 0.5),
    "CoinsCard": Sound(interface.coins_card, 0.6),
    "GemsCard": Sound(interface.gems_card, 0.6),
    "ShirtShortSocksCard": Sound(interface.shirt_short_socks_card, 0.6),
    "GlovesBootsCard": Sound(interface.gloves_boots_card, 0.65),
    "PowerCard": Sound(interface.power_card, 0.65),
    "AccuracyCard": Sound(interface.accuracy_card, 0.6),
    "CurveCard": Sound(interface.curve_card, 0.6),
    "GoalkeepingCard": Sound(interface.goalkeeping_card, 0.65),
    "BallCard": Sound(interface.ball_card, 0.6),
    "BasicBagOpening": Sound(interface.basic_bag_opening, 0.7),
    "AdvanceBagOpening": Sound(interface.advance_bag_opening, 0.72),
    "ProBagOpening": Sound(interface.pro_bag_opening, 0.75),
    "CardsShow": Sound(interface.cards_show, 0.6),
    "ScorePoints": Sound(interface.score_points, 0.45),
    "HighScore": Sound(interface.high_score, 0.7),
    "LevelUp": Sound(interface.level_up, 0.8),
}


def file_stem(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).lower()


def without_silent_tail(x):
    level = np.abs(x).reshape(len(x), -1).max(axis=1)
    x = x[: np.flatnonzero(level > 0.002 * level.max())[-1] + 1].copy()
    x[-200:] = (x[-200:].T * np.linspace(1, 0, 200)).T
    return x


def write_clip(name, sound):
    synth.seed(zlib.crc32(name.encode()))
    x = sound.render()
    x = x - x.mean(axis=0) if sound.loop else without_silent_tail(synth.high(x, 30))
    raw = ["-t", "f32", "-r", str(synth.RATE), "-c", str(x.ndim), "-"]
    # -R makes the file the same on every run.
    subprocess.run(["sox", "-R", *raw, "-C", "2", "--comment", "", ASSETS / "sounds" / f"{file_stem(name)}.ogg"],
                   input=synth.peak(x, sound.peak).astype(np.float32).tobytes(), check=True)


def write_description(name, sound):
    source, pitches = (sound.source, sound.pitches) if isinstance(sound, Variant) else (name, (1.0,))
    clips = [{"clip": f"Sounds/{source}", "volume": sound.volume, "pitch": each} for each in pitches]
    description = json.dumps({"audioName": name, "clips": clips, "loop": sound.loop})
    (ASSETS / "audio_scriptable_objects" / f"{file_stem(name)}.json").write_text(description + "\n")


def main(names):
    if unknown := [name for name in names if name not in SOUNDS]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    for folder in ("sounds", "audio_scriptable_objects"):
        (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    for name in names or SOUNDS:
        if isinstance(SOUNDS[name], Sound):
            write_clip(name, SOUNDS[name])
        write_description(name, SOUNDS[name])


if __name__ == "__main__":
    main(sys.argv[1:])
