import QtQuick
import QtQuick3D
import Engine

// The stadium, which lies under matchmaking, the match and its result.
Scene {
    z: -10

    Sprite { id: blur; objectName: "StadiumPlaceholder"; anchors.fill: parent; sprite: "Sprites/Backgrounds/StadiumBlur" }

    Node {
        Script { type: "StadiumTextures"; property Item blurBG: blur }
    }
}
