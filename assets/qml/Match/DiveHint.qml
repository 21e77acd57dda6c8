import QtQuick
import Engine
import Kit

// Tells the keeper that it is his turn and when to dive, and after a mistimed dive what went wrong.
Well {
    id: hint
    objectName: "diveHint"
    // Clear of the chat and pause buttons in the bottom corners.
    width: 262
    height: 62
    radius: height / 2

    Script { type: "DiveHint"; property Item text: line; property Item warning: mistimed }

    // Shown over the usual look after a mistimed dive.
    Rectangle {
        id: mistimed
        objectName: "mistimed"
        anchors.fill: parent
        radius: parent.radius
        visible: false
        color: Qt.alpha(Theme.red, 0.3)
        border { width: 2; color: Theme.red }
    }
    Sprite { x: 11; y: 10; width: 32; height: 32; sprite: "Sprites/NonRetina/Common/AttributeIcons/goalkeeping" }
    Heading {
        id: line
        objectName: "diveHintText"
        anchors { fill: parent; leftMargin: 50; rightMargin: 16; topMargin: 4; bottomMargin: 4 }
        size: 14
        caps: false
        wrap: true
    }
}
