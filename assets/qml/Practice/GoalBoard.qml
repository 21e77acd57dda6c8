import QtQuick
import QtQuick3D
import Engine
import World

// The board in the practice goal's mouth; see PracticeModeGoalPost. Its regions are faint, so that the net and
// the level's targets stay in view.
Node {
    id: board

    property Item multiplierLabel

    // A rectangle of the grid, which is ten columns wide about the middle and seven rows high.
    component Region: Mesh {
        property rect cells
        property alias tint: paint.color
        readonly property var surface: paint

        model: "Models/Props"
        part: "Quad"
        position: Qt.vector3d((cells.x + cells.width / 2) * 0.6172, (cells.y + cells.height / 2) * 0.331428, -0.15)
        scale: Qt.vector3d(cells.width * 0.6172 - 0.05, cells.height * 0.331428 - 0.05, 1)
        materials: Surface { id: paint; blended: true; cullMode: Material.NoCulling }
    }

    z: -52.45

    Node {
        id: pointsBoard

        Region { id: redLeft; cells: Qt.rect(-5, 5, 1, 2); tint: "#48ff4d5e" }
        Region { id: redRight; cells: Qt.rect(4, 5, 1, 2); tint: redLeft.tint }
        Region { id: pink; cells: Qt.rect(-4, 6, 8, 1); tint: "#30ff7ac8" }
        Region { id: violetLeft; cells: Qt.rect(-5, 0, 1, 5); tint: "#30a070ff" }
        Region { id: violetRight; cells: Qt.rect(4, 0, 1, 5); tint: violetLeft.tint }
        Region { id: blue; cells: Qt.rect(-4, 5, 8, 1); tint: "#303f7bff" }
        Region { id: skyLeft; cells: Qt.rect(-4, 0, 1, 5); tint: "#2870d8ff" }
        Region { id: skyRight; cells: Qt.rect(3, 0, 1, 5); tint: skyLeft.tint }
        Region { id: middle; cells: Qt.rect(-3, 0, 6, 5); tint: "#00ffffff" }
    }
    Node { id: holder; y: 1.16 }

    Script {
        type: "PracticeMode::PracticeModeGoalPost"

        property Node points: pointsBoard
        property var regions: [redLeft, redRight, pink, violetLeft, violetRight, blue, skyLeft, skyRight, middle].map(it => it.surface)
        property Node targets: holder
        property Item multiplierAnimText: board.multiplierLabel
        property Component targetObject: BreakingTarget {
            Polyline { id: path; visible: false }
            Script { type: "TargetLine"; property Node lineRenderer: path }
        }
    }
}
