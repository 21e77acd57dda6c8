import QtQuick
import QtQuick3D
import Engine

// The material of the world. It takes no lights, which makes it cheap enough for a software renderer: light is
// baked into the vertex colours. See engine/world/material.h.
CustomMaterial {
    id: surface

    // A picture's asset key; without one the surface is plain.
    property string texture
    property color color: "white"
    // See-through, by the alpha of the colour and the texture.
    property bool blended: false
    // The vertex shader: baked, sunlit (for things that turn), cloth, net, ribbon or particle.
    property string shading: "baked"
    // Other than 0, asks edge smoothing (Engine/EdgeSmoothing) to leave the inside of this opaque, textured
    // surface alone, as multisampling did: in a busy picture such as a crowd, nearly every pixel would pass
    // for an edge. Its edges are still smoothed where it meets another surface, unless that surface is in
    // the same area: give surfaces that may meet different numbers, from 1 to 30.
    property int pictureArea: 0
    // Keeps a small sunlit thing in sight: it shrinks no further once the screen's height spans this many metres.
    property real widestView: 1e6

    // What the shaders read.
    property vector3d fogColor: Qt.vector3d(0.8, 0.85, 0.9)
    property real fogStart: 9
    property real fogDensity: WorldState.fog ? 1 / 58 : 0
    property real lensScale: WorldState.lensScale
    // The area's mark in the alpha of the view's picture, 8 levels apart so that a change shows through
    // the smoothing's mean of four pixels; 0 for none. Only the smoothing may see it: without it, the view's
    // picture is drawn straight into the window, alpha and all.
    readonly property real pictureAreaAlpha: pictureArea > 0 && WorldState.qualityLevel > 0 ? pictureArea * 8 / 255 : 0
    property TextureInput picture: TextureInput {
        enabled: surface.texture !== ""
        texture: Texture {
            source: WorldState.pictureUrl(surface.texture)
            generateMipmaps: true
            mipFilter: Texture.Nearest
        }
    }

    // Qt 6.4 tells the material when its texture dies, even if the material is half destroyed by then.
    Component.onDestruction: picture.texture = null

    shadingMode: CustomMaterial.Unshaded
    vertexShader: Qt.resolvedUrl(`shaders/${shading}.vert`)
    fragmentShader: Qt.resolvedUrl(surface.texture ? "shaders/textured.frag" : "shaders/flat.frag")
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
