import QtQuick
import Engine
import Kit

// The turn's wind. It pops up where it is placed, and parks itself `parkedOffset` from there (y upwards).
Panel {
    id: panel

    property point parkedOffset: Qt.point(0, 150)

    objectName: "windPanel"
    anchors { centerIn: parent; verticalCenterOffset: -90 }
    width: 170
    height: 92
    tint: Theme.navy
    visible: false

    Script {
        type: "WindPanel"
        property Item data: reading
        property Item arrow: gust
        property point parkedOffset: panel.parkedOffset
    }

    Row {
        anchors.centerIn: parent
        spacing: 6

        Heading { id: reading; anchors.verticalCenter: parent.verticalCenter; width: 68; size: 17; lineHeight: 1.15; caps: false }
        Sprite { id: gust; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 60; fit: true; sprite: "Sprites/Hud/wind_arrow" }
    }
}
