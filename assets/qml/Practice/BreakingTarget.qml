import Engine
import Pitch

// A bull's-eye that bursts when it is hit.
BullsEye {
    id: target

    Script { type: "SpriteAnimation"; property var face: target.face; property var shards: target.shards }
}
