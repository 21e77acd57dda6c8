import QtQuick
import QtQuick3D
import Engine
import World

// Where practice is held: the pitch among hedges and trees, without its goal.
Node {
    id: root

    readonly property string model: "Models/Grounds/Training"

    Mesh {
        model: root.model
        part: "Turf"
        materials: Surface { pictureArea: 1; texture: "Sprites/NonRetina/GamePlay/StadiumAssets/stadium_training_texture" }
    }
    Mesh { model: root.model; part: "Structure"; materials: Surface { id: plain } }
    Mesh { model: root.model; part: "Detail"; materials: plain }
    Mesh { model: root.model; part: "Boards"; materials: Surface { pictureArea: 4; texture: WorldState.localisedPicture("StadiumAssets/adverts_usa_texture") } }
}
