import QtQuick
import Engine
import Kit

// Names the game mode of the match that is about to begin.
Panel {
    objectName: "modeAnnouncement"
    width: 358
    height: 104
    visible: false
    tint: Qt.darker(Theme.purple, 1.35)

    Rays { anchors.centerIn: icon; width: 140; opacity: 0.5 }
    Sprite { id: icon; x: 10; y: 8; width: 88; height: 88 }
    Heading { id: name; objectName: "modeName"; x: 110; y: 9; width: 236; height: 48; size: 30; align: Qt.AlignLeft }
    Body { id: description; x: 110; y: 57; width: 236; height: 40; size: 14; color: Theme.text; align: Qt.AlignLeft; valign: Qt.AlignTop }

    Script { id: slide; type: "CanvasGroupTransition"; property point offset: Qt.point(0, 60); property real animDuration: 0.25 }
    Script {
        type: "GameModeMatchmakingPanel"
        property Item icon: icon
        property Item content: name
        property Item contentDescription: description
        property QtObject animation: slide
    }
}
