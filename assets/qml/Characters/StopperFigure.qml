import QtQuick
import QtQuick3D

// One man of a defensive wall. He faces the striker, and is as tall as a shot finds him.
Node {
    id: root

    readonly property var looks: [
        { skin: "10280yu75l0hl", tint: "#bca4a7", hair: "curls" },
        { skin: "10252u81v5c00", tint: "#ffeffc", hair: "quiff" },
        { skin: "102rh0goylxor", tint: "#fff2cb", hair: "spikes" }
    ]
    // His number in the wall, which gives him his face.
    property int place: 0
    readonly property var look: looks[place % looks.length]

    Footballer {
        id: man

        eulerRotation.y: 180
        scale: Qt.vector3d(0.95, 0.95, 0.95)
        controller: "Animators/Stopper"
        seenFar: true
        // Pictures at half size: a wall is never seen close enough to show the full ones (see
        // tools/characters/wall_pictures.py).
        skinSurface.texture: "Textures/Characters/Wall/" + root.look.skin
        skinSurface.color: root.look.tint
        _104Tex: "Textures/Characters/Wall/104royalhalf0"
        _105Tex: "Textures/Characters/Wall/105white00000"
        _106Tex: "OutfitTexture/106/106white00000"
        _107Tex: "OutfitTexture/107/107classic000"

        Hair { parent: man.hairParent; style: root.look.hair }
    }
}
