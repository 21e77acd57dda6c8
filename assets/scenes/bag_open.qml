import QtQuick
import QtQuick3D
import Engine
import Kit
import Pitch
import World

// Where a bag is opened: it drops in, breathes, shakes and bursts open, and its cards come out one a tap.
// See economy/bag_opening.
Scene {
    id: scene

    objectName: "bagOpenScene"

    // A bag of one type. Its animator's clips are named as the opening asks for them; `openAt` is the moment
    // at which its lid bursts open, when its first card comes out.
    component Bag: Node {
        id: bag

        property string kind
        property string restingClip: "Basic/Advance_BreathingClose"
        property real openAt: 0.4
        property alias texture: skin.texture
        readonly property alias animator: motion

        // What the clips drive.
        property real drop: 0
        property real squash: 1
        property real shake: 0
        property real lid: 0
        property real sink: 1

        visible: false
        y: drop
        eulerRotation.z: shake
        scale: Qt.vector3d(sink * (2 - squash), sink * squash, sink * (2 - squash))

        Surface { id: skin; texture: "Textures/BagTextures/Basic" }
        Mesh { model: "Models/Bags"; part: bag.kind + "Body"; materials: skin }
        Node {
            // The hinge at the back of the rim.
            y: bag.kind === "Pro" ? 0.4464 : bag.kind === "Advance" ? 0.4032 : 0.36
            z: bag.kind === "Pro" ? -0.29 : bag.kind === "Advance" ? -0.27 : -0.25
            eulerRotation.x: -118 * bag.lid

            Mesh { model: "Models/Bags"; part: bag.kind + "Lid"; materials: skin }
        }

        Animator {
            id: motion
            Clip {
                name: "Drop"; trigger: "BagDrop"; next: bag.restingClip
                Track { target: bag; property: "drop"; keys: [[0, 3.2], [0.42, 0, "InQuad"], [0.56, 0.16, "OutQuad"], [0.7, 0, "InQuad"]] }
                Track { target: bag; property: "squash"; keys: [[0, 1.12], [0.42, 1.12], [0.5, 0.82, "OutQuad"], [0.62, 1.06, "OutQuad"], [0.78, 1, "InOutQuad"]] }
                Track { target: bag; property: "lid"; keys: [[0, 0]] }
                Track { target: bag; property: "sink"; keys: [[0, 1]] }
            }
            Clip {
                name: bag.restingClip; loop: true
                Track { target: bag; property: "squash"; keys: [[0, 1], [0.8, 1.035, "InOutSine"], [1.6, 1, "InOutSine"]] }
            }
            // It shakes harder and harder until the lid gives.
            Clip {
                name: "Open"; trigger: "OpenBag"; next: "BreathingOpen"
                Track { target: bag; property: "shake"; keys: [[0, 0], [bag.openAt * 0.25, 4], [bag.openAt * 0.4, -5], [bag.openAt * 0.55, 6], [bag.openAt * 0.7, -7], [bag.openAt * 0.85, 8], [bag.openAt, 0]] }
                Track { target: bag; property: "squash"; keys: [[0, 1], [bag.openAt - 0.08, 0.9, "InQuad"], [bag.openAt + 0.1, 1.12, "OutQuad"], [bag.openAt + 0.4, 1, "InOutQuad"]] }
                Track { target: bag; property: "lid"; keys: [[0, 0], [bag.openAt, 0], [bag.openAt + 0.25, 1.08, "OutQuad"], [bag.openAt + 0.5, 1, "InOutQuad"]] }
            }
            Clip {
                name: "BreathingOpen"; loop: true
                Track { target: bag; property: "squash"; keys: [[0, 1], [0.9, 1.025, "InOutSine"], [1.8, 1, "InOutSine"]] }
                Track { target: bag; property: "lid"; keys: [[0, 1], [0.9, 0.96, "InOutSine"], [1.8, 1, "InOutSine"]] }
            }
            // A puff as the next card leaves.
            Clip {
                name: "Puff"; trigger: "ShowCard"; next: "BreathingOpen"
                Track { target: bag; property: "squash"; keys: [[0, 1], [0.1, 0.9, "OutQuad"], [0.3, 1.08, "OutQuad"], [0.5, 1, "InOutQuad"]] }
                Track { target: bag; property: "lid"; keys: [[0, 1], [0.12, 1.12, "OutQuad"], [0.5, 1, "InOutQuad"]] }
            }
            Clip {
                name: "Away"; trigger: "EndSequence"
                Track { target: bag; property: "sink"; keys: [[0, 1], [0.12, 1.08, "OutQuad"], [0.4, 0, "InBack"]] }
            }
            Clip {
                name: "Skip"; trigger: "SKIP"; next: "BreathingOpen"
                Track { target: bag; property: "shake"; keys: [[0, 0]] }
                Track { target: bag; property: "lid"; keys: [[0, 1]] }
                Track { target: bag; property: "squash"; keys: [[0, 1]] }
            }
        }
        Script { type: "BagOpening::SequenceAnimationState"; property QtObject animator: motion }
    }

    WorldCamera {
        priority: 60
        fieldOfView: 44
        position: Qt.vector3d(0, 1.25, 4.4)
        eulerRotation.x: -6
    }

    // Positions here are Qt's: the camera looks along -z.

    // The backdrop, far behind the bag, in the colours of the bag type.
    Mesh {
        id: backdrop
        property alias texture: backdropSkin.texture
        position: Qt.vector3d(0, 1.4, -7)
        scale: Qt.vector3d(13, 13, 1)
        model: "Models/Props"
        part: "Quad"
        materials: Surface { id: backdropSkin; texture: "Sprites/NonRetina/BagOpening/basic_bag" }
    }

    // Beams that turn behind the bag.
    Node {
        id: rays
        position: Qt.vector3d(0, 0.75, -1.5)

        Repeater3D {
            model: 2
            delegate: Node {
                id: ring
                required property int index
                Repeater3D {
                    model: 10
                    delegate: Mesh {
                        required property int index
                        eulerRotation.z: index * 36 + ring.index * 18
                        scale: Qt.vector3d(1.6, 3.2 - 0.8 * ring.index, 1)
                        model: "Models/Bags"
                        part: "Ray"
                        materials: Surface { color: Qt.rgba(1, 0.93, 0.6, ring.index ? 0.16 : 0.24); blended: true; cullMode: Material.NoCulling }
                    }
                }
            }
        }
        // The first child is the repeater itself; the two rings turn against each other.
        Script { type: "BagOpening::BagRayAnimation"; property real speed: 30; property real offset: 22 }
    }

    Node {
        id: ground
        BlobShadow {
            id: shadow
            property real spread: 1
            size: 0.55 * spread
            strength: 0.45

            Animator {
                id: shadowMotion
                Clip {
                    name: "Fall"; trigger: "BagDrop"
                    Track { target: shadow; property: "spread"; keys: [[0, 0.2], [0.42, 1, "InQuad"], [0.5, 1.15], [0.7, 1]] }
                }
                Clip {
                    name: "Open"; trigger: "OpenBag"
                    Track { target: shadow; property: "spread"; keys: [[0, 1], [0.3, 0.92, "InQuad"], [0.6, 1.15, "OutQuad"], [1, 1]] }
                }
                Clip {
                    name: "Puff"; trigger: "ShowCard"
                    Track { target: shadow; property: "spread"; keys: [[0, 1], [0.3, 1.1, "OutQuad"], [0.5, 1]] }
                }
                Clip {
                    name: "Away"; trigger: "EndSequence"
                    Track { target: shadow; property: "spread"; keys: [[0, 1], [0.4, 0, "InBack"]] }
                }
                Clip {
                    name: "Skip"; trigger: "SKIP"
                    Track { target: shadow; property: "spread"; keys: [[0, 1]] }
                }
            }
        }
    }

    // The dust of the landing.
    Mesh {
        id: spikes
        property real burst: 0
        visible: burst > 0 && burst < 1
        position: Qt.vector3d(0, 0.25, -0.4)
        scale: Qt.vector3d(0.8 + 1.6 * burst, 0.5 + 0.9 * burst, 1)
        model: "Models/Bags"
        part: "Spikes"
        materials: Surface { color: Qt.rgba(1, 0.95, 0.8, 1 - spikes.burst); blended: true; cullMode: Material.NoCulling }

        Animator {
            id: spikesMotion
            Clip {
                name: "Dust"; trigger: "BagDrop"
                Track { target: spikes; property: "burst"; keys: [[0, 0], [0.42, 0], [0.43, 0.05], [0.8, 1, "OutQuad"]] }
            }
            Clip {
                name: "Skip"; trigger: "SKIP"
                Track { target: spikes; property: "burst"; keys: [[0, 0]] }
            }
        }
    }

    Bag { id: basicBag; kind: "Basic"; openAt: 0.4 }
    Bag { id: advanceBag; kind: "Advance"; openAt: 1.65 }
    Bag { id: proBag; kind: "Pro"; openAt: 2.25; restingClip: "Pro_BreathingClose" }

    // The flash behind the first card.
    Node {
        id: lightning
        property real flash: 0
        visible: flash > 0
        position: Qt.vector3d(0, 1.2, -0.3)

        Mesh {
            scale: Qt.vector3d(3.4 * lightning.flash + 0.5, 3.4 * lightning.flash + 0.5, 1)
            model: "Models/Props"
            part: "Quad"
            materials: Surface { texture: "Textures/Effects/SoftDisc"; color: Qt.rgba(1, 0.97, 0.8, 1 - lightning.flash * 0.7); blended: true }
        }
        Animator {
            id: lightningMotion
            Clip {
                name: "Flash"; trigger: "ShowCard"
                Track { target: lightning; property: "flash"; keys: [[0, 0.05], [0.15, 0.6, "OutQuad"], [0.9, 1, "OutQuad"], [0.91, 0]] }
            }
            Clip {
                name: "Skip"; trigger: "SKIP"
                Track { target: lightning; property: "flash"; keys: [[0, 0]] }
            }
        }
    }

    Particles {
        id: burst
        position: Qt.vector3d(0, 0.6, 0)
        burst: 90
        rate: 0
        lifetime: [0.9, 1.6]
        speed: [2.5, 5]
        spread: 40
        gravity: 5
        drag: 1.2
        spin: 400
        size: [0.05, 0.03]
        brightness: 1.6
        texture: "Textures/Effects/SoftDisc"
        colors: [Theme.gold, Theme.lime, "#ffffff", "#ffe27a"]
    }

    // Where the cards come out, and where they all lie at the end.
    Node { id: cards; position: Qt.vector3d(0, 0, 0) }
    Node {
        id: holder
        position: Qt.vector3d(0, 0.9, 1.2)
        Script {
            id: layout
            type: "BagOpening::BagHolders"
            property vector2d cardDimensions: Qt.vector2d(0.9, 1.26)
            // Clear of the title and of the prompt below, on a phone's safe area too.
            property real topSpace: 124
            property real bottomSpace: 136
            property real sideSpace: 10
            property real gap: 8
            property real largestWidth: 220
            property real readableWidth: 140
            property real smallestWidth: 108
            property real delayBetweenAnimation: 0.12
            property real revealTime: 0.4
            property vector3d offset: Qt.vector3d(0, 0.12, -0.1)
        }
    }

    // ---- The canvas

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.55) }
            GradientStop { position: 0.2; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.8; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.7) }
        }
    }
    // The cards' faces, each laid over its card.
    Item { id: faces; anchors.fill: parent }
    // The whole screen takes the taps.
    Tap { objectName: "bagOpenTapArea"; anchors.fill: parent }

    SafeArea {
        Heading {
            id: title
            objectName: "bagTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 330; height: 44
            key: proBag.visible ? "Bag_Pro" : advanceBag.visible ? "Bag_Advance" : "Bag_Basic"
            size: 34
            italic: true
            color: proBag.visible ? Theme.gold : advanceBag.visible ? Theme.purple : Theme.blue
            outline: 3; outlineColor: Theme.ink; shadow: 4
            visible: !received.visible
        }
        Heading {
            id: received
            objectName: "bagCardsReceived"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 340; height: 44
            size: 30
            italic: true
            color: Theme.lime
            outline: 3; outlineColor: Theme.ink; shadow: 4
        }
        Heading {
            id: info
            objectName: "bagOpenInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 70
            width: 340; height: 48
            size: 32
            italic: true
            outline: 3; outlineColor: Theme.ink; shadow: 4

            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: info.visible
                NumberAnimation { to: 1.08; duration: 520; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 520; easing.type: Easing.InOutSine }
            }
        }
    }

    Node {
        Script { id: audio; type: "BagOpening::BagAnimationAudio" }
        Script {
            id: opening
            type: "BagOpening::BagOpeningAnimation"
            property QtObject particles: burst
            property var bagAnimators: [basicBag.animator, advanceBag.animator, proBag.animator]
            property QtObject spikes: spikesMotion
            property QtObject shadow: shadowMotion
            property QtObject lightning: lightningMotion
            property Item infoText: info
            property Item cardsGotText: received
            property QtObject bagHolder: layout
        }
        Script {
            type: "BagOpenSceneManager"
            order: 10
            property QtObject bagAnimation: opening
            property QtObject bagAudio: audio
            property var bagModels: [basicBag, advanceBag, proBag]
            property Node backgroundImage: backdrop
            property string cardTemplate: "Prefabs/ZureVodor/Home/BagCard"
            property Node cardParent: cards
            property Item faceLayer: faces
            property string bagAssetCard: "Prefabs/ZureVodor/Home/BagAssetCard"
            property string bagAttributeCard: "Prefabs/ZureVodor/Home/BagAttributeCard"
            property string bagBallCard: "Prefabs/ZureVodor/Home/BagBallCard"
            property string consumableCard: "Prefabs/ZureVodor/Home/BagAssetCard"
        }
    }
}
