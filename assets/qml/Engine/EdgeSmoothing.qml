import QtQuick

// One pass over the world's picture that smooths the stair-steps along its edges, at a fraction of what
// multisampling costs a renderer without a graphics card.
ShaderEffect {
    // One pixel of the picture, in texture coordinates.
    readonly property size pixel: Qt.size(1 / Math.max(1, width), 1 / Math.max(1, height))

    // The picture is opaque.
    blending: false
    fragmentShader: "qrc:/shaders/edge_smoothing.frag.qsb"

    // A shader that does not load leaves the world blank: that is a fault of the build, not a look.
    onStatusChanged: if (status === ShaderEffect.Error) throw new Error("The edge smoothing shader failed: " + log)
}
