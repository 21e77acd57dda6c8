import QtQuick

// The root of a scene. Its items fill the canvas; its 3D nodes go into the world that all scenes share.
Item {
    readonly property bool isScene: true

    anchors.fill: parent
}
