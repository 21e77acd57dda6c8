import QtQuick
import QtQuick3D
import Engine
import World

// The material of a footballer, lit so that he stands out from the pitch from either end. `texture` is the
// skin's picture (or the hair's); a dressed figure is one mesh, whose layers 1 to 5 wear the kit's pictures
// (see SkinnedGeometry).
Surface {
    id: surface

    // Moved by a skin's bones; otherwise by its own node.
    property bool skinned: true
    property real sheen: 0.06
    // A normal map's asset key, for the skin.
    property string reliefTexture

    // The kit's pictures' asset keys, and how glossy each is.
    property string shirtTexture
    property string shortsTexture
    property string socksTexture
    property string bootsTexture
    property string glovesTexture
    property vector4d kitSheen: Qt.vector4d(0.06, 0.06, 0, 0.25)
    property real gloveSheen: 0.06

    // Each set out in full: made from one inline component, they drew black.
    property TextureInput shirt: TextureInput {
        enabled: surface.shirtTexture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.shirtTexture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }
    property TextureInput shorts: TextureInput {
        enabled: surface.shortsTexture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.shortsTexture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }
    property TextureInput socks: TextureInput {
        enabled: surface.socksTexture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.socksTexture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }
    property TextureInput boots: TextureInput {
        enabled: surface.bootsTexture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.bootsTexture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }
    property TextureInput gloves: TextureInput {
        enabled: surface.glovesTexture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.glovesTexture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }

    property bool embossed: reliefTexture !== ""
    property TextureInput relief: TextureInput {
        // Without a relief it stands in for the picture, mipmaps and all, so that the two share one copy.
        texture: Texture {
            source: WorldState.pictureUrl(surface.reliefTexture || surface.texture)
            generateMipmaps: !surface.embossed
        }
    }

    // For the same reason as in Surface.
    Component.onDestruction: {
        relief.texture = null
        for (const picture of [shirt, shorts, socks, boots, gloves]) picture.texture = null
    }

    vertexShader: Qt.resolvedUrl(skinned ? "shaders/skinned.vert" : "shaders/rigid.vert")
    fragmentShader: Qt.resolvedUrl("shaders/figure.frag")
}
