"""The striker's stance and kicks, the wall's clips and the pose of the home screen."""
from posing import At, Clip, Trailing

# Where the ball lies for a striker who stands at his offset from it and faces the goal.
BALL_X, BALL_Z = 0.426, 1.811

WAITING = dict(
    hips=(0, 0.945, 0),
    turn=(4, 14, 0),
    spine=(5, -6, 0),
    head=(6, 0, 0),
    footL=(-0.12, 0, 0.3, 0, 2, 0),
    footR=(0.2, 0, -0.06, 8, 28, 0),
    hand=(0.1, -0.48, 0.1),
    grip=(0, 55),
)
FORWARD_ARM, BACK_ARM = (0.0, -0.22, 0.3), (0.1, -0.36, -0.2)


def striker_idle():
    clip = Clip("striker_idle", 2.8, WAITING)
    clip.key(0.8, hips=(-0.012, 0.952, 0.025), spine=(1, -4, 1), hand=(0.115, -0.47, 0.08))
    clip.key(1.5, hips=(-0.02, 0.938, 0.05), turn=(6, 11, 2), spine=(7, -5, -2), hand=(0.09, -0.49, 0.13))
    clip.key(1.5, footR=(0.2, 0, -0.06, 20, 28, 0), grip=(0, 80))
    clip.key(2.2, hips=(0.006, 0.95, 0.01), spine=(2, -7, 0), hand=(0.115, -0.47, 0.08))
    return clip.key(2.8, **WAITING)


def _step(clip, foot, lift, land, start, end, height=0.2):
    """Swings a foot from one footprint (x, z, yaw) to the next, toe off and heel down."""
    (x0, z0, yaw0), (x1, z1, yaw1) = start, end
    span = land - lift

    def between(share, y, pitch):
        return {
            foot: (x0 + (x1 - x0) * share, y, z0 + (z1 - z0) * share, pitch, yaw0 + (yaw1 - yaw0) * share, 0)
        }

    clip.key(lift, **between(0, 0, 55 if height > 0.1 else 25))
    clip.key(lift + span * 0.35, **between(0.26, height, 75 if height > 0.1 else 25))
    clip.key(lift + span * 0.78, **between(0.86, height * 0.6, -5))
    clip.key(land, **between(1, 0, 0))


def _run_up(name, contact, plant, last_stride, hips_x):
    """Two strides that end with the left foot on the footprint `plant`, a moment before the contact."""
    clip = Clip(name, contact + 1.5, WAITING)
    planted = contact - last_stride
    right = (0.16 + hips_x * 0.45, 0.9, 10)

    def at(share):
        return planted * share

    clip.key(at(0.2), hips=(0.01, 0.9, 0.17), turn=(13, 10, 0), spine=(8, -6, 0), head=(12, 0, 0))
    clip.key(at(0.52), hips=(hips_x * 0.4, 0.9, 0.67), turn=(12, -4, -2), spine=(6, 16, 0))
    clip.key(at(0.78), hips=(hips_x * 0.7, 0.965, 1.13), turn=(4, 18, 4), spine=(0, -4, 0))
    clip.key(at(0.22), footL=(-0.12, 0, 0.3, 0, 2, 0))
    _step(clip, "footR", at(0.08), at(0.52), (0.2, -0.06, 28), right)
    _step(clip, "footL", at(0.45), planted, (-0.12, 0.3, 2), plant, 0.27)
    clip.key(at(0.6), footR=(right[0], 0, right[1], 4, right[2], 0))
    clip.key(at(0.76), footR=(right[0], 0, right[1], 58, right[2], 0))
    clip.key(at(0.42), handL=FORWARD_ARM, handR=BACK_ARM, grip=(0, 80))
    clip.key(at(0.72), handL=(0.28, -0.25, 0.05), handR=(0.08, -0.3, 0.2))
    return clip, planted


