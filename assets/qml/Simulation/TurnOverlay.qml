import QtQuick
import Kit

// Whose turn it is, the tally, and how the last shot went.
Item {
    id: overlay

    property bool striking: true
    // Until the ball is kicked.
    property bool waiting
    property int goals
    property int saves
    property string verdict
    property bool good

    anchors.fill: parent
    onVerdictChanged: if (verdict) pop.restart()

    Row {
        x: Theme.margin + 4
        y: Theme.margin + 7
        spacing: 14

        Chip { objectName: "Goals"; width: 76; picture: "Sprites/Icons/ball"; caption: overlay.goals }
        Chip { objectName: "Saves"; width: 76; picture: "Sprites/NonRetina/Common/AttributeIcons/goalkeeping"; caption: overlay.saves }
    }
    Heading {
        objectName: "Verdict"
        y: parent.height * 0.15
        width: parent.width
        height: 80
        size: 58
        outline: 4
        outlineColor: Theme.ink
        shadow: 4
        text: overlay.verdict
        color: overlay.good ? Theme.lime : Theme.text

        NumberAnimation on scale { id: pop; running: false; from: 0.4; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        width: 310
        height: 36
        radius: height / 2
        opacity: overlay.waiting ? 0.85 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
        Body {
            anchors.fill: parent
            color: Theme.text
            text: overlay.striking ? "Swipe from the ball to shoot" : "Swipe towards the ball as it is kicked"
        }
    }
}
