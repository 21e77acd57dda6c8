import QtQuick
import Kit

// A popup that stays in the practice scene; see PracticePopup.
Item {
    property alias key: frame.key
    property alias content: frame.content
    property alias dim: backdrop.dim
    readonly property Item popupPanel: frame
    readonly property Item closeButton: frame.closeButton

    anchors.fill: parent
    visible: false

    Backdrop { id: backdrop; dim: 0.7 }
    PopupFrame { id: frame }
}
