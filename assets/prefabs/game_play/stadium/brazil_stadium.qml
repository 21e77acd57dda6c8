import Pitch

Stadium {
    model: "Models/Grounds/Brazil"
    backWall: 78.1
}
