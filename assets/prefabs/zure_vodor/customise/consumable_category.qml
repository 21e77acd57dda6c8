import QtQuick
import Engine
import Kit

// One category of consumables: a title over a grid of cards.
Item {
    id: block

    property alias title: heading.text
    readonly property alias cards: grid

    width: parent ? parent.width : 390
    height: 150

    Heading { id: heading; x: Theme.margin; width: parent.width - 2 * Theme.margin; height: 40; size: 22; align: Qt.AlignLeft }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        columns: 3
        spacing: 10
    }
    Body { anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom } width: parent.width - 40; height: 40; key: "Consumables_Empty"; visible: grid.children.length === 0 }
}
