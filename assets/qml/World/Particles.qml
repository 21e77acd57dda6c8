import QtQuick
import QtQuick3D
import Engine

// Many small copies of a mesh, drawn in one call; see engine/world/particles.h. Vectors are in the game's axes.
Node {
    id: root

    // Plays whenever it becomes active; if prewarmed, as if it had long been playing.
    property bool autoplay: false
    property bool prewarm: false
    // How many come at once, and how many each second after that.
    property int burst: 0
    property real rate: 0

    // Each particle draws its own from these ranges.
    property var lifetime: [1, 1]
    property var speed: [1, 1]
    property var colors: ["white"]
    // Multiplies the colours, for something that glows.
    property real brightness: 1
    // They start in a box of this size and leave within `spread` degrees of the direction.
    property var area: [0, 0, 0]
    property var direction: [0, 1, 0]
    property real spread: 20

    property real gravity: 0
    property real drag: 0
    // Degrees a second, at most.
    property real spin: 0
    // The height at birth and at death, and the width as a multiple of it.
    property var size: [0.1, 0.1]
    property real stretch: 1
    // The shares of its life that a particle takes to fade in and to fade out.
    property var fade: [0, 0.3]

    // A billboard faces the camera; anything else tumbles.
    property bool billboard: true
    property string texture: "Textures/Effects/SoftDisc"
    property string part: "Quad"

    Mesh {
        id: copies
        visible: false
        model: "Models/Props"
        part: root.part
        instancing: InstanceTable {}
        materials: Surface {
            property bool billboard: root.billboard
            property real brightness: root.brightness
            shading: "particle"
            texture: root.texture
            blended: true
            cullMode: Material.NoCulling
        }
    }
    Script { type: "engine::Particles"; property Node model: copies }
    // Each particle's size is in the reach of its copy.
    Script { type: "engine::Lively" }
}
