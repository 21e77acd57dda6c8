import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// One button of the tab bar.
Tap {
    id: button

    // Its width, against that of the other buttons.
    property real share: 1

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 60 * share
    checkable: true
    autoExclusive: true

    // The button's face, drawn at the plain width: ToggleAesthetic stretches it across by `share`, as the
    // bar lays the button out, and squeezes the icon and the title back by as much.
    Item {
        id: body
        objectName: "face"
        anchors.centerIn: parent
        width: parent.width / button.share
        height: parent.height

        Sprite { id: ground; anchors { fill: parent; leftMargin: -0.5; rightMargin: -0.5 } }
        Rectangle {
            anchors { fill: parent; topMargin: -6; bottomMargin: -radius }
            opacity: chosen.opacity
            radius: 14
            border { width: 2; color: Theme.lime }
            gradient: Gradient {
                GradientStop { position: 0; color: "#3F8BFF" }
                GradientStop { position: 1; color: "#1A3DB8" }
            }
        }
        Item {
            id: iconHolder
            objectName: "icon"
            anchors.centerIn: parent
            width: 48
            height: 48

            Item {
                anchors.fill: parent
                scale: button.held ? 0.88 : 1

                Sprite { id: unchosen; anchors.fill: parent }
                Sprite { id: chosen; anchors.fill: parent; opacity: 0 }
            }
        }
        Heading {
            id: title
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
            height: 20
            size: 16
        }
    }
    Badge { id: badge; objectName: "badge"; x: button.width / 2 + 8; y: 7 }
    Script {
        type: "ToggleAesthetic"
        property real lerpInTime: 0.14
        property real lerpOutTime: 0.1
        property point defaultPosition: Qt.point(0, 0)
        property point selectedPosition: Qt.point(0, 21)
        property Item body: body
        property Item backGroundImage: ground
        property Item icon: iconHolder
        property Item defaultImage: unchosen
        property Item selectedImage: chosen
        property Item iconText: title
        property Item notify: badge
        property Item notifyText: badge.label
    }
}
