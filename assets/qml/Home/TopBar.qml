import QtQuick
import Engine
import Kit

// The player's picture, level and balances, along the top of a scene.
Item {
    readonly property alias gems: gems
    readonly property alias coins: coins
    // How far down it hides what is behind it.
    readonly property real solidHeight: backing.y + backing.height

    width: parent.width
    height: Theme.topBarHeight

    // Reaches up behind a phone's notch.
    Rectangle {
        id: backing
        y: -60
        width: parent.width
        height: 122
        gradient: Gradient {
            GradientStop { position: 0.4; color: "#121E63" }
            GradientStop { position: 1; color: "#22379A" }
        }

        Sprite { anchors.top: parent.bottom; width: parent.width; height: 2; color: Theme.edge }
    }
    Pressable {
        id: profile
        objectName: "profileButton"
        x: 12
        y: 7
        width: 66
        height: 66

        Rectangle { anchors { fill: parent; margins: -3 } radius: 17; color: Theme.ink }
        Avatar { id: avatar; width: parent.width; ring.objectName: "xpRing" }
        Script {
            id: user
            type: "TopPanelUserSetter"
            property Item levelField: avatar.levelLabel
            property Item userImage: avatar.picture
            property Item fillImage: avatar.ring
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 12 }
        y: 10
        spacing: 16

        Balance { id: gems; objectName: "gemCounter"; width: 106; picture: "Sprites/Icons/gem" }
        Balance { id: coins; objectName: "coinCounter"; width: 136; picture: "Sprites/Icons/coin" }
    }
    Script {
        type: "TopPanel"
        property string profilePanel: "Prefabs/ZureVodor/Home/ProfilePanel"
        property Item profileButton: profile
        property Item premiumCurrencyButton: gems
        property Item generalCurrencyButton: coins
        property Item cashField: gems.label
        property Item coinsField: coins.label
        property QtObject gemAnim: gems.glint
        property QtObject coinAnim: coins.glint
        property QtObject topPanelUserSetter: user
        property real animWait: 0.35
        property real animRepeatTime: 7
    }
}
