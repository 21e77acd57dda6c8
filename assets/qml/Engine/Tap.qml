import QtQuick
import QtQuick.Templates as T

// A touchable area without looks, on which buttons and toggles are built. Show `held` to make it feel pressed.
T.AbstractButton {
    // When false it still swallows touches, but answers none.
    property bool interactable: true
    readonly property bool held: down && interactable

    signal tapped()
    signal pressBegan()
    signal pressEnded()

    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    onHeldChanged: held ? pressBegan() : pressEnded()
    onClicked: if (interactable) tapped()

    // Takes the touches first, so that a toggle does not flip while it is not interactable.
    MouseArea {
        anchors.fill: parent
        visible: !parent.interactable && parent.checkable
    }
}
