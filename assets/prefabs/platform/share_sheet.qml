import QtQuick
import Engine
import Kit

// The device's chooser of where a message goes, over everything else. Here the one place it can go is the
// clipboard.
Rectangle {
    id: sheet

    property alias title: frame.title
    property string message
    // The place chosen, or none when the player closes the chooser.
    property string chosenTarget
    signal chosen()

    objectName: "ShareSheet"
    anchors.fill: parent
    z: 1000
    color: Qt.alpha(Theme.ink, 0.82)

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        closeButton.onTapped: { sheet.chosenTarget = ""; sheet.chosen() }
        content: [
            Well {
                width: frame.contentWidth
                height: preview.implicitHeight + 24

                Body {
                    id: preview
                    objectName: "sharedMessage"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    size: 13
                    color: Theme.text
                    align: Qt.AlignLeft
                    wrap: true
                    text: sheet.message
                }
            },
            SlantButton {
                objectName: "copyLink"
                anchors.horizontalCenter: parent.horizontalCenter
                // The place reads on one line in every language.
                width: frame.contentWidth
                wrap: false
                height: 52
                tone: "blue"
                glyph: "copy"
                key: "Share_Target_Clipboard"
                onTapped: { sheet.chosenTarget = "clipboard"; sheet.chosen() }
            }
        ]
    }
}
