import QtQuick
import Engine
import Kit

// The page on which game modes are ticked. It covers the tabs.
Item {
    objectName: "gameModePanel"
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    ScreenBackground {}
    SafeArea {
        Script { type: "SafeArea" }

        ScreenHeader { id: header; y: 14; key: "Mode_Title" }
        Body { anchors.horizontalCenter: parent.horizontalCenter; y: 72; width: 330; height: 44; key: "Mode_Hint" }
        Heading {
            id: selected
            objectName: "selectedModes"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            width: 330
            height: 32
            size: 40
            color: Theme.lime
        }
        Column { id: cards; anchors.horizontalCenter: parent.horizontalCenter; y: 170; spacing: 18 }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: 140 }
    Script {
        type: "TierGameModePanel"
        property Item closeButton: header.backButton
        property Item selectedText: selected
        property Item content: cards
        property string infoPanel: "Prefabs/ZureVodor/Tier/GameModeInfoPanel"
    }
}
