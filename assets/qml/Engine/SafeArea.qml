import QtQuick

// The part of its parent that is clear of a phone's notch and gesture bar. A desktop window has neither.
Item {
    readonly property bool isPhone: Qt.platform.os === "android" || Qt.platform.os === "ios"
    // Further room to leave at the bottom.
    property real reservedBelow: 0

    anchors { fill: parent; topMargin: isPhone ? 36 : 0; bottomMargin: (isPhone ? 16 : 0) + reservedBelow }
}
