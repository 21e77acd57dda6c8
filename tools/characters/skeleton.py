"""The one skeleton that every footballer shares.

Everything in this folder is authored on the game's axes: x to the figure's right, y up, z the way it
faces. Joints have no rest rotation, so mirroring a pose only swaps sides and flips two signs.
"""
from mathutils import Vector

SIDES = (("R", 1), ("L", -1))
UPPER_ARM, FOREARM, PALM = 0.285, 0.255, 0.105
SHOULDER = Vector((0.19, 1.435, -0.01))
# The arms rest half raised, which keeps the shoulders sound both hanging and overhead.
ARM_AXIS = Vector((1, -1, 0)).normalized()
PALM_NORMAL = Vector((-1, -1, 0)).normalized()
# How far in front of the palm the centre of a held ball is.
HOLD_DISTANCE = 0.15


def sided(vector, sign):
    """A right-hand point or direction, moved to the side with the given sign."""
    return Vector((vector[0] * sign, vector[1], vector[2]))


def along_arm(distance):
    return SHOULDER + ARM_AXIS * distance


def _joints():
    yield "Hips", None, (0, 0.98, 0)
    yield "Spine", "Hips", (0, 1.08, -0.005)
    yield "Chest", "Spine", (0, 1.25, -0.01)
    yield "Neck", "Chest", (0, 1.50, -0.015)
    yield "Head", "Neck", (0, 1.60, 0)
    wrist = UPPER_ARM + FOREARM
    for side, sign in SIDES:
        for name, parent, position in (
            ("Collar", None, (0.04, 1.44, -0.01)),
            ("UpperArm", "Collar", SHOULDER),
            ("Forearm", "UpperArm", along_arm(UPPER_ARM)),
            ("Hand", "Forearm", along_arm(wrist)),
            ("Fingers", "Hand", along_arm(wrist + PALM)),
        ):
            yield f"{name}.{side}", f"{parent}.{side}" if parent else "Chest", sided(position, sign)
        for name, parent, position in (
            ("Thigh", None, (0.095, 0.93, 0)),
            ("Shin", "Thigh", (0.105, 0.51, 0)),
            ("Foot", "Shin", (0.115, 0.095, 0)),
            ("Toes", "Foot", (0.115, 0.025, 0.135)),
        ):
            yield f"{name}.{side}", f"{parent}.{side}" if parent else "Hips", sided(position, sign)


def _sockets():
    yield "Hair", "Head", REST["Head"]
    palm = along_arm(UPPER_ARM + FOREARM + 0.085)
    for side, sign in SIDES:
        yield f"Palm.{side}", f"Hand.{side}", sided(palm, sign)
        yield f"Hold.{side}", f"Hand.{side}", sided(palm + PALM_NORMAL * HOLD_DISTANCE, sign)


JOINTS = [name for name, _, _ in _joints()]
PARENT = {name: parent for name, parent, _ in _joints()}
REST = {name: Vector(position) for name, _, position in _joints()}

# Sockets move no skin: things are hung on them or aimed by them.
SOCKETS = [name for name, _, _ in _sockets()]
PARENT.update({name: parent for name, parent, _ in _sockets()})
REST.update({name: Vector(position) for name, _, position in list(_sockets())})