def _watch(clip, start, x, z, side):
    """Leans after the ball with clenched fists, as if that could steer it."""
    front, back = ("handL", "handR")[::side]
    clip.key(start, hips=(x, 0.905, z), turn=(10, 10 * side, 0), spine=(6, 0, 0), grip=(0, 60))
    clip.key(start, **{front: (0.16, -0.36, 0.2), back: (0.24, -0.4, 0.0)})
    clip.key(
        clip.length, hips=(x - 0.04 * side, 0.915, z + 0.04), turn=(8, 16 * side, -4 * side), grip=(0, 115)
    )
    return clip.key(
        clip.length, spine=(5, -6 * side, 10 * side), **{front: (0.15, -0.22, 0.24), back: (0.22, -0.3, 0.12)}
    )


def _settle(clip, start, x, z, left, right):
    """From a landing on the footprint `right`, brings the other foot up and stands to watch the ball."""
    stand = (x - 0.17, z + 0.26, -8)
    _step(clip, "footL", start - 0.1, start + 0.32, left, stand, 0.16)
    clip.key(start, footR=(right[0], 0, right[1], 0, right[2], 0))
    clip.key(start + 0.1, hips=(x, 0.88, z - 0.2), turn=(10, -10, 0), spine=(8, -4, 0), head=(0, 0, 0))
    clip.key(start + 0.15, handL=(0.08, -0.36, 0.2), handR=(0.2, -0.42, -0.05), palm=(-1, 0, -0.2))
    clip.key(start + 0.1, footR=(right[0], 0, right[1], 0, right[2], 0))
    clip.key(start + 0.6, footR=(right[0], 0, right[1], 28, right[2], 0))
    return _watch(clip, start + 0.45, x - 0.05, z + 0.02, 1)


def _drive(name, contact, power, open_foot):
    """A right-footed kick. `power` scales backswing and leap; `open_foot` turns it into a side-foot."""
    plant = (BALL_X - 0.33, BALL_Z + 0.04, 4)
    x = BALL_X - 0.2
    clip, planted = _run_up(name, contact, plant, 0.15, x)
    yaw = 12 + 50 * open_foot
    clip.key(
        planted, hips=(x - 0.02, 0.87, 1.47), turn=(2, 30, 9), spine=(-8 * power, -14, 2), head=(22, 0, 0)
    )
    clip.key(
        planted, handL=(0.47, 0.1 * power, 0.14), handR=(0.2, -0.42, -0.15), palmL=(0, -1, 0.3), grip=(0, 30)
    )
    clip.key(planted + 0.03, footR=(x + 0.2, 0.42 + 0.26 * power, 0.86, 125, 15, 0))
    clip.key(contact - 0.055, footR=(BALL_X + 0.03, 0.2, 1.2, 95, yaw, 0))
    clip.key(
        contact, footR=(BALL_X + 0.03 + 0.05 * open_foot, 0.055, BALL_Z - 0.15, 62 - 48 * open_foot, yaw, 8)
    )
    clip.key(contact, hips=(x - 0.03, 0.85, 1.68), turn=(-2, 2, 13), spine=(17, 10, -4), head=(26, 0, 0))
    clip.key(
        contact,
        handL=(0.42, -0.1, 0.26),
        handR=(0.22, -0.42, -0.18),
        footL=(plant[0], 0, plant[1], 0, plant[2], 0),
    )
    clip.key(contact + 0.07, footR=(BALL_X - 0.03, 0.3, 2.33, 10, yaw * 0.6, 0))
    clip.key(contact + 0.18, footR=(x - 0.08, 0.5 + 0.42 * power, 2.72, -45, -10, 0), head=(6, 0, 0))
    clip.key(
        contact + 0.18, hips=(x - 0.04, 0.94 + 0.08 * power, 1.95), turn=(-12, -24, 7), spine=(30, 36, -4)
    )
    clip.key(contact + 0.18, handL=(-0.1, -0.16, 0.42), handR=(0.34, -0.26, -0.26), palmL=(-0.7, -0.7, 0))
    clip.key(contact + 0.09, footL=(plant[0], 0, plant[1], 25, plant[2], 0))
    clip.key(contact + 0.33, footR=(x + 0.04, 0.2, 2.66, -8, -4, 0))
    # The follow-through drags the standing foot off the ground.
    hop = (plant[0] - 0.02, plant[1] + 0.2 * power, 0)
    clip.key(contact + 0.21, footL=(hop[0], 0.13 * power, (hop[1] + plant[1]) / 2, 60, 0, 0))
    return _settle(clip, contact + 0.44, x, 2.56, hop, (x + 0.14, 2.56, 8))


