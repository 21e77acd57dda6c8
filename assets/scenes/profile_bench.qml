import QtQuick
import Engine
import Kit

// For developers: the profile's controls that no screen of the game shows. The inline name editor, the older
// settings panel, a profile tab's easing and its settling at once, an inset panel, the lookup of the player's
// country, and the settings page with its info rows relabelled.
Scene {
    objectName: "ProfileBench"

    ScreenBackground {}
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 358
        spacing: Theme.gap

        ScreenHeader { title: "Profile bench"; canGoBack: false }

        // The inline name editor: picture, name or field, level and XP.
        Panel {
            id: details
            objectName: "userDetailsRow"
            width: parent.width
            height: 84
            tint: Theme.navy

            Avatar { id: avatar; x: 10; y: 8; width: 68; height: 68; showLevel: false }
            TextField { id: field; objectName: "changeField"; x: 88; y: 8; width: 200; maximumLength: 16; hintKey: "Name_Hint" }
            Heading { id: name; objectName: "username"; x: 88; y: 8; width: 200; height: 34; size: 20; align: Qt.AlignLeft }
            Chip { x: 88; y: 48; width: 64; caption: level.text; Label { id: level; objectName: "level"; visible: false } }
            ProgressBar { id: xp; x: 160; y: 52; width: 130 }
            IconButton { id: edit; objectName: "editButton"; x: parent.width - width - 10; y: 8; glyph: "edit"; tone: "lime" }

            Script {
                type: "ChangeUserDetails"
                property Item editButton: edit
                property Item userImage: avatar.picture
                property Item username: name
                property Item changeField: field
                property Item level: level
                property Item xpFill: xp.fill
            }
        }

        // The older settings panel, which reads a missing setting as off.
        Panel {
            id: oldSettings
            objectName: "oldSettingsPanel"
            width: parent.width
            height: 104
            tint: Theme.navy

            Body { x: 14; y: 10; width: 200; height: 34; text: "Music"; align: Qt.AlignLeft; color: Theme.text }
            ToggleSwitch { id: musicSwitch; objectName: "oldMusicToggle"; x: parent.width - width - 14; y: 10 }
            Body { x: 14; y: 58; width: 200; height: 34; text: "Sound effects"; align: Qt.AlignLeft; color: Theme.text }
            ToggleSwitch { id: soundSwitch; objectName: "oldSoundToggle"; x: parent.width - width - 14; y: 58 }

            Script { type: "Settings"; property Item music: musicSwitch; property Item soundEffect: soundSwitch }
            Script { type: "SettingsHomeScreen" }
        }

        // A tab of the profile popup, easing between its looks, and a marker that slides along with it.
        Panel {
            width: parent.width
            height: 76
            tint: Theme.navy

            Pressable {
                id: easeTab
                objectName: "benchTab"
                x: 14
                y: 6
                width: 140
                height: 40
                checkable: true

                Rectangle { id: tabGround; anchors.fill: parent; radius: 12; color: "#22305E"; border { width: 1.5; color: Qt.alpha(Theme.edge, 0.55) } }
                Heading { id: tabCaption; anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 4; bottomMargin: 6 } size: 16; color: Theme.textSoft; shadow: 0; key: "Settings_Tab" }
                Script {
                    type: "ProfileSettingToggle"
                    property Item defaultImage: tabGround
                    property Item iconText: tabCaption
                    property real lerpInTime: 0.3
                    property real lerpOutTime: 0.3
                    property color unCheckedColor: "#22305E"
                    property color checkedColor: Theme.lime
                    property color unCheckedTextColor: Theme.textSoft
                    property color checkedTextColor: Theme.ink
                    property real checkedHeight: 48
                    property real unCheckedHeight: 40
                }
            }
            SlantButton {
                id: settle
                objectName: "settleButton"
                x: parent.width - width - 14
                y: 4
                width: 180
                height: 44
                tone: "blue"
                key: "Bench_Settle_Tab"
                textSize: 14
            }
            Well {
                id: track
                objectName: "tabTrack"
                x: 14
                y: 60
                width: parent.width - 28
                height: 8
                radius: 4

                Rectangle { id: marker; objectName: "tabMarker"; width: 40; height: 8; radius: 4; color: Theme.lime }
            }
        }

        // A panel inset in its frame by fractions of the frame's size.
        Well {
            objectName: "insetFrame"
            width: parent.width
            height: 120

            Panel {
                objectName: "insetPanel"
                tint: Theme.green
                Body { anchors.fill: parent; text: "Inset 10% top, 20% bottom, 10% each side"; color: Theme.text; size: 13 }
                Script { type: "RescaleProfile"; property real topPadding: 0.1; property real bottomPadding: 0.2; property real sidePadding: 0.2 }
            }
        }

        SlantButton { id: locate; objectName: "locateCountry"; anchors.horizontalCenter: parent.horizontalCenter; width: 240; tone: "blue"; glyph: "globe"; caption: "Find my country" }
        Body { id: place; objectName: "countryText"; width: parent.width; height: 40; color: Theme.text; size: 14 }
        SlantButton { id: infoRows; objectName: "infoRowsButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; tone: "navy"; key: "Bench_Info_Rows"; textSize: 14 }
    }

    // The settings page, shown over the bench with its info rows relabelled.
    Item {
        id: pageCover
        objectName: "benchPageCover"
        anchors.fill: parent
        visible: false

        ScreenBackground {}
        Item { id: pageHolder; x: (parent.width - width) / 2; y: 24; width: 358; height: parent.height - 24 }
        IconButton { id: pageClose; objectName: "benchPageClose"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } tone: "red"; glyph: "close" }
    }

    Script {
        type: "ProfileBench"
        property Item userDetails: details
        property Item locateButton: locate
        property Item placeText: place
        property Item easingTab: easeTab
        property Item tabMarker: marker
        property Item settleButton: settle
        property Item infoRowsButton: infoRows
        property string settingsPage: "Prefabs/ZureVodor/Home/SettingsPage"
        property Item pageHolder: pageHolder
        property Item pageCover: pageCover
        property Item pageCloseButton: pageClose
    }
}
