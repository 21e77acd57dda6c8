import QtQuick

// The root of a scene. Its items fill the canvas; its 3D nodes go into the world that all scenes share.
Item {
    readonly property bool isScene: true
    // For a scene whose world does nothing but idle: while it is the active scene, the world's life moves on
    // the decorations' beat, and the frames between two beats draw nothing (engine::WorldTime).
    property bool worldOnTheBeat: false

    anchors.fill: parent
}
