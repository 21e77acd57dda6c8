import QtQml
import Engine

// Makes the node that it is written in the middle of a trigger volume; see engine/world/triggers.h.
Script {
    type: "engine::TriggerBox"

    property var size: [1, 1, 1]
}
