import QtQuick
import Kit

// How long it is until all lives are back.
Well {
    readonly property alias label: time

    width: parent.width
    height: 42

    Glyph { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 22; color: Theme.lime }
    Body { x: 42; width: 160; height: parent.height; align: Qt.AlignLeft; wrap: false; key: "Full_lives_in" }
    Heading { id: time; objectName: "refillTime"; x: parent.width - 92; width: 78; height: parent.height; align: Qt.AlignRight; size: 22; color: Theme.lime }
}
