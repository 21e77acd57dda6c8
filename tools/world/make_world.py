#!/usr/bin/python3
"""Makes the models and textures of the grounds, the goal and the balls in assets/.

Needs python3-numpy, python3-pil, fonts-league-spartan, fonts-noto-core and fonts-noto-cjk. Name any of grounds, boards,
props, balls and bags to make only those (grounds make the boards too).
"""

import sys
from pathlib import Path

import numpy as np

import bags
import balls
import pitch
import props
import scenery
import textures
import themes
import views
from mesh import Mesh, vec, write_glb
from stands import BOARD_TILE, Bowl

ASSETS = Path(__file__).resolve().parents[2] / "assets"
DRESSING = "sprites/non_retina/game_play/stadium_assets"
# The boards round the pitch: the game's name, and words that each language's table gives (Board_ keys).
MODERN_BOARDS = [("BRELLIX", 0x16275A, 0xC3FD50), ("Board_Top_Corner", 0x7A35D6, 0xFFFFFF),
                 ("Board_Fair_Play", 0x0E7F8C, 0xFFFFFF), ("Board_Golden_Boot", 0xE2621B, 0xFFF3D0)]
OLD_BOARDS = [("BRELLIX", 0x7A1630, 0xF6E7BE), ("Board_Hot_Pies", 0x1C4A36, 0xF6E7BE),
              ("Board_Evening_Whistle", 0xD9C9A0, 0x2A2430), ("Board_Strong_Tea", 0x1B2F5E, 0xF2C14E)]
LANGUAGES = ["en", "es", "fr", "nl", "uk", "de", "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"]
# Where League Spartan has no letters of the script, as the game's labels choose: a font and its face in it.
BOARD_FONTS = {"uk": ("NotoSans-Bold.ttf", 0), "ru": ("NotoSans-Bold.ttf", 0),
               "zh-Hans": ("NotoSansCJK-Bold.ttc", 2), "zh-Hant": ("NotoSansCJK-Bold.ttc", 3)}


