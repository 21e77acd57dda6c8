import QtQuick
import Engine
import Kit

// The all-purpose message; GenericPopupBasicBuilder fills it.
PopupFrame {
    id: popup

    property bool hasLongButton: false
    readonly property Item descriptionText: description
    readonly property Item leftButton: first
    readonly property Item rightButton: second

    objectName: "genericPopup"
    closable: false
    content: [
        Body { id: description; width: popup.contentWidth; height: Math.max(implicitHeight, 64); size: 16 },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            SlantButton { id: first; objectName: "leftButton"; width: popup.hasLongButton ? 240 : 144; visible: false }
            SlantButton { id: second; objectName: "rightButton"; width: 144; visible: false }
        }
    ]
}
