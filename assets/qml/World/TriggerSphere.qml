import QtQml
import Engine

// Makes the node that it is written in set off trigger boxes; see engine/world/triggers.h.
Script {
    type: "engine::TriggerSphere"

    property real radius: 0.12
}
