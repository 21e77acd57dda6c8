import QtQuick
import Engine
import Kit

// What a local stand-in says in passing: a message shared, or why nothing happened.
Item {
    id: notice

    property string key
    property bool failed

    objectName: "PlatformNotice"
    anchors.fill: parent
    z: 1000

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.18 }
        width: Math.min(row.implicitWidth + 44, parent.width - 32)
        height: Math.max(message.implicitHeight, 30) + 24
        radius: 24
        tint: Theme.navy
        border.color: notice.failed ? Theme.red : Theme.lime

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gap

            Glyph { anchors.verticalCenter: parent.verticalCenter; size: 26; name: notice.failed ? "close" : "check"; color: notice.failed ? Theme.red : Theme.lime }
            Body {
                id: message
                objectName: "message"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, notice.width - 120)
                weight: Font.Bold
                color: Theme.text
                key: notice.key
            }
        }
    }
}