def rabona():
    """Plants the left foot beyond the ball and whips the right one round behind it."""
    contact, plant = 1.3166667, (BALL_X + 0.29, BALL_Z - 0.02, 8)
    x = BALL_X + 0.24
    clip, planted = _run_up("kick_rabona", contact, plant, 0.3, x)
    clip.key(planted, hips=(x, 0.88, 1.46), turn=(6, 18, -4), spine=(0, -6, 0), head=(24, -10, 0))
    clip.key(
        planted,
        hand=(0.45, -0.05, 0.1),
        palm=(0, -1, 0.2),
        grip=(0, 25),
        footR=(x + 0.3, 0.35, 0.9, 100, 20, 0),
    )
    clip.key(planted + 0.14, footR=(x + 0.12, 0.55, 1.05, 125, 0, 0))
    clip.key(contact - 0.06, footR=(BALL_X + 0.06, 0.2, 1.32, 90, 0, -15))
    clip.key(
        contact,
        footR=(BALL_X, 0.05, BALL_Z - 0.15, 55, 5, -20),
        footL=(plant[0], 0, plant[1], 0, plant[2], 0),
    )
    clip.key(contact, hips=(x + 0.08, 0.8, 1.62), turn=(0, 32, -16), spine=(14, -30, 6))
    clip.key(contact, handL=(0.42, 0.22, 0.1), handR=(0.4, -0.25, -0.12))
    clip.key(
        contact + 0.12,
        footR=(BALL_X - 0.12, 0.26, 1.98, 25, 10, -35),
        hips=(x + 0.08, 0.9, 1.78),
        turn=(-6, 36, -14),
    )
    clip.key(contact + 0.12, footL=(plant[0], 0, plant[1], 15, plant[2], 0))
    clip.key(
        contact + 0.32, footR=(x + 0.06, 0.22, 1.55, 70, 10, 0), hips=(x + 0.08, 0.93, 1.88), turn=(4, 12, -4)
    )
    clip.key(contact + 0.46, footR=(x + 0.3, 0.14, 2.05, 15, 10, 0))
    return _settle(clip, contact + 0.56, x + 0.14, 2.26, plant, (x + 0.3, 2.26, 10))


