import QtQuick
import QtQuick3D
import Engine

// A footballer who wears a player's own looks and kit; see economy/outfit/character_modifier.h.
Footballer {
    id: root

    // False for a figure that always shows the local player, whoever's turn it is.
    property bool takesTurns: true

    Script {
        type: "CharacterModifier"

        property int playerState: root.wearsGloves ? 0 : 1
        property bool takesTurns: root.takesTurns
        property QtObject animator: root.animator
        property Node characterTransform: root.rig
        property Node meshes: root.meshes
        property Node hairParent: root.hairParent
        property QtObject bodyMesh: root.bodyMesh
        property QtObject skin: root.skinSurface
        property string bumpMap: "Textures/Characters/SkinRelief"
    }
}
