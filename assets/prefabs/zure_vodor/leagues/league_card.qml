import QtQuick
import Engine
import Kit

// One league of the ladder: a circle on the track with the bar down to the league below, and the plate.
Item {
    id: card

    // Set by code.
    property bool entered
    property bool reached
    property bool filled
    property color circleColor: "#2047CC"
    property string emblem: "Sprites/Atlases/Leaderboard/league_emblem_0"
    property int flashes
    property int plateFlashes
    // A quarter of the circle's step, in ms: its flash goes white over it and back over it, and the circle
    // grows or shrinks over two of them (a climb's step is quicker than a fall's). The plate's flash likewise;
    // the new league's last flash only lights the plate, without its swell.
    property int circleQuarter: 175
    property int plateQuarter: 175
    property bool plateSwells: true
    // The league left by a fall goes out at once, before the bars empty: no shrink, no flash.
    property bool circleAtOnce

    width: parent ? parent.width : 358
    height: 86

    // The bar to the league below: it grows from the bottom as the player climbs.
    Item {
        id: bar
        x: 38; y: 46
        width: 10
        height: card.height
        z: -1

        Rectangle { anchors.fill: parent; radius: 5; color: Qt.alpha(Theme.ink, 0.75); border { width: 1; color: Theme.edge } }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: card.filled ? parent.height : 0
            radius: 5
            color: "#94E53F"
            Behavior on height { NumberAnimation { duration: 350 } }
        }
    }
    Item {
        id: circle
        x: 23; y: 23
        width: 40; height: 40

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.ink }
        Rectangle {
            id: dot
            objectName: "leagueCircle"
            anchors.centerIn: parent
            width: 30; height: 30
            radius: 15
            color: flash.running ? "#FFFFFF" : card.circleColor
            scale: card.reached ? 1 : 0.62
            border { width: 2; color: Qt.lighter(card.circleColor, 1.3) }
            Behavior on scale { enabled: !card.circleAtOnce; NumberAnimation { duration: 2 * card.circleQuarter; easing.type: card.reached ? Easing.OutBack : Easing.InBack } }
            Behavior on color { enabled: !card.circleAtOnce; ColorAnimation { duration: card.circleQuarter } }
        }
    }
    Item {
        id: holder
        x: 78
        y: 8
        width: parent.width - 86
        height: 70
        opacity: card.entered ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 500 } }

        Item {
            id: plateBox
            width: parent.width
            height: parent.height
            x: card.entered ? 0 : width / 2
            scale: plateFlash.running && card.plateSwells ? 1.1 : 1
            Behavior on x { NumberAnimation { duration: 700; easing.type: Easing.OutBack; easing.overshoot: 1 } }
            Behavior on scale { NumberAnimation { duration: card.plateQuarter } }

            // The plate takes the league's colour; a shade over it keeps the name readable on pale ones.
            Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -6 } radius: 19; color: Theme.ink }
            Rectangle {
                id: plate
                anchors.fill: parent
                radius: 16
                color: "#51AAF3"
                border { width: 2; color: Qt.lighter(plate.color, 1.25) }
            }
            Rectangle {
                anchors { fill: parent; margins: 2 }
                radius: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.18) }
                    GradientStop { position: 0.5; color: Qt.rgba(0.04, 0.07, 0.22, 0.25) }
                    GradientStop { position: 1; color: Qt.rgba(0.04, 0.07, 0.22, 0.55) }
                }
            }
            Sprite {
                x: 10; anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52
                fit: true
                objectName: "leagueEmblem"
                sprite: card.emblem
                color: card.reached ? "#FFFFFF" : "#8698D6"
            }
            Heading { id: name; objectName: "leagueName"; x: 72; width: parent.width - 84; height: parent.height; size: 22; align: Qt.AlignLeft; shadow: 3 }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#FFFFFF"
                opacity: plateFlash.running ? 0.55 : 0
                Behavior on opacity { NumberAnimation { duration: card.plateQuarter } }
            }
        }
    }
    // A pulse of white on the circle each time the league is reached or left, and on the plate when it is
    // reached on the way up.
    Timer { id: flash; interval: card.circleQuarter }
    onFlashesChanged: flash.restart()
    Timer { id: plateFlash; interval: card.plateQuarter }
    onPlateFlashesChanged: plateFlash.restart()

    Script {
        type: "LeagueCard"
        property Item leagueNameText: name
        property Item leagueCardImage: plate
        property Item circleFill: circle
        property Item fill: bar
    }
}
