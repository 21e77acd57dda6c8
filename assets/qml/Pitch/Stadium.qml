import QtQuick
import QtQuick3D
import Engine
import World

// A stadium with its pitch. It wears the first stadium's textures until it is dressed in its own.
Node {
    id: root

    property string model
    // How far behind the centre spot the boards behind the goal stand.
    property real backWall
    readonly property string textures: "Sprites/NonRetina/GamePlay/StadiumAssets/"

    Mesh { model: root.model; part: "Structure"; materials: Surface { id: plain } }
    Mesh { model: root.model; part: "Turf"; materials: Surface { id: turf; pictureArea: 1; texture: root.textures + "stadium_usa_texture" } }
    Mesh { model: root.model; part: "Crowd"; materials: Surface { id: crowd; pictureArea: 2; texture: root.textures + "stadium_crowd_usa" } }
    Mesh { model: root.model; part: "Seats"; materials: Surface { id: seats; pictureArea: 3; texture: root.textures + "seat_usa_texture" } }
    Mesh { model: root.model; part: "Boards"; materials: Surface { id: adverts; pictureArea: 4; texture: WorldState.localisedPicture("StadiumAssets/adverts_usa_texture") } }
    Mesh {
        model: root.model
        part: "Shadow"
        materials: Surface { id: shadow; texture: root.textures + "Shadows/usa_shadow"; blended: true }
    }

    // Behind the goal: the keeper's camera has them at its back. A plume rises about five metres.
    Node {
        id: smoke
        Flare { position: Qt.vector3d(-3.3, 3.3, 0.4 - root.backWall - 4) }
        Flare { position: Qt.vector3d(2.9, 3.9, 0.4 - root.backWall - 5) }
        Script { type: "engine::OutOfSight"; property real reach: 6 }
    }

    Node {
        id: detail

        Mesh { model: root.model; part: "Detail"; materials: plain }
        Mesh { model: root.model; part: "Glow"; materials: Surface { blended: true } }
        Surface {
            id: flags
            property real time: WorldState.time
            shading: "cloth"
            texture: root.textures + "Flags/flag_usa_single"
            cullMode: Material.NoCulling
        }

        component StandFlag: Flag { cloth: flags; pole: plain; scale: Qt.vector3d(0.8, 0.8, 0.8) }

        // At either end, where one camera or the other never looks. A flag reaches about three metres from
        // where it is held, and the big ones at the far end six.
        Node {
            Node {
                position: Qt.vector3d(0.2, 5.55, -root.backWall - 6.4)
                eulerRotation.z: 3
                Mesh { model: "Models/Props"; part: "FlagPole"; x: -1; materials: plain }
                Mesh { model: "Models/Props"; part: "FlagPole"; x: 1; materials: plain }
                Mesh {
                    model: "Models/Props"
                    part: "Quad"
                    y: -0.45
                    scale: Qt.vector3d(2, 0.9, 1)
                    materials: Surface { id: banner; texture: WorldState.localisedPicture(root.textures + "Flags/flag_neutral_double") }
                }
            }
            StandFlag { position: Qt.vector3d(-5.3, 2.9, -root.backWall - 4) }
            StandFlag { position: Qt.vector3d(-2.5, 3.6, -root.backWall - 5.2) }
            StandFlag { position: Qt.vector3d(1.5, 2.3, -root.backWall - 3.6) }
            StandFlag { position: Qt.vector3d(4.2, 3.2, -root.backWall - 4.6) }
            StandFlag { position: Qt.vector3d(-13, 3.4, 62); scale: Qt.vector3d(2, 2, 2) }
            StandFlag { position: Qt.vector3d(8, 3.4, 62); scale: Qt.vector3d(2, 2, 2) }
            Script { type: "engine::OutOfSight"; property real reach: 7 }
        }
    }

    Goal { id: goal }

    Script {
        type: "StadiumModel"
        property Node smokeGroup: smoke
        property Node detailGroup: detail
        property Node goalPost: goal
        property Material flagMaterial: flags
        property Material doubleFlagMaterial: banner
        property Material advertMaterial: adverts
        property Material crowdMaterial: crowd
        property Material seatsMaterial: seats
        property Material shadowMaterial: shadow
        property Material baseMaterial: turf
    }
}
