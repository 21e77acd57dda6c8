import QtQuick
import QtQuick3D
import Engine
import World

// The material of a footballer, lit so that he stands out from the pitch from either end.
Surface {
    id: surface

    // Moved by a skin's bones; otherwise by its own node.
    property bool skinned: true
    property real sheen: 0.06
    // A normal map's asset key.
    property string reliefTexture

    property bool embossed: reliefTexture !== ""
    property TextureInput relief: TextureInput {
        // Without a relief it stands in for the picture, mipmaps and all, so that the two share one copy.
        texture: Texture {
            source: WorldState.pictureUrl(surface.reliefTexture || surface.texture)
            generateMipmaps: !surface.embossed
        }
    }

    // For the same reason as in Surface.
    Component.onDestruction: relief.texture = null

    vertexShader: Qt.resolvedUrl(skinned ? "shaders/skinned.vert" : "shaders/rigid.vert")
    fragmentShader: Qt.resolvedUrl("shaders/figure.frag")
}
