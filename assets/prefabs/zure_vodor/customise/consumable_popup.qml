import QtQuick
import Engine
import Kit

// What one consumable does.
PopupFrame {
    id: popup

    objectName: "consumablePopup"

    content: [
        Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; fit: true },
        Body { id: description; width: popup.contentWidth; height: 90; valign: Qt.AlignTop }
    ]

    Script {
        type: "ConsumablePopup"
        property Item titleText: popup.titleLabel
        property Item descriptionText: description
        property Item iconImage: icon
        property Item closeButton: popup.closeButton
    }
}
