import Pitch

Stadium {
    model: "Models/Grounds/Usa"
    backWall: 78.1
}
