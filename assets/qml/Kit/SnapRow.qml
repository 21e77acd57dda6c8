import QtQuick

// A sideways row of equal tiles that can bring each tile to its middle: the content is padded by half the
// row's width on both ends. A behaviour settles it on a tile and magnifies that one (ItemScrollHandler in
// economy/customise). Tiles are created under `tiles`.
Flickable {
    id: row

    property real tileWidth: 64
    property alias spacing: tiles.spacing
    readonly property alias tiles: tiles
    readonly property real padding: Math.max(0, (width - tileWidth) / 2)

    contentWidth: tiles.width + 2 * padding
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row { id: tiles; x: row.padding; y: (row.height - height) / 2; spacing: 30 }
}
