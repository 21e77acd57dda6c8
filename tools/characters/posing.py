"""Turns key poses into joint rotations.

A key names any of these controls; each is interpolated on its own. Angles are (pitch, yaw, roll) in
degrees: positive leans forward, turns right and tips to the left.

  hips          position                 turn      angles of the hips
  spine         angles of the chest      head      angles of the head
  steady        how far the head ignores the body's turning, 0 to 1
  footR, footL  the ball of the foot and its angles, or Trailing(...)
  handR, handL  the wrist from its shoulder (outwards, up, forwards), or At(...)
  palmR, palmL  the way the palm faces, on the same axes
  gripR, gripL  (wrist bent back, fingers curled) in degrees
  elbowR, ...   degrees the elbow swings outwards

`hand`, `palm`, `grip` and `elbow` set both sides.
"""
import math
from collections import defaultdict

from mathutils import Matrix, Quaternion, Vector

from curves import Spline, smoothstep
from skeleton import ARM_AXIS, JOINTS, PALM_NORMAL, PARENT, REST, SIDES, sided
from surface import X, Y, Z

_SOLE = Vector((0, 0.025, 0))
_NO_TURN = Quaternion()
# Joints that would touch the ground when lying, and how thick the body is around them.
_BULK = {"Hips": 0.12, "Chest": 0.13, "Head": 0.11, "Thigh.R": 0.085, "Thigh.L": 0.085, "UpperArm.R": 0.06}

STANDING = dict(
    hips=(0, 0.965, 0),
    turn=(0, 0, 0),
    spine=(0, 0, 0),
    head=(0, 0, 0),
    steady=0.7,
    footR=(0.16, 0, 0.12, 0, 10, 0),
    footL=(-0.16, 0, 0.12, 0, -10, 0),
    hand=(0.08, -0.51, 0.06),
    palm=(-1, 0, -0.2),
    grip=(0, 35),
    elbow=0,
)


class At(tuple):
    """A wrist position on the figure's own ground axes."""

    def __new__(cls, *position):
        return super().__new__(cls, position)


class Trailing(tuple):
    """A foot carried by the body: (outwards, up, forwards) from the hips, and its pitch."""

    def __new__(cls, *values):
        return super().__new__(cls, values)


def rotation(angles):
    pitch, yaw, roll = (math.radians(angle) for angle in angles)
    return Quaternion(Y, yaw) @ Quaternion(X, pitch) @ Quaternion(Z, roll)


def _frame(direction, pole):
    direction = direction.normalized()
    hinge = direction.cross(pole).normalized()
    return Matrix((direction, hinge, direction.cross(hinge))).transposed().to_quaternion()


class Pose:
    """Where every joint is, and how it is turned, on the figure's ground axes."""

    def __init__(self, hips):
        self.position, self.rotation = {"Hips": Vector(hips)}, {}

    def locate(self, joint):
        parent = PARENT[joint]
        return self.position[parent] + self.rotation[parent] @ (REST[joint] - REST[parent])

    def turn(self, joint, to):
        self.rotation[joint] = to
        if PARENT[joint]:
            self.position[joint] = self.locate(joint)

    def local(self, joint):
        return self.rotation.get(PARENT[joint], _NO_TURN).inverted() @ self.rotation[joint]

    def reach(self, chain, target, pole, rest_pole):
        """Bends the limb `chain` (root, middle, end) so that it ends at `target`, its middle towards `pole`."""
        root = self.locate(chain[0])
        bones = [REST[b] - REST[a] for a, b in zip(chain, chain[1:])]
        upper, lower = (bone.length for bone in bones)
        axis = (target - root).normalized()
        span = min(max((target - root).length, 0.12), (upper + lower) * 0.999)
        along = (upper**2 - lower**2 + span**2) / (2 * span)
        for lift in range(14):  # A knee or elbow that would sink is swung aside, but never right over.
            side = pole.normalized() + Y * lift * 0.06
            side = (side - axis * side.dot(axis)).normalized()
            middle = root + axis * along + side * math.sqrt(max(upper**2 - along**2, 0))
            if middle.y > 0.05:
                break
        hinge = axis.cross(side)
        for joint, bone, direction in zip(chain, bones, (middle - root, root + axis * span - middle)):
            self.turn(joint, _frame(direction, hinge.cross(direction)) @ _frame(bone, rest_pole).inverted())


def _trunk(value):
    pose = Pose(value("hips"))
    hips, bend = rotation(value("turn")), rotation(value("spine"))
    chest = hips @ bend
    head = chest.slerp(_NO_TURN, value("steady")[0]) @ rotation(value("head"))
    pose.turn("Hips", hips)
    pose.turn("Spine", hips.slerp(chest, 0.5))
    pose.turn("Chest", chest)
    pose.turn("Neck", chest.slerp(head, 0.45))
    pose.turn("Head", head)
    for side, _ in SIDES:
        pose.turn(f"Collar.{side}", chest)
    sunk = max(
        0, *(bulk - (pose.position.get(joint) or pose.locate(joint)).y for joint, bulk in _BULK.items())
    )
    pose.position = {joint: position + Y * sunk for joint, position in pose.position.items()}
    return pose


