import QtQuick
import QtQuick3D
import Kit
import World

// Hangs over a player's head while the connection is bad.
Mesh {
    model: "Models/Props"
    part: "Quad"
    visible: false
    y: 2.3
    scale: Qt.vector3d(0.6, 0.6, 1)
    materials: Surface {
        texture: "Sprites/Glyphs/wifi_off"
        color: Theme.red
        blended: true
        cullMode: Material.NoCulling
    }
}
