import QtQuick
import QtQuick3D
import Engine

// The mesh `part` of the glTF asset `model`. Give it `materials: Surface {}`.
Model {
    property alias model: shape.model
    property alias part: shape.part

    castsShadows: false
    receivesShadows: false
    geometry: MeshGeometry { id: shape }
}
