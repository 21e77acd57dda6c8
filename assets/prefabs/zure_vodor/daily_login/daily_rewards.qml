import QtQuick
import Engine
import Kit

// The seven-day login calendar. A tap anywhere on it collects today's reward.
Item {
    id: popup

    objectName: "dailyRewards"
    anchors.fill: parent

    // One of the first six days. Code sets `status`: 0 to come, 1 today's, 2 claimed, 3 missed.
    component DayCard: Item {
        id: card
        property int status
        property alias titleLabel: title
        property alias pictureSprite: picture
        property alias overlayItem: overlay
        property alias tickSprite: tick
        property alias bottomLabel: bottom

        width: 94
        height: 124

        Sprite {
            anchors.fill: parent
            slice: 18
            sprite: card.status === 1 ? "Sprites/NonRetina/ZureVodor/DailyLogin/day_card_today"
                                      : "Sprites/NonRetina/ZureVodor/DailyLogin/day_card"
        }
        Item {
            anchors.fill: parent
            Label {
                id: title
                objectName: "title"
                x: 4; y: 6; width: parent.width - 8; height: 22
                family: Theme.displayFont
                weight: Font.ExtraBold
                size: 15
                rich: true
                align: Qt.AlignHCenter
                valign: Qt.AlignVCenter
                color: Theme.text
                shadow: 2
            }
            Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 58; height: 58; fit: true }
            Item {
                id: overlay
                anchors.fill: parent
                visible: false
                Sprite { anchors.fill: parent; anchors.margins: 3; sprite: "Sprites/Effects/rounded"; slice: 12; color: Qt.alpha(Theme.ink, 0.6) }
                Sprite { id: tick; anchors.horizontalCenter: parent.horizontalCenter; y: 32; width: 48; height: 48; sprite: "Sprites/NonRetina/ZureVodor/DailyLogin/tick" }
            }
        }
        Heading {
            id: bottom
            objectName: "bottomText"
            x: 4; y: parent.height - 30; width: parent.width - 8; height: 24
            size: 14
            color: card.status === 3 ? "#FF8A9A" : Theme.text
        }
        // Today's card swells and settles, on the decorations' beat.
        scale: card.status === 1 && visible ? PixelSteps.grow(card, PixelSteps.swing(PixelSteps.time, 1, 1.05, 1.2)) : 1
    }

    PopupFrame {
        id: frame
        key: "DAILY_REWARDS"
        closable: false
        width: 340
        content: [
            Body {
                width: frame.contentWidth
                height: 36
                key: "Daily_Login_Hint"
                size: 13
                color: Theme.text
            },
            Grid {
                id: days
                objectName: "days"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: 8

                DayCard { id: d0; objectName: "day1"; Script { type: "DailyRewardSingleCard"; property Item titleText: d0.titleLabel; property Item cardImage: d0.pictureSprite; property Item overlay: d0.overlayItem; property Item tickIcon: d0.tickSprite; property Item bottomText: d0.bottomLabel } }
                DayCard { id: d1; objectName: "day2"; Script { type: "DailyRewardSingleCard"; property Item titleText: d1.titleLabel; property Item cardImage: d1.pictureSprite; property Item overlay: d1.overlayItem; property Item tickIcon: d1.tickSprite; property Item bottomText: d1.bottomLabel } }
                DayCard { id: d2; objectName: "day3"; Script { type: "DailyRewardSingleCard"; property Item titleText: d2.titleLabel; property Item cardImage: d2.pictureSprite; property Item overlay: d2.overlayItem; property Item tickIcon: d2.tickSprite; property Item bottomText: d2.bottomLabel } }
                DayCard { id: d3; objectName: "day4"; Script { type: "DailyRewardSingleCard"; property Item titleText: d3.titleLabel; property Item cardImage: d3.pictureSprite; property Item overlay: d3.overlayItem; property Item tickIcon: d3.tickSprite; property Item bottomText: d3.bottomLabel } }
                DayCard { id: d4; objectName: "day5"; Script { type: "DailyRewardSingleCard"; property Item titleText: d4.titleLabel; property Item cardImage: d4.pictureSprite; property Item overlay: d4.overlayItem; property Item tickIcon: d4.tickSprite; property Item bottomText: d4.bottomLabel } }
                DayCard { id: d5; objectName: "day6"; Script { type: "DailyRewardSingleCard"; property Item titleText: d5.titleLabel; property Item cardImage: d5.pictureSprite; property Item overlay: d5.overlayItem; property Item tickIcon: d5.tickSprite; property Item bottomText: d5.bottomLabel } }
            },
            // The seventh day, with a slot for each of its rewards.
            Item {
                id: seventh
                property int status
                objectName: "day7"
                width: frame.contentWidth
                height: 112

                Sprite {
                    anchors.fill: parent
                    slice: 18
                    sprite: seventh.status === 1 ? "Sprites/NonRetina/ZureVodor/DailyLogin/day_card_today"
                                                 : "Sprites/NonRetina/ZureVodor/DailyLogin/day_card_seven"
                }
                Row {
                    id: slots
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    spacing: 6

                    Item {
                        width: 90; height: 76
                        Label { x: 0; y: 0; width: parent.width; height: 20; family: Theme.displayFont; weight: Font.ExtraBold; size: 15; rich: true; align: Qt.AlignHCenter; valign: Qt.AlignVCenter; color: Theme.text; shadow: 2 }
                        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 52; height: 52; fit: true }
                    }
                    Item {
                        width: 90; height: 76
                        Label { x: 0; y: 0; width: parent.width; height: 20; family: Theme.displayFont; weight: Font.ExtraBold; size: 15; rich: true; align: Qt.AlignHCenter; valign: Qt.AlignVCenter; color: Theme.text; shadow: 2 }
                        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 52; height: 52; fit: true }
                    }
                    Item {
                        width: 90; height: 76
                        Label { x: 0; y: 0; width: parent.width; height: 20; family: Theme.displayFont; weight: Font.ExtraBold; size: 15; rich: true; align: Qt.AlignHCenter; valign: Qt.AlignVCenter; color: Theme.text; shadow: 2 }
                        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 52; height: 52; fit: true }
                    }
                }
                Heading {
                    id: seventhBottom
                    objectName: "bottomText"
                    x: 8; y: parent.height - 30; width: parent.width - 16; height: 24
                    size: 15
                    color: seventh.status === 3 ? "#FF8A9A" : Theme.text
                }
                Script {
                    type: "DailyRewardMultiCard"
                    property Item bottomText: seventhBottom
                    property Item slots: slots
                }
            },
            Heading {
                id: collectCall
                width: frame.contentWidth
                height: 26
                key: "Tap_To_Collect"
                size: 17
                color: Theme.lime
                opacity: visible ? PixelSteps.level(PixelSteps.swing(PixelSteps.time, 1, 0.45, 1.4)) : 1
            }
        ]

        Tap { id: claimArea; objectName: "claimArea"; anchors.fill: parent }
    }

    Script {
        type: "DailyRewardManager"
        property Item button: claimArea
        property Item cardParent: days
        property Item multiCard: seventh
    }
}
