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
    Heading { anchors { fill: parent; leftMargin: 44; rightMargin: 14 } size: 15; caps: false; key: "DIVE_HINT" }
}