def _leg(pose, side, value):
    thigh, shin, foot, toes = (f"{name}.{side}" for name in ("Thigh", "Shin", "Foot", "Toes"))
    control = value("foot" + side)
    ball, turn = Vector(control[:3]) + _SOLE, rotation(control[3:])
    ankle = ball - turn @ (REST[toes] - REST[foot])
    ankle.y += max(0, 0.025 - ball.y, 0.06 - ankle.y)
    right = (pose.rotation["Hips"] @ X + turn @ X).normalized()
    pole = (ankle - pose.locate(thigh)).normalized().cross(right) + pose.rotation["Hips"] @ Z * 0.25
    pose.reach((thigh, shin, foot), ankle, pole, Z)
    pose.turn(foot, turn)
    grounded = 1 - float(smoothstep(0.03, 0.13, pose.locate(toes).y))
    flattened = min(max(control[3], 0), 70) * grounded
    pose.turn(toes, turn @ Quaternion(X, -math.radians(flattened)))


def _arm(pose, side, sign, value):
    collar, upper, fore, hand, fingers = (
        f"{n}.{side}" for n in ("Collar", "UpperArm", "Forearm", "Hand", "Fingers")
    )
    chest, offset = pose.rotation["Chest"], sided(value("hand" + side), sign)
    shrug = 26 * float(smoothstep(-0.25, 0.55, offset.y)) - 4
    pose.turn(collar, chest @ rotation((0, -sign * 18 * offset.z, sign * shrug)))
    wrist = pose.locate(upper) + chest @ offset
    wrist.y = max(wrist.y, 0.055)
    pole = sided((0.4, 0, 0.9), sign).rotation_difference(offset) @ sided((0.45, -0.85, -0.2), sign)
    pole = Quaternion(offset, sign * math.radians(value("elbow" + side)[0])) @ pole
    pose.reach((upper, fore, hand), wrist, chest @ pole, -Z)

    axis, normal = sided(ARM_AXIS, sign), sided(PALM_NORMAL, sign)
    forearm = pose.rotation[fore]
    straight = (
        _frame(forearm @ axis, chest @ sided(value("palm" + side), sign)) @ _frame(axis, normal).inverted()
    )
    pose.turn(fore, forearm.slerp(straight, 0.35))
    bend, curl = (math.radians(angle) for angle in value("grip" + side))
    pose.turn(hand, straight @ Quaternion(axis.cross(normal), -bend + curl * 0.12))
    pose.turn(fingers, pose.rotation[hand] @ Quaternion(axis.cross(normal), curl))


class Clip:
    """Key poses over time. Later keys replace earlier ones of the same control and time."""

    def __init__(self, name, length, start):
        self.name, self.length = name, length
        self._keys, self._splines = defaultdict(dict), None
        self.key(0, **STANDING).key(0, **start)

    def key(self, time, **controls):
        for control, value in sorted(controls.items()):
            both = control in ("hand", "palm", "grip", "elbow")
            for name in (control + "R", control + "L") if both else (control,):
                self._keys[name][round(time, 4)] = value
        return self

    def pose(self, time):
        self._splines = self._splines or self._fit()
        pose = _trunk(lambda control: self._splines[control](time))
        for side, sign in SIDES:
            _leg(pose, side, lambda control: self._splines[control](time))
            _arm(pose, side, sign, lambda control: self._splines[control](time))
        assert len(pose.rotation) == len(JOINTS)
        return pose

    def _fit(self):
        splines = {}

        def plain(control, time, value):
            if not isinstance(value, (At, Trailing)):
                return value
            side, sign = SIDES[control.endswith("L")]
            trunk = _trunk(lambda name: splines[name](time))
            if isinstance(value, At):
                return sided(
                    trunk.rotation["Chest"].inverted() @ (Vector(value) - trunk.locate(f"UpperArm.{side}")),
                    sign,
                )
            turn = trunk.rotation["Hips"] @ rotation((value[3], 0, 0))
            roll, pitch, yaw = (math.degrees(turn.to_euler("ZXY")[i]) for i in (2, 0, 1))
            return (*(trunk.position["Hips"] + trunk.rotation["Hips"] @ sided(value, sign)), pitch, yaw, roll)

        # Hands and feet may be given relative to the trunk, so they are fitted after it.
        for control in sorted(self._keys, key=lambda name: name.startswith(("hand", "foot"))):
            times = sorted(self._keys[control])
            splines[control] = Spline(
                times, [plain(control, t, self._keys[control][t]) for t in times], ease_ends=True
            )
        return splines
