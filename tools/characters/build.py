"""Makes the footballers' models, textures, clips and dive tuning.

    PATH=/usr/bin:$PATH blender -b -P tools/characters/build.py [-- models textures clips]
"""
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))

import body
import faces
import hair
import head
import keeper_clips
import kits
import striker_clips
from canvas import Canvas, save_picture
from export import File
from skeleton import REST

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MODELS = ASSETS / "models" / "characters"
TEXTURES = ASSETS / "textures" / "characters"
OUTFITS = ASSETS / "outfit_texture"


def figure(feminine):
    build = body.FEMALE if feminine else body.MALE
    parts = {
        part.__name__: part(build)
        for part in (body.shirt, body.shorts, body.socks, body.shoes, body.gloves, body.hands)
    }
    return {"skin": head.head(build, feminine).add(body.limbs(build)), **parts}


def models():
    for name, feminine, shape_count in (("male", False, 4), ("female", True, 10)):
        file = File()
        file.add_skeleton()
        for part, surface in figure(feminine).items():
            file.add_mesh(
                part, surface, dict(list(head.SHAPES.items())[:shape_count]) if part == "skin" else None
            )
        file.save(MODELS / f"{name}.glb")
    for style, _ in hair.STYLES.values():
        file = File()
        file.add_mesh("hair", style().moved(lambda point: point - REST["Hair"]))
        file.save(MODELS / f"hair_{style.__name__}.glb")


def textures():
    parts = figure(feminine=False)
    bare = [surface for part, surface in parts.items() if part != "gloves"]
    for part, (size, paint, items) in kits.WARDROBE.items():
        canvas = Canvas(parts[part], size, [parts[part]] if part == "gloves" else bare)
        for item, design in items.items():
            paint(canvas, *design)
            canvas.save(OUTFITS / item[:3] / f"{item}.png")

    # Both figures share one layout, so every face is painted on the man's head.
    canvas = Canvas(figure(feminine=False)["skin"].add(parts["hands"]), 512, bare)
    for item, face in faces.FACES.items():
        faces.skin(canvas, face)
        canvas.save(OUTFITS / item[:3] / f"{item}.png", shadow_tint="#7a3a30", shadow=0.7)
    save_picture(faces.relief(canvas), TEXTURES / "skin_relief.png", 256)
    for style, colour in hair.STYLES.values():
        save_picture(faces.hair(colour), TEXTURES / f"hair_{style.__name__}.png")


def clips():
    dives = keeper_clips.dives()
    file = File()
    file.add_skeleton()
    for clip in striker_clips.clips() + keeper_clips.clips(dives):
        file.add_clip(clip)
    file.save(MODELS / "clips.glb")
    rows = ",\n".join(f"    {json.dumps(keeper_clips.describe(name, dive))}" for name, dive in dives.items())
    reactions = "".join(f',\n  "{key}": {json.dumps(names)}' for key, names in keeper_clips.REACTIONS.items())
    (ASSETS / "tuning" / "keeper_dives.json").write_text(
        f'{{\n  "jumpAnimations": [\n{rows}\n  ]{reactions}\n}}\n'
    )


if __name__ == "__main__":
    steps = {step.__name__: step for step in (models, textures, clips)}
    for name in sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else steps:
        steps[name]()
