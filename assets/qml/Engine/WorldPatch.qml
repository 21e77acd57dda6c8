import QtQuick
import QtQuick3D
import Engine

// A rectangle of the screen in which the whole world is drawn again over the kept picture of it, while the
// camera holds still (engine/world/quick/still_world.h, which places it). Its own view draws the world a few
// pixels beyond the rectangle, so that the smoothing of the edges inside it reads what the whole picture holds.
Item {
    id: patch

    // Set by the still world, in the window's coordinates.
    property Node scene
    property rect inner
    property size pictureSize: Qt.size(32, 32)
    property real margin: 0
    property matrix4x4 projection
    property vector3d lensPosition
    property quaternion lensRotation
    property bool upsideDown: false

    x: inner.x
    y: inner.y
    width: inner.width
    height: inner.height
    visible: false

    View3D {
        id: view
        x: -patch.margin
        y: -patch.margin
        width: patch.pictureSize.width
        height: patch.pictureSize.height
        smooth: false
        importScene: patch.scene
        camera: lens
        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.NoAA
            backgroundMode: SceneEnvironment.Color
            clearColor: "#0a1230"
        }
        // Drawn only through the smoothing.
        transform: Scale { xScale: 0; yScale: 0 }

        CustomCamera { id: lens; projection: patch.projection; position: patch.lensPosition; rotation: patch.lensRotation }
    }
    EdgeSmoothing {
        source: view
        sourceSize: patch.pictureSize
        area: Qt.rect(patch.margin / patch.pictureSize.width,
                      (patch.upsideDown ? patch.pictureSize.height - patch.margin - patch.height : patch.margin) / patch.pictureSize.height,
                      patch.width / patch.pictureSize.width, patch.height / patch.pictureSize.height)
        anchors.fill: parent
        transform: Scale { yScale: patch.upsideDown ? -1 : 1; origin.y: patch.height / 2 }
    }
}