def output(name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def save(image, name):
    image.save(output(name), optimize=True, **({"quality": 86, "subsampling": 0} if name.endswith(".jpg") else {}))


def finish_ground(theme, rng, structure, detail, meshes):
    """Adds what every ground has. The sky comes last, so that what covers it is drawn first."""
    pitch.add_markings(structure)
    pitch.add_far_goal(structure)
    backdrop = theme.mesh()
    views.add_landscape(backdrop, detail, theme, rng)
    structure.place(backdrop, vec(0, 0, 0))
    scenery.add_land(structure, theme)
    scenery.add_sky(structure, theme)
    meshes = {"Turf": pitch.turf(theme), "Structure": structure, "Detail": detail, **meshes}
    write_glb(output(f"models/grounds/{theme.name}.glb"), meshes)
    save(textures.turf(theme, rng), f"{DRESSING}/stadium_{theme.name}_texture.jpg")
    print(theme.name, {name: len(mesh.indices) // 3 for name, mesh in meshes.items()}, "triangles")


def make_stadium(theme):
    rng = np.random.default_rng(7)
    bowl, glow = Bowl(theme), Mesh()
    bowl.add_floodlights(glow, lattice=theme is themes.ENGLAND)
    finish_ground(theme, rng, bowl.structure, bowl.detail, {"Crowd": bowl.crowd, "Seats": bowl.seats, "Boards": bowl.boards,
                                                            "Shadow": pitch.stand_shadow(theme), "Glow": glow})
    save(textures.crowd(theme, rng, 0.97), f"{DRESSING}/stadium_crowd_{theme.name}.jpg")
    save(textures.crowd(theme, rng, 0.75).resize((512, 256), textures.Image.LANCZOS), f"{DRESSING}/seat_{theme.name}_texture.jpg")
    save(textures.flag(theme), f"{DRESSING}/flags/flag_{theme.name}_single.png")
    if theme is not themes.SPAIN:  # Its fans hold up their ordinary flag.
        save(textures.banner(*theme.team[:2]), f"{DRESSING}/flags/flag_{theme.name}_double.png")


def make_training_ground():
    theme, rng = themes.TRAINING, np.random.default_rng(11)
    structure, boards = theme.mesh(), Mesh()
    views.add_training_ground(structure, theme, rng)
    corners = [(-24, 0), (24, 0), (24, 1), (-24, 1)]
    boards.face([(x, y, theme.back_wall) for x, y in corners], vec(0.78, 0.8, 0.84), scenery.FRONT,
                uvs=[(x / BOARD_TILE + 0.125, -y) for x, y in corners], lit=False)
    finish_ground(theme, rng, structure, theme.mesh(), {"Boards": boards})


def make_grounds():
    for theme in themes.STADIUMS:
        make_stadium(theme)
    make_training_ground()
    make_boards()
    save(textures.stand_shadow(scalloped=False), f"{DRESSING}/shadows/usa_shadow.png")
    save(textures.stand_shadow(scalloped=True), f"{DRESSING}/shadows/brazil_shadow.png")


def table(language):
    """A language's texts, as the game reads assets/texts."""
    texts = {}
    for line in (ASSETS / "texts" / f"{language}.txt").read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, text = line.split("=", 1)
            texts.setdefault(key.strip(), text.strip())
    return texts


def make_boards():
    """The boards in each language: English's picture has the plain name, another's ends in its code."""
    for language in LANGUAGES:
        texts, ending = table(language), "" if language == "en" else f"_{language}"
        worded = lambda panels: [(texts[key] if key.startswith("Board_") else key, ground, letters) for key, ground, letters in panels]
        fonts = [(textures.FONT, 0)] + [BOARD_FONTS.get(language, (textures.FONT, 0))] * 3
        folders = ("stadium_assets", DRESSING) if language == "en" else ("stadium_assets",)
        for folder in folders:
            save(textures.boards(worded(MODERN_BOARDS), fonts), f"{folder}/adverts_usa_texture{ending}.jpg")
        save(textures.boards(worded(OLD_BOARDS), fonts), f"{DRESSING}/adverts_old_texture{ending}.jpg")
        # The fans' banner behind the goal cheers in the same words as the boards.
        save(textures.banner(0xF2EFE4, 0x16213F, texts["Board_Come_On"], BOARD_FONTS.get(language, (textures.FONT, 0))),
             f"{DRESSING}/flags/flag_neutral_double{ending}.png")


def make_props():
    write_glb(output("models/goal.glb"), {"Frame": props.goal_frame(), "Net": props.goal_net(), "Shadow": props.goal_shadow()})
    write_glb(output("models/props.glb"), {"Ball": props.ball(), "Target": props.target(), "Shard": props.shard(),
                                           "Quad": props.quad(), "FlagCloth": props.flag_cloth(), "FlagPole": props.flag_pole()})
    save(textures.blurred_stadium(), "sprites/backgrounds/stadium_blur.png")
    save(textures.net(), "textures/effects/net.png")
    save(textures.soft_disc(), "textures/effects/soft_disc.png")
    save(textures.puff(np.random.default_rng(3)), "textures/effects/puff.png")


def make_balls():
    for ball_id, pattern in balls.PATTERNS.items():
        save(balls.texture(pattern), f"textures/ball/{ball_id}.jpg")
        save(balls.icon(pattern), f"sprites/non_retina/zure_vodor/customise/balls/{ball_id}.png")


def make_bags():
    write_glb(output("models/bags.glb"), bags.models())
    for name in bags.BAG_LOOKS:
        # The season bags' keys carry the prefix that the asset index drops.
        folder = "bag_textures" if name.startswith("season") else "textures/bag_textures"
        save(bags.bag_texture(name), f"{folder}/{name}.png")
    for name in bags.CARD_LOOKS:
        save(bags.card_texture(name), f"textures/card_textures/{name}.png")
    for name in bags.BACKDROPS:
        save(bags.backdrop(name), f"sprites/non_retina/bag_opening/{name}.png")


if __name__ == "__main__":
    makers = {"grounds": make_grounds, "boards": make_boards, "props": make_props, "balls": make_balls, "bags": make_bags}
    for name in sys.argv[1:] or makers:
        makers[name]()
