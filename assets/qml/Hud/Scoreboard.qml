import QtQuick
import Engine
import Kit

// The two players' cards, along the top of a match.
Item {
    id: board

    property Item wind
    property Item hurryGlow

    width: 382
    height: mine.height

    Script {
        type: "NonInteractableUI"

        property Item icon: modeIcon
        property Item playerCard: mine
        property Item opponentCard: theirs
        property Item windPanel: board.wind
    }

    PlayerCard { id: mine; objectName: "playerCard"; width: board.width / 2 + 1; hurryGlow: board.hurryGlow }
    PlayerCard { id: theirs; objectName: "opponentCard"; x: board.width / 2 - 1; width: mine.width; opponent: true }
    Sprite { id: modeIcon; anchors.centerIn: parent; width: 62; height: 62; fit: true }
}
