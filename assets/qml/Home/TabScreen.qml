import QtQuick
import Engine
import Kit

// The root of a tab's screen: it fills the room between the two bars.
Item {
    id: screen

    // The animations that bring the screen in.
    property list<QtObject> entrances

    anchors.fill: parent

    Script { type: "ScreenManager"; property var screenAnimationComponent: Array.from(screen.entrances) }
}
