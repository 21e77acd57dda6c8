import QtQuick
import Engine
import Kit

// A ball's power, accuracy and curve, five steps each.
Column {
    readonly property alias setter: setter

    spacing: 3

    component AttributeRow: Row {
        property alias key: name.key
        readonly property alias ticks: ticks
        readonly property alias value: value

        spacing: 6

        Body { id: name; width: 62; height: 14; size: 10; align: Qt.AlignLeft; wrap: false; color: Theme.textSoft }
        Row { id: ticks; anchors.verticalCenter: parent.verticalCenter; spacing: 2 }
        Heading { id: value; width: 14; height: 14; size: 12; shadow: 0 }
    }

    AttributeRow { id: power; objectName: "powerRow"; key: "POWER" }
    AttributeRow { id: accuracy; objectName: "accuracyRow"; key: "ACCURACY" }
    AttributeRow { id: curve; objectName: "curveRow"; key: "CURVE" }

    Script {
        id: setter
        type: "BallAttributeSetter"
        property string attriTick: "Prefabs/ZureVodor/Shop/CardShop/AttriTick"
        property Item powerTicks: power.ticks
        property Item accuracyTicks: accuracy.ticks
        property Item curveTicks: curve.ticks
        property Item powerText: power.value
        property Item accuracyText: accuracy.value
        property Item curveText: curve.value
    }
}
