import QtQuick
import Engine
import Kit

// The toast.
Panel {
    objectName: "toast"
    anchors.centerIn: parent
    width: row.width + 44
    height: Math.max(row.height, 28) + 22
    radius: 24
    tint: Theme.navy
    border.color: Theme.lime

    Script { id: loading; type: "LoadingAnimation"; property Item image: icon; property Item text: word; property real duration: 1.1 }
    Script {
        type: "FadingFeedback"
        property Item infoText: message
        property Item iconImage: icon
        property var loadingAnimation: loading
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        Sprite { id: icon; anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30; fit: true; sprite: "Sprites/Effects/spinner" }
        Heading { id: word; anchors.verticalCenter: parent.verticalCenter; width: 180; size: 18; align: Qt.AlignLeft }
        Body {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 270)
            weight: Font.Bold
            color: Theme.text
        }
    }
}
