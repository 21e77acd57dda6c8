import QtQuick
import Engine
import Kit

// The practice lives, and the wait for their refill. A tap offers another.
Pressable {
    id: counter

    objectName: "livesCounter"
    width: 98
    height: 44

    Well {
        anchors { fill: parent; leftMargin: 14; topMargin: 7; bottomMargin: 7 }
        radius: height / 2

        Heading {
            id: timer
            objectName: "livesTimer"
            anchors { fill: parent; leftMargin: 29; rightMargin: 7 }
            size: 16
            shadow: 0
        }
    }
    Icon {
        name: "heart"
        size: 44

        Heading { id: count; objectName: "livesCount"; anchors { fill: parent; bottomMargin: 2 } size: 21; outline: 1.5; outlineColor: Theme.ink }
        Rectangle {
            x: 28; y: 27
            width: 16; height: 16
            radius: 8
            color: Theme.green
            border { width: 1.5; color: Theme.ink }

            Glyph { anchors.centerIn: parent; name: "plus"; size: 10 }
        }
    }
    Script {
        type: "TopPanelLiveUpdater"

        property Item livesText: count
        property Item timerText: timer
        property Item addLivesButton: counter
    }
}
