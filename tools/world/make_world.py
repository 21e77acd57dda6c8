#!/usr/bin/python3
"""Makes the models and textures of the grounds, the goal and the balls in assets/.

Needs python3-numpy, python3-pil and fonts-league-spartan. Name any of grounds, props, balls and bags to make only those.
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
MODERN_BOARDS = [("BRELLIX", 0x16275A, 0xC3FD50), ("TOP CORNER", 0x7A35D6, 0xFFFFFF), ("FAIR PLAY", 0x0E7F8C, 0xFFFFFF),
                 ("GOLDEN BOOT", 0xE2621B, 0xFFF3D0)]
OLD_BOARDS = [("BRELLIX", 0x7A1630, 0xF6E7BE), ("HOT PIES", 0x1C4A36, 0xF6E7BE), ("EVENING WHISTLE", 0xD9C9A0, 0x2A2430),
              ("STRONG TEA", 0x1B2F5E, 0xF2C14E)]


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
    save(textures.banner(0xF2EFE4, 0x16213F), f"{DRESSING}/flags/flag_neutral_double.png")
    for folder in ("stadium_assets", DRESSING):
        save(textures.boards(MODERN_BOARDS), f"{folder}/adverts_usa_texture.jpg")
    save(textures.boards(OLD_BOARDS), f"{DRESSING}/adverts_old_texture.jpg")
    save(textures.stand_shadow(scalloped=False), f"{DRESSING}/shadows/usa_shadow.png")
    save(textures.stand_shadow(scalloped=True), f"{DRESSING}/shadows/brazil_shadow.png")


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
    makers = {"grounds": make_grounds, "props": make_props, "balls": make_balls, "bags": make_bags}
    for name in sys.argv[1:] or makers:
        makers[name]()
