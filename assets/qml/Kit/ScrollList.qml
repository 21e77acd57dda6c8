import QtQuick
import Engine

// A vertical list. Rows are created under `rows`; with none, it shows its empty text or, while loading, a spinner.
Item {
    id: list

    property bool loading
    property alias emptyKey: emptyText.key
    property alias emptyIcon: emptyIcon.name
    property alias content: rows.data
    property alias spacing: rows.spacing
    property alias topPadding: rows.topPadding
    property alias bottomPadding: rows.bottomPadding
    readonly property alias rows: rows
    readonly property alias view: view
    readonly property bool empty: rows.visibleChildren.length === 0

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: rows.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column { id: rows; width: view.width; spacing: 8 }
    }
    Rectangle {
        x: list.width + 3
        y: view.visibleArea.yPosition * list.height
        width: 4
        height: view.visibleArea.heightRatio * list.height
        visible: view.contentHeight > view.height
        radius: 2
        color: Theme.edge
    }
    Spinner { anchors.centerIn: parent; visible: list.loading && list.empty }
    Column {
        anchors.centerIn: parent
        visible: !list.loading && list.empty
        spacing: Theme.gap

        Icon { id: emptyIcon; anchors.horizontalCenter: parent.horizontalCenter; name: "ball"; size: 56; opacity: 0.6 }
        Body { id: emptyText; width: list.width - 2 * Theme.margin; height: 44; valign: Qt.AlignTop }
    }
}
