import QtQuick
import Engine
import Kit

// The players that a board leaves out between two rows, with arrows that point where they stand.
Item {
    width: parent ? parent.width : 358
    height: 34

    Row {
        anchors.centerIn: parent
        spacing: 10

        Glyph { id: left; anchors.verticalCenter: parent.verticalCenter; name: "arrow"; size: 16; color: Theme.textFaint }
        Label { id: count; objectName: "playerCount"; height: 24; size: 13; color: Theme.textSoft; valign: Qt.AlignVCenter }
        Glyph { id: right; anchors.verticalCenter: parent.verticalCenter; name: "arrow"; size: 16; color: Theme.textFaint }
    }

    Script {
        type: "Leaderboard::PlayerCountSetter"
        property Item leftArrow: left
        property Item playerCountText: count
        property Item rightArrow: right
    }
}
