import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent
    z: 100

    Tap {
        id: overlay
        objectName: "languageOverlay"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "#030720" }
    }
    PopupFrame {
        id: frame
        key: "Language"
        content: [
            Glyph { x: (frame.contentWidth - width) / 2; name: "globe"; size: 44; color: Theme.lime },
            Grid {
                id: buttons
                // A long list goes into two columns, so that it needs no scrolling. It reads down the first
                // column and then down the second.
                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

                width: frame.contentWidth
                columns: children.length > 6 ? 2 : 1
                rows: Math.ceil(children.length / columns)
                flow: Grid.TopToBottom
                spacing: Theme.gap
            }
        ]
    }
    Script {
        type: "LanguageSelectionPopup"
        property Item popupPanel: frame
        property Item languageButtonContainer: buttons
        property Item closeButton: frame.closeButton
        property Item backgroundOverlay: overlay
        property string reloadNotification: "Prefabs/Language/ReloadNotification"
        property Component languageButtonPrefab: Tap {
            id: button

            property alias caption: label.text
            property bool selected

            width: buttons.cellWidth
            height: 54

            ButtonFace { anchors.fill: parent; button: button; tone: button.selected ? "lime" : "navy" }
            Heading {
                id: label
                anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 4; bottomMargin: 8 }
                caps: false
                size: 22
                color: button.selected ? Theme.ink : Theme.text
                shadow: button.selected ? 0 : 2
            }
            Glyph {
                x: parent.width - width - 16
                y: 14
                visible: button.selected && buttons.columns === 1
                name: "check"
                size: 22
                color: Theme.ink
            }
            Script { type: "LanguageButtonUI" }
        }
    }
}
