import QtQuick
import QtQuick3D
import World

// A hair style, to hang on the bone "Hair".
Mesh {
    id: hair

    property string style

    model: "Models/Characters/hair_" + style
    part: "hair"
    materials: FigureSurface { skinned: false; sheen: 0.1; texture: "Textures/Characters/hair_" + hair.style }
}
