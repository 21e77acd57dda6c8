"""The men of a defensive wall wear these half-sized copies of their faces' and kit's pictures.

A wall stands nine metres off and is never seen close: the renderer only ever reads the smaller levels of a full
picture's mipmaps for it, so a copy at half the size looks the same and takes a quarter of the memory. Each is
halved as the mipmaps are made, by the mean of each block of four pixels.

    python3 tools/characters/wall_pictures.py
"""

from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# What the men of StopperFigure.qml wear, but for their socks and boots, which are small already.
WORN = ["102/10280yu75l0hl", "102/10252u81v5c00", "102/102rh0goylxor", "104/104royalhalf0", "105/105white00000"]


def main():
    folder = ASSETS / "textures/characters/wall"
    folder.mkdir(parents=True, exist_ok=True)
    for key in WORN:
        full = Image.open(ASSETS / "outfit_texture" / f"{key}.png").convert("RGB")
        half = full.reduce(2)
        half.save(folder / f"{Path(key).name}.png", optimize=True)


if __name__ == "__main__":
    main()
