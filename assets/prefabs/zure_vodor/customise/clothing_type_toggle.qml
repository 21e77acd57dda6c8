import QtQuick
import Engine
import Kit

// One outfit category of the styles page, with a count of the items not looked at yet.
Pressable {
    id: toggle

    // As wide as its name needs, and no narrower than its icon's tile; the row narrows every tab alike when
    // a language's names need more than it has.
    readonly property real wantedWidth: Math.max(54, label.implicitWidth + 10)
    width: wantedWidth * (parent && parent.share !== undefined ? parent.share : 1)
    height: 70
    checkable: true
    autoExclusive: true

    ButtonFace { anchors.fill: parent; button: toggle; tone: toggle.checked ? "lime" : "navy" }
    Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 36; height: 36; fit: true }
    Heading {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
        height: 16
        size: 11
        color: toggle.checked ? Theme.ink : Theme.textSoft
        shadow: 0
    }
    Badge { id: count; objectName: "badge"; anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }

    Script {
        type: "CosmeticCategorySetter"
        property Item labelText: label
        property Item labelImage: icon
        property Item notify: count
    }
}
