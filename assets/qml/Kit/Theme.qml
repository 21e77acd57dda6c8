pragma Singleton
import QtQuick

// The colours, type sizes and measures that every screen shares.
QtObject {
    // Grounds, darkest first.
    readonly property color ink: "#0A1238"
    readonly property color well: "#0C1647"
    readonly property color navy: "#14226B"
    readonly property color surface: "#1E318A"
    readonly property color raised: "#2B45B0"
    readonly property color edge: "#4462D6"

    readonly property color lime: "#C3FD50"
    readonly property color orange: "#FF9412"
    readonly property color green: "#2FD160"
    readonly property color blue: "#2F92FF"
    readonly property color purple: "#A259FF"
    readonly property color red: "#FF4760"
    readonly property color gold: "#FFC92B"

    readonly property color text: "#FFFFFF"
    readonly property color textSoft: "#C5D2FA"
    readonly property color textFaint: "#8698D6"

    readonly property string displayFont: "League Spartan"
    readonly property string bodyFont: "Noto Sans"
    readonly property int titleSize: 34
    readonly property int headingSize: 24
    readonly property int bodySize: 15
    readonly property int captionSize: 12

    readonly property int margin: 16
    readonly property int gap: 10
    readonly property int radius: 16
    readonly property int topBarHeight: 76
    readonly property int tabBarHeight: 72

    // How far buttons lean, as the sideways shift for each unit of height.
    readonly property real slant: 0.16
    readonly property real pressedScale: 0.95
    // Milliseconds for a control to answer a touch.
    readonly property int quick: 80

    // `tone` is lime, orange, green, blue, purple, red, navy or disabled.
    function buttonSprite(tone) {
        return "Sprites/NonRetina/Common/TiltedButton/" + tone + "_tilted_button"
    }
}
