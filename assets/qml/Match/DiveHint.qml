import QtQuick
import Engine
import Kit

// Tells the keeper that it is his turn, and how to dive.
Well {
    objectName: "diveHint"
    width: 246
    height: 44
    radius: height / 2

    Sprite { x: 10; y: 7; width: 30; height: 30; sprite: "Sprites/NonRetina/Common/AttributeIcons/goalkeeping" }
    Heading {
        anchors { fill: parent; leftMargin: 44; rightMargin: 14; topMargin: 3; bottomMargin: 3 }
        size: 15
        caps: false
        wrap: true
        key: "DIVE_HINT"
    }
}
