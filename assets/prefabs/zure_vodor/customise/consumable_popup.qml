import QtQuick
import Engine
import Kit

// What one consumable does.
PopupFrame {
    id: popup

    objectName: "consumablePopup"
    readonly property Item descriptionText: description
    readonly property Item iconImage: icon

    content: [
        Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; fit: true },
        Body { id: description; width: popup.contentWidth; height: 90; valign: Qt.AlignTop }
    ]
}
