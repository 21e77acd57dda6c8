import QtQuick
import Engine
import Kit

// Tells of a long shot; see DistanceLabel. The item itself is only the point that the box's tail rests on.
Item {
    id: tip

    // The behaviour that decides when it shows.
    property string viewer
    property bool opensRight: true

    objectName: "distanceLabel"

    Sprite {
        id: box
        x: tip.opensRight ? -6 : 6 - width
        y: -height - 4
        width: 132
        height: 58
        slice: 28

        Heading {
            id: words
            anchors { fill: parent; margins: 10; bottomMargin: 18 }
            size: 19
            color: Theme.navy
            shadow: 0
        }
    }
    Script { type: tip.viewer; property Item distanceText: words; property Item image: box }
}
