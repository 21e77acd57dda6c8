import QtQuick
import Engine
import Kit

// The toast that announces a received item.
Panel {
    objectName: "itemNotification"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 130
    width: 270
    height: 76
    border.color: Theme.gold

    Script {
        type: "ItemNotification"
        property Item iconImage: item.mark
        property Item descriptionText: description
        property point offset: Qt.point(0, 40)
    }

    Showcase { id: item; x: 8; y: 4; width: 68; height: 68 }
    // Laid out three times as large and scaled down, since its text gives a size in those units.
    Heading {
        id: description
        x: 86
        y: 8
        width: 3 * 172
        height: 3 * 60
        scale: 1 / 3
        transformOrigin: Item.TopLeft
        size: 64
        align: Qt.AlignLeft
    }
}