def switch():
    """Shapes to shoot with the right foot, skips onto it and strikes with the left."""
    contact, x = 0.9, BALL_X + 0.2
    clip = Clip("kick_switch", contact + 1.5, WAITING)
    first, second, plant = (0.3, 0.55, 20), (0.3, 1.12, 10), (BALL_X + 0.33, BALL_Z + 0.04, -4)
    _step(clip, "footR", 0.03, 0.24, (0.2, -0.06, 28), first, 0.15)
    _step(clip, "footL", 0.2, 0.47, (-0.12, 0.3, 2), second)
    _step(clip, "footR", 0.42, 0.75, first, plant, 0.3)
    clip.key(0.1, footL=(-0.12, 0, 0.3, 0, 2, 0), hips=(0.02, 0.91, 0.14), turn=(12, 14, 0), head=(12, 0, 0))
    clip.key(0.3, footR=(first[0], 0, first[1], 0, first[2], 0), hips=(0.2, 0.9, 0.5), turn=(12, 8, -3))
    clip.key(0.22, handL=FORWARD_ARM, handR=BACK_ARM, grip=(0, 80), spine=(6, 14, 0))
    clip.key(
        0.48,
        hips=(0.38, 0.91, 0.95),
        turn=(6, 24, 0),
        spine=(2, -12, 0),
        handL=(0.42, -0.05, 0.1),
        handR=FORWARD_ARM,
    )
    clip.key(0.52, footL=(second[0], 0, second[1], 0, second[2], 0))
    clip.key(0.62, footL=(second[0], 0, second[1], 50, second[2], 0), hips=(0.52, 0.96, 1.24))
    clip.key(0.75, hips=(x + 0.02, 0.87, 1.48), turn=(2, -26, -9), spine=(-6, 14, -2), head=(22, 0, 0))
    clip.key(0.75, handR=(0.47, 0.08, 0.14), handL=(0.2, -0.42, -0.15), palmR=(0, -1, 0.3), grip=(0, 30))
    clip.key(0.78, footL=(x - 0.22, 0.52, 0.92, 120, -15, 0))
    clip.key(0.845, footL=(BALL_X - 0.03, 0.2, 1.22, 95, -15, 0))
    clip.key(
        contact,
        footL=(BALL_X - 0.03, 0.055, BALL_Z - 0.15, 58, -15, -8),
        footR=(plant[0], 0, plant[1], 0, plant[2], 0),
    )
    clip.key(
        contact, hips=(x + 0.03, 0.85, 1.68), turn=(-2, -2, -13), spine=(17, -10, 4), handR=(0.42, -0.1, 0.26)
    )
    clip.key(0.97, footL=(BALL_X + 0.03, 0.3, 2.33, 10, -8, 0))
    clip.key(
        1.08,
        footL=(x + 0.08, 0.78, 2.68, -45, 10, 0),
        footR=(plant[0], 0, plant[1], 35, plant[2], 0),
        head=(6, 0, 0),
    )
    clip.key(1.08, hips=(x + 0.04, 0.96, 1.92), turn=(-12, 24, -7), spine=(30, -36, 4))
    clip.key(1.08, handR=(-0.1, -0.16, 0.42), handL=(0.34, -0.26, -0.26), palmR=(-1, -0.3, 0))
    clip.key(1.34, footL=(x - 0.14, 0, 2.5, 0, -8, 0))
    _step(clip, "footR", 1.26, 1.66, plant, (x + 0.17, 2.72, 8), 0.16)
    clip.key(
        1.44, hips=(x, 0.88, 2.3), turn=(10, 10, 0), spine=(8, 4, 0), hand=(0.14, -0.4, 0.1), head=(0, 0, 0)
    )
    return _watch(clip, 1.8, x + 0.05, 2.5, -1)


BRACED = dict(
    hips=(0, 0.95, 0),
    turn=(3, 0, 0),
    spine=(6, 0, 0),
    footR=(0.14, 0, 0.12, 0, 8, 0),
    footL=(-0.14, 0, 0.12, 0, -8, 0),
    handR=(-0.11, -0.44, 0.2),
    handL=(-0.11, -0.42, 0.24),
    palm=(-0.3, 0, -1),
    grip=(0, 25),
    elbow=25,
)


def stopper_idle():
    clip = Clip("stopper_idle", 2.0, BRACED)
    clip.key(0.6, hips=(0.015, 0.93, 0), spine=(9, 3, 1), head=(0, 5, 0))
    clip.key(1.3, hips=(-0.015, 0.955, 0), spine=(4, -3, -1), head=(0, -4, 0))
    return clip.key(2.0, **BRACED)


def stopper_soft():
    clip = Clip("stopper_soft", 1.0, BRACED)
    clip.key(
        0.1,
        hips=(0, 0.89, -0.07),
        turn=(8, 14, 0),
        spine=(16, 20, 0),
        head=(18, 35, 0),
        hand=(-0.08, -0.1, 0.24),
    )
    clip.key(
        0.4,
        hips=(0, 0.91, -0.05),
        turn=(6, 10, 0),
        spine=(12, 14, 0),
        head=(8, 15, 0),
        hand=(-0.08, -0.2, 0.24),
    )
    return clip.key(1.0, **BRACED)


def stopper_medium():
    clip = Clip("stopper_medium", 1.9, BRACED)
    _step(clip, "footR", 0.02, 0.24, (0.14, 0.12, 8), (0.2, -0.32, 18), 0.08)
    clip.key(
        0.1, hips=(0, 0.92, -0.16), turn=(18, 0, 0), spine=(26, 0, 0), steady=0.2, hand=(0.1, -0.25, 0.36)
    )
    clip.key(0.4, hips=(0.03, 0.8, -0.3), turn=(30, 8, 0), spine=(36, 0, 0), hand=(-0.09, -0.3, 0.2))
    clip.key(
        1.0,
        hips=(0.0, 0.82, -0.28),
        turn=(26, 4, 3),
        spine=(30, -8, 0),
        head=(0, -15, 0),
        hand=(-0.09, -0.3, 0.2),
    )
    return clip.key(
        1.9, hips=(0.02, 0.92, -0.2), turn=(8, 8, 0), spine=(12, 0, 0), head=(0, 0, 0), steady=0.7
    )


