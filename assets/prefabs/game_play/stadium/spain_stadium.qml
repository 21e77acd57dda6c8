import Pitch

Stadium {
    model: "Models/Grounds/Spain"
    backWall: 65.64
}
