import QtQuick
import Engine
import Kit

// One section of the shop: a heading over a grid of offers.
Column {
    width: parent ? parent.width : 358
    spacing: 10

    Item {
        width: parent.width
        height: 32

        Rectangle { y: 5; width: 5; height: 22; radius: 2.5; color: Theme.lime }
        Heading {
            id: heading
            objectName: "sectionHeading"
            x: 14
            width: parent.width - 14
            height: parent.height
            size: 22
            align: Qt.AlignLeft
            italic: true
        }
    }
    Flow {
        id: items

        // Whole units, so that three always fit a row: a third of a width that the window scales can round over it.
        readonly property real cardWidth: Math.floor((width - 2 * spacing) / 3)

        width: parent.width
        spacing: 11
    }

    Script { type: "ShopSection"; property Item headingText: heading; property Item shopItems: items }
}
