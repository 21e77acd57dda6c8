import QtQuick3D
import Characters
import Engine
import World

// A defender who blocks whatever shot touches him.
StopperFigure {
    Node { TriggerBox { id: volume } }
    Script { type: "StarStopperAnimator" }
    Script { type: "StarStopper"; property var body: volume }
}
