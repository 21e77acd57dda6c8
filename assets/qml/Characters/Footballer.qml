import QtQuick
import QtQuick3D
import Engine
import World

// An animated footballer who stands on this node and, unturned, faces the goal.
Node {
    id: root

    // The animator controller's asset key.
    property string controller
    property bool feminine: false
    property bool wearsGloves: false
    // Seen only from afar, as the men of a wall are: the figure in less than half the triangles, which looks
    // the same at that size and costs the software renderer far less (tools/characters/far_figure.py).
    property bool seenFar: false

    // The kit: a picture's key for each item category.
    property string _104Tex: "OutfitTexture/104/104limestrike"
    property string _105Tex: "OutfitTexture/105/105navy000000"
    property string _106Tex: "OutfitTexture/106/106lime000000"
    property string _107Tex: "OutfitTexture/107/107blaze00000"
    property string _108Tex: "OutfitTexture/108/108orange0000"

    readonly property alias animator: animator
    readonly property alias rig: rig
    readonly property alias meshes: meshes
    readonly property alias bodyMesh: body
    readonly property alias skinSurface: skinSurface
    readonly property alias hairParent: hairParent
    property alias lookTarget: animator.lookTarget

    component Shadow: Node {
        id: shadow

        property real darkness
        property alias from: follower.from
        property alias to: follower.to
        property alias width: follower.width
        property alias vanishingHeight: follower.vanishingHeight

        Mesh {
            y: 0.012
            eulerRotation.x: -90
            model: "Models/Props"
            part: "Quad"
            materials: Surface {
                texture: "Textures/Effects/SoftDisc"
                color: Qt.rgba(0, 0.03, 0.02, shadow.darkness)
                blended: true
            }
        }
        // Moved on its own, and spread wider than the figure.
        Script { type: "engine::Lively" }
        Script {
            id: follower
            type: "BlobShadow"
            order: 110

            property QtObject animator: root.animator
            property string from
            property var to
            property real width
            property real vanishingHeight
        }
    }

    // The skin's picture, tint and relief, and the kit's pictures.
    FigureSurface {
        id: skinSurface
        texture: "OutfitTexture/102/10252u81v5c00"
        shirtTexture: root._104Tex
        shortsTexture: root._105Tex
        socksTexture: root._106Tex
        bootsTexture: root._107Tex
        glovesTexture: root.wearsGloves ? root._108Tex : ""
    }

    Rig {
        id: rig
        model: "Models/Characters/Male"

        Script {
            id: animator
            type: "CharacterAnimator"
            // After the game's own updates, so that a clip shows in the frame that starts it.
            order: 100

            property string controller: root.controller
            property string clips: "Models/Characters/Clips"
            property Node lookTarget
            // Half, so that a striker keeps an eye on the ball he is about to kick.
            property real lookWeight: 0.5
        }
    }

    Node { id: hairParent; parent: rig.bone("Hair") }

    Node {
        id: meshes

        // One draw for the whole figure: the layers are those of FigureSurface, and bare hands are skin.
        Model {
            skin: rig.skin
            castsShadows: false
            receivesShadows: false
            geometry: SkinnedGeometry {
                id: body
                model: "Models/Characters/" + (root.feminine ? "Female" : "Male") + (root.seenFar ? "Far" : "")
                meshes: ["skin", "shirt", "shorts", "socks", "shoes", root.wearsGloves ? "gloves" : "hands"]
                layers: [0, 1, 2, 3, 4, root.wearsGloves ? 5 : 0]
            }
            materials: skinSurface
        }
    }

    Shadow { from: "Head"; to: ["Foot.L", "Foot.R"]; width: 1.25; vanishingHeight: 4; darkness: 0.42 }
    Shadow { from: "Foot.L"; to: ["Toes.L"]; width: 0.34; vanishingHeight: 0.3; darkness: 0.5 }
    Shadow { from: "Foot.R"; to: ["Toes.R"]; width: 0.34; vanishingHeight: 0.3; darkness: 0.5 }
    // Bones carry the skin no further than this from where they are.
    Script { type: "engine::Lively"; property real reach: 0.35 }
}