def stopper_strong():
    clip = Clip("stopper_strong", 1.7, BRACED)
    clip.key(
        0.1, hips=(0, 0.93, -0.2), turn=(-8, 0, 0), spine=(24, 0, 0), hand=(0.15, -0.1, 0.46), steady=0.3
    )
    clip.key(0.06, footR=BRACED["footR"], footL=BRACED["footL"])
    clip.key(
        0.3,
        hips=(0, 0.66, -0.6),
        turn=(-34, 6, 0),
        spine=(14, 0, 0),
        hand=(0.42, 0.1, 0.2),
        palm=(0, -1, 0.2),
    )
    clip.key(0.3, footR=Trailing(0.16, -0.76, 0.4, 15), footL=Trailing(0.16, -0.8, 0.15, 20))
    clip.key(0.52, hips=(0, 0.13, -0.92), turn=(-58, 4, 0), spine=(12, 0, 0), hand=(0.3, -0.34, -0.22))
    clip.key(
        0.62, footR=(0.2, 0.52, -0.14, -70, 10, 0), footL=(-0.2, 0.34, -0.1, -60, -10, 0), turn=(-72, 0, 0)
    )
    clip.key(0.7, hips=(0, 0.13, -1.0))
    clip.key(1.05, footR=(0.24, 0.12, -0.17, -60, 16, 0), footL=(-0.2, 0, -0.3, 0, -10, 0), turn=(-50, 0, 0))
    for time, look in ((1.05, 18), (1.3, -18), (1.7, 0)):
        clip.key(
            time, head=(12, look, 0), handR=At(0.3, 0.05, -1.3), handL=At(-0.3, 0.05, -1.3), grip=(60, 0)
        )
    return clip.key(1.7, spine=(20, 0, 0))


def home_idle():
    """Hands on hips, one boot on a ball that lies at (0.23, 0.3)."""
    proud = dict(
        hips=(-0.055, 0.965, 0),
        turn=(0, 8, 4),
        spine=(-3, -8, -6),
        head=(-1, 0, 2),
        footL=(-0.14, 0, 0.12, 0, -14, 0),
        footR=(0.245, 0.262, 0.345, -10, 14, 0),
        hand=(0.045, -0.36, -0.005),
        palm=(-1, -0.5, 0),
        grip=(25, 40),
        elbow=48,
    )
    clip = Clip("home_idle", 8.0, proud)
    for time, breath in ((1, 1), (2, 0), (3, 1), (4, 0), (5, 1), (6, 0), (7, 1)):
        sway = 0.014 * min(time, 8 - time) / 4
        clip.key(
            time,
            hips=(-0.055 + sway, 0.965 - 0.5 * sway, sway),
            spine=(-3 - 2.5 * breath, -8 + 300 * sway, -6),
        )
    for time, look in (
        (1.8, (-1, 0, 2)),
        (2.5, (-5, -24, 3)),
        (3.7, (-6, -28, 1)),
        (4.5, (-1, 2, 0)),
        (5.6, (0, 3, 0)),
        (6.2, (2, 13, -3)),
        (6.9, (2, 15, -3)),
    ):
        clip.key(time, head=look)
    return clip.key(8.0, **proud)


def clips():
    kicks = [_drive("kick_medium", 0.8666667, 0.45, 0.7), _drive("kick_fast", 0.7666667, 1.0, 0.0)]
    kicks += [rabona(), _drive("kick_shoelace", 1.0, 1.35, 0.0), switch()]
    return [
        striker_idle(),
        *kicks,
        stopper_idle(),
        stopper_soft(),
        stopper_medium(),
        stopper_strong(),
        home_idle(),
    ]
