import QtQuick
import QtQuick3D
import Engine

// The strip that trails and lines are drawn with.
Mesh {
    property bool hasShape: false
    property alias texture: surface.texture

    visible: hasShape
    materials: Surface { id: surface; shading: "ribbon"; blended: true; cullMode: Material.NoCulling }
}
