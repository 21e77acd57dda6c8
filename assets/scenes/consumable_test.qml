import QtQuick
import Engine
import Hud
import Kit

// For developers: Space equips the consumable, D takes it off.
Scene {
    ScreenBackground {}
    ConsumableButton { id: button; anchors.centerIn: parent }
    Script { type: "ConsumableTest"; property var looks: button.looks }
}
