import QtQuick

// Smooths the stair-steps along the edges of the world's picture, at a fraction of what multisampling costs a
// renderer without a graphics card. Two opaque passes share the work: the upper one copies every pixel with
// nothing to smooth and leaves out the rest, which the lower one smooths. The window draws opaque things from
// the front, and its depth test then spares the lower, costly pass every pixel that the upper one drew: a
// software renderer would otherwise run all of the costly shader for every pixel, whichever way it branches.
Item {
    id: smoothing

    // The picture, which is opaque.
    property variant source
    // Its size in pixels, and the part of it that fills this item, in texture coordinates.
    property size sourceSize: Qt.size(width, height)
    property rect area: Qt.rect(0, 0, 1, 1)

    component Pass: ShaderEffect {
        readonly property variant source: smoothing.source
        // One pixel of the picture, in texture coordinates.
        readonly property size pixel: Qt.size(1 / Math.max(1, smoothing.sourceSize.width), 1 / Math.max(1, smoothing.sourceSize.height))
        readonly property rect area: smoothing.area

        anchors.fill: parent
        blending: false
        // A shader that does not load leaves the world blank: that is a fault of the build, not a look.
        onStatusChanged: if (status === ShaderEffect.Error) throw new Error("The edge smoothing shader failed: " + log)
    }

    Pass { fragmentShader: "qrc:/shaders/edge_smoothing.frag.qsb" }
    Pass { fragmentShader: "qrc:/shaders/flat_pixels.frag.qsb" }
}
