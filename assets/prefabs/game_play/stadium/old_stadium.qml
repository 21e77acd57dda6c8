import Pitch

Stadium {
    model: "Models/Grounds/England"
    backWall: 65.64
}
