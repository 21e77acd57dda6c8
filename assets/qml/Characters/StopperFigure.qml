import QtQuick
import QtQuick3D

// One man of a defensive wall. He faces the striker, and fills the box in which a shot meets him (StopperBody,
// 0.5 m wide and 1.75 m high, about his feet) without reaching out of it: his elbows in his stance and the top
// of his hair.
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

        // He stands behind the plane of the wall, so that a blocked ball, which turns back 0.1 m before that
        // plane, turns as it touches his chest, his shoulders or his face rather than half inside him.
        z: -0.175
        eulerRotation.y: 180
        // The figure stands 0.56 m wide at his elbows and 1.86 m high to his hair.
        scale: Qt.vector3d(0.88, 0.94, 0.94)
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
