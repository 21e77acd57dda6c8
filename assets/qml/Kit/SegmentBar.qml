import QtQuick
import Engine

// A bar of segments: the player's own level, then the ball's bonus, then what is still to gain.
Item {
    id: bar

    property int total: 11
    property int player
    property int ball
    // The segment that pulses, to show the next upgrade; -1 for none.
    property int pulsed: -1

    width: 200
    height: 14

    Row {
        id: row
        anchors.fill: parent
        spacing: bar.width * 0.005

        Repeater {
            model: Math.max(bar.total, 0)

            Rectangle {
                id: segment
                readonly property bool first: index === 0
                readonly property bool last: index === bar.total - 1
                readonly property color filled: index < bar.player ? "#FF9412" : index < bar.player + bar.ball ? "#B8F90D" : Qt.rgba(1, 1, 1, 0.3)

                width: (bar.width - row.spacing * (bar.total - 1)) / bar.total
                height: bar.height
                radius: first || last ? height / 2 : 2
                // The next segment to fill pulses between empty and lime, on the decorations' beat.
                readonly property real lit: index === bar.pulsed && bar.visible ? PixelSteps.level(PixelSteps.swing(PixelSteps.time, 0, 1, 0.8)) : 0
                color: index === bar.pulsed && bar.visible
                       ? Qt.rgba(1 - lit * (1 - 0xB8 / 255), 1 - lit * (1 - 0xF9 / 255), 1 - lit * (1 - 0x0D / 255), 0.3 + 0.7 * lit)
                       : filled
            }
        }
    }
}
