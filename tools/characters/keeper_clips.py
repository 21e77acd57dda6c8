"""The keeper's stance, dives and reactions. Every dive goes to the keeper's right; the game mirrors it."""
import math
from dataclasses import dataclass, field

from posing import At, Clip, Trailing

# The ball crosses the keeper's plane this far in front of where he stands.
PLANE = 0.62
GOAL_WIDTH, GOAL_HEIGHT = 6.172, 2.32
# In the order of the game's enumerations.
HANDS = ("NONE", "LEFT", "RIGHT", "BOTH", "BOTH_DEFLECT")
ENDINGS = ("SIDE_FALL", "CENTER_CATCH_STAND", "CENTER_STAND")
REACTIONS = {
    "winStand": ["win_on_knees", "win_get_up"],
    "lossStand": ["loss_pound", "loss_on_knees"],
    "winCatchStand": ["win_hold_aloft"],
    "winAfterStand": ["win_roar"],
    "lossCenterStand": "loss_standing",
}


def _feet(width, height=0.0, pitch=8, x=0.0, z=0.12):
    return dict(footR=(x + width, height, z, pitch, 14, 0), footL=(x - width, height, z, pitch, -14, 0))


READY = dict(
    hips=(0, 0.85, -0.06),
    turn=(20, 0, 0),
    spine=(4, 0, 0),
    steady=0.95,
    **_feet(0.33),
    hand=(0.2, -0.27, 0.3),
    palm=(-0.75, 0.3, 0.5),
    grip=(15, 8),
)
HOLDING = dict(hand=(-0.012, -0.17, 0.27), palm=(-1, 0, 0), grip=(0, 18))
FISTS = dict(grip=(0, 125), palm=(-0.6, 0, -0.8))


def _lying(x):
    return dict(
        hips=(x, 0.18, 0.3),
        turn=(6, 0, -86),
        spine=(14, 0, 14),
        steady=0.3,
        footR=Trailing(0.1, -0.8, 0.08, 35),
        footL=Trailing(-0.02, -0.7, 0.32, 30),
        handR=(0.02, 0.3, 0.36),
        handL=(-0.3, 0.05, 0.32),
        palm=(-0.2, -0.3, 1),
    )


def _upright(**changes):
    relaxed = dict(
        hips=(0, 0.93, 0.1),
        turn=(5, 0, 0),
        spine=(3, 0, 0),
        hand=(0.16, -0.4, 0.2),
        **_feet(0.27, pitch=0, z=0.26),
    )
    return {**relaxed, **changes}


@dataclass
class Dive:
    """A clip and what the game needs to know about it. Times are seconds from its start."""

    clip: Clip
    hand: str
    ending: str
    slid: float
    contact: float
    dropped: float
    variants: dict = field(default_factory=dict)


def keeper_idle():
    clip = Clip("keeper_idle", 1.8, READY)
    for beat, sway in enumerate((0.03, 0.0, -0.03)):
        clip.key(
            0.45 * beat + 0.22, hips=(sway, 0.815, -0.06), **_feet(0.33, pitch=3), hand=(0.22, -0.28, 0.3)
        )
        clip.key(
            0.45 * beat + 0.45, hips=(sway, 0.855, -0.06), **_feet(0.33, pitch=12), hand=(0.2, -0.25, 0.31)
        )
        clip.key(0.45 * beat + 0.45, turn=(20, 0, sway * 60), spine=(4, sway * 100, -sway * 90))
    clip.key(1.57, hips=(-0.01, 0.82, -0.06), **_feet(0.33, pitch=3), hand=(0.22, -0.28, 0.3))
    return clip.key(1.8, **READY)


def side_step():
    """The game carries the keeper 0.2 m meanwhile, so a planted foot moves back by as much."""
    clip = Clip("keeper_step", 0.25, READY)
    clip.key(0.06, footR=(0.39, 0.06, 0.12, 15, 14, 0), hips=(0.01, 0.87, -0.06), turn=(20, 0, -4))
    clip.key(0.125, **_feet(0.43), hips=(0, 0.83, -0.06))
    clip.key(0.19, footL=(-0.38, 0.06, 0.12, 20, -14, 0), hips=(0, 0.86, -0.06))
    return clip.key(0.25, **READY)


def _leap(name, ball, lean, stretch, contact, hand="RIGHT"):
    """A step, a push and a flight to `ball` (x, y), the body `lean` degrees from upright."""
    along = (math.sin(math.radians(lean)), math.cos(math.radians(lean)))
    x, y = ball[0] - along[0] * stretch, max(ball[1] - along[1] * stretch, 0.24)
    rise = max(y - 0.8, 0)
    apex = contact + 0.14 * rise
    landed = apex + math.sqrt(2 * (y - 0.17) / 13)
    end = x + (landed - contact) * (0.3 + 0.75 * x)
    slid, loaded, off = 0.3 * contact, 0.48 * contact, 0.7 * contact
    plant = max(0.36, x - 0.72)
    clip = Clip(name, landed + 0.3, READY)

    # Both feet are off the ground while the game slides him sideways.
    clip.key(
        slid * 0.5,
        footR=((0.33 + plant) / 2, 0.1, 0.16, 20, 20, 0),
        footL=(plant * 0.2 - 0.38, 0.06, 0.12, 35, -10, 0),
    )
    clip.key(slid * 0.55, hips=(x * 0.11, 0.87, -0.02), turn=(20, 0, -6), hand=(0.2, -0.36, 0.14))
    for time, pitch in ((slid, 0), (loaded, 5)):
        clip.key(time, footR=(plant, 0, 0.22, pitch, 30, 0))
    clip.key(slid, footL=(plant - 0.85, 0, 0.1, 35, -5, 0))
    clip.key(
        loaded,
        hips=(x * 0.48, min(0.7, y + 0.36), 0.08),
        turn=(24, 8, -lean * 0.4),
        spine=(8, 0, -6),
        steady=0.85,
    )
    clip.key(
        loaded,
        footL=(plant - 0.74, 0.04, 0.08, 55, 0, -20),
        handR=(0.22, -0.2, 0.3),
        handL=(-0.08, -0.2, 0.32),
    )
    clip.key(
        off, hips=(x * 0.72, 0.36 + y * 0.44 if rise else (0.62 + y) / 2, 0.17), turn=(12, 4, -lean * 0.72)
    )
    clip.key(off, footL=Trailing(0.14, -0.68, 0.12, 45), hand=(0.0, 0.16, 0.36), palm=(-0.2, -0.2, 1))
    clip.key(off, footR=(plant, 0, 0.22, 50, 35, -20) if x > 0.6 else Trailing(0.14, -0.6, 0.1, 30))

    lead, other = ("R", "L") if hand == "RIGHT" else ("L", "R")
    wrist = At(ball[0] - along[0] * 0.09, ball[1] - along[1] * 0.09, PLANE - 0.15)
    trailing = (-0.02, stretch - 0.62, 0.2) if hand == "RIGHT" else (0.3, 0.05, 0.2)
    clip.key(
        contact,
        hips=(x, y, 0.26),
        turn=(3, 0, -lean),
        spine=(0, 0, -5 if hand == "RIGHT" else -12),
        steady=0.4,
    )
    clip.key(contact, **{"hand" + lead: wrist, "hand" + other: trailing}, grip=(28, 0), head=(-8, 0, 0))
    clip.key(contact, footR=Trailing(0.1, -0.93, -0.1, 55), footL=Trailing(0.22, -0.72, 0.0, 55))
    if landed - contact > 0.25:
        middle = (apex + landed) / 2
        clip.key(
            apex + 0.03,
            hips=(x + (end - x) * (apex + 0.03 - contact) / (landed - contact), y + 0.04 * rise, 0.28),
        )
        clip.key(
            middle,
            hips=(x + (end - x) * (middle - contact) / (landed - contact), 0.17 + (y - 0.17) * 0.76, 0.29),
        )
        clip.key(
            middle,
            turn=(4, 0, -(lean + 95) / 2),
            footR=Trailing(0.1, -0.88, -0.1, 50),
            footL=Trailing(0.26, -0.78, -0.1, 55),
        )
        clip.key(middle, handR=(0.1, 0.4, 0.28), handL=(-0.04, 0.36, 0.3))
    clip.key(
        landed,
        hips=(end, 0.17, 0.3),
        turn=(5, 0, -92),
        spine=(6, 0, 10),
        handR=(0.02, 0.42, 0.3),
        handL=(-0.12, 0.3, 0.34),
    )
    clip.key(
        landed, footR=Trailing(0.02, -0.88, -0.02, 45), footL=Trailing(0.3, -0.8, 0.02, 45), grip=(10, 10)
    )
    clip.key(
        landed + 0.11,
        hips=(end + 0.1, 0.21, 0.3),
        footR=Trailing(-0.1, -0.84, 0.04, 40),
        footL=Trailing(0.36, -0.72, 0.14, 40),
    )
    clip.key(clip.length, **_lying(end + 0.15), head=(0, 0, 0))
    return Dive(clip, hand, "SIDE_FALL", slid, contact, landed + 0.1)


def _gather(name, ball, contact, holds):
    """A save on the feet: two hands meet `ball`, and either hug it or shove it away."""
    x, y = ball
    jump = max(y - 1.86, 0) * 1.1
    low = min(max((1.1 - y) / 0.85, 0), 1)
    slid = 0.3 * contact
    clip = Clip(name, contact + 0.6, READY)
    stance = _feet(0.27, pitch=0, x=x, z=0.26)
    clip.key(
        slid * 0.5, **_feet(0.3, 0.07, 25, x * 0.5, 0.19), hips=(x * 0.25, 0.9, 0), hand=(0.16, -0.3, 0.26)
    )
    clip.key(slid, **stance)
    clip.key(contact * 0.55, **stance, hips=(x * 0.72, 0.76 - 0.08 * low, 0.06), turn=(24, 0, -8 * x))
    height = 0.96 + jump - 0.5 * low - 0.06 * (y < 1.3)
    clip.key(
        contact,
        hips=(x * 0.94, height, 0.16 - 0.1 * low),
        turn=(6 + 36 * low, 0, -8 * x),
        spine=(4 + 24 * low, 0, 0),
    )
    back, below = (
        (0.07, max(min((y - 1.1) * 0.08, 0.07), -0.07)) if holds else (0.14, 0.08 if y > 0.9 else -0.08)
    )
    spread = 0.165 if holds else 0.11
    clip.key(
        contact, handR=At(x + spread, y - below, PLANE - back), handL=At(x - spread, y - below, PLANE - back)
    )
    facing = (-1, 0, 0) if holds else (-0.4, -0.5, 0.7) if y > 0.9 else (-0.4, 0.6, 0.6)
    clip.key(contact, palm=facing, grip=(0, 14) if holds else (45, 0), head=(25 * low - 60 * jump, 0, 0))
    if jump:
        clip.key(contact * 0.72, **_feet(0.27, 0, 40, x, 0.26))
        clip.key(contact + 0.04, footR=Trailing(0.14, -0.92, -0.02, 55), footL=Trailing(0.14, -0.6, 0.1, 55))
        clip.key(contact + 0.28, **stance)
    clip.key(
        contact + 0.32, hips=(x, min(0.8, height + 0.04), 0.08), turn=(22 + 14 * low, 0, 0), spine=(16, 0, 0)
    )
    if holds:
        clip.key(contact + 0.3, **HOLDING)
    else:
        clip.key(contact + 0.1, hand=(0.04, 0.5 * (y - 1.25) + 0.25 * low, 0.5))
        clip.key(contact + 0.36, hand=(0.24, -0.14, 0.34))
    clip.key(
        clip.length, **_upright(hips=(x, 0.93, 0.1), **stance, **(HOLDING if holds else {})), head=(0, 0, 0)
    )
    ending = "CENTER_CATCH_STAND" if holds else "CENTER_STAND"
    return Dive(clip, "BOTH" if holds else "BOTH_DEFLECT", ending, slid, contact, contact + 0.4)


def _flinch():
    """Beaten for pace: a hand goes up after the ball has passed."""
    clip = Clip("dive_late", 1.1, READY)
    clip.key(0.08, **_feet(0.3, 0.05, 20, z=0.19)).key(0.16, **_feet(0.27, pitch=0, z=0.26))
    clip.key(0.22, hips=(0.02, 0.8, 0.02), hand=(0.24, -0.2, 0.28))
    clip.key(0.5, hips=(0.1, 0.9, 0.08), turn=(-6, 24, -8), spine=(-10, 24, -8), steady=0.2, head=(0, 35, 0))
    clip.key(0.5, handR=(0.36, 0.28, 0.12), handL=(0.3, -0.1, 0.26), palm=(0, 0, 1))
    clip.key(1.1, **_upright(), head=(0, 0, 0))
    return Dive(clip, "NONE", "CENTER_STAND", 0.16, 0.5, 0.8)


def dives():
    """By name: the regions A to Q, then their variants."""
    table = {
        "A": _leap("dive_a", (2.5, 1.97), 57, 1.1, 0.62, "LEFT"),
        "B": _leap("dive_b", (1.65, 1.97), 42, 1.1, 0.6, "LEFT"),
        "C": _leap("dive_c", (0.95, 2.08), 26, 1.08, 0.48),
        "E": _leap("dive_e", (2.5, 1.16), 78, 1.09, 0.62),
        "F": _leap("dive_f", (1.68, 1.39), 64, 1.07, 0.58),
        "J": _leap("dive_j", (1.68, 0.81), 80, 1.07, 0.48),
        "K": _leap("dive_k", (0.95, 0.7), 62, 0.8, 0.44),
        "M": _leap("dive_m", (2.5, 0.33), 93, 1.09, 0.62),
        "N": _leap("dive_n", (1.68, 0.23), 93, 1.07, 0.48),
        "O": _leap("dive_o", (0.95, 0.22), 90, 0.88, 0.44),
        "Q": _leap("dive_q", (1.0, 1.16), 58, 0.82, 0.44),
        "Late": _flinch(),
    }
    close = {
        "D": (0.25, 2.1),
        "G": (0.72, 1.62),
        "H": (0.2, 1.16),
        "I": (0.2, 1.62),
        "L": (0.2, 0.72),
        "P": (0.2, 0.24),
    }
    for region, ball in close.items():
        contact = 0.52 if region == "D" else 0.42
        table[region] = _gather(f"catch_{region.lower()}", ball, contact, holds=True)
        table[region + "Deflect"] = _gather(f"parry_{region.lower()}", ball, contact, holds=False)
        table[region].variants = dict(
            leftRegion="F",
            leftTopRegion="B",
            leftBottomRegion="N",
            tooLateRegion="Late",
            deflectRegion=region + "Deflect",
        )
    return dict(sorted(table.items(), key=lambda item: (len(item[0]), item[0])))


def _to_knees(name, length):
    """Rolls off his side onto all fours and is kneeling 0.6 s in."""
    clip = Clip(name, length, _lying(0))
    clip.key(
        0.28,
        hips=(0, 0.47, 0.26),
        turn=(42, 35, -35),
        spine=(18, 0, 10),
        handR=At(0.55, 0.05, 0.55),
        handL=At(0.2, 0.1, 0.75),
    )
    clip.key(
        0.28, footR=(-0.36, 0.02, -0.1, 65, 45, -20), footL=(-0.5, 0.04, 0.08, 65, 45, -20), grip=(45, 0)
    )
    clip.key(0.42, hips=(0, 0.54, 0.24))
    clip.key(0.55, footR=(0.02, 0, -0.26, 78, 15, 0), footL=(-0.28, 0, -0.2, 78, 15, 0))
    return clip.key(0.6, hips=(0, 0.5, 0.22), turn=(14, 15, 0), spine=(14, 0, 0), steady=0.4)


def win_on_knees():
    clip = _to_knees("win_on_knees", 2.2)
    clip.key(0.6, hand=(0.06, -0.2, 0.24), **FISTS)
    for time in (0.85, 1.45):
        clip.key(
            time,
            hips=(0, 0.53, 0.27),
            turn=(-6, 15, 0),
            spine=(-16, 0, 0),
            head=(-18, 0, 0),
            hand=(0.24, 0.45, 0.08),
            palm=(-0.7, 0, 0.6),
        )
        clip.key(time + 0.3, hips=(0, 0.5, 0.22), spine=(2, 0, 0), head=(-4, 0, 0), hand=(0.24, 0.14, 0.16))
    return clip.key(2.2, spine=(-10, 0, 0), hand=(0.22, 0.42, 0.1))


def win_get_up():
    clip = _to_knees("win_get_up", 2.2)
    clip.key(0.62, footL=(-0.24, 0.14, 0.25, 30, 0, 0), hand=(0.1, -0.3, 0.26), **FISTS)
    clip.key(
        0.74,
        footL=(-0.2, 0, 0.62, 0, -8, 0),
        footR=(0.02, 0, -0.26, 70, 15, 0),
        hips=(-0.02, 0.58, 0.28),
        turn=(26, 10, 0),
    )
    clip.key(0.92, footR=(0.12, 0.12, 0.1, 50, 15, 0))
    clip.key(
        1.08,
        footR=(0.24, 0, 0.5, 0, 15, 0),
        hips=(0, 0.94, 0.42),
        turn=(0, 10, 0),
        spine=(-8, 14, 0),
        handR=(0.14, 0.46, 0.14),
    )
    clip.key(
        1.34,
        hips=(0, 0.84, 0.4),
        turn=(10, 0, 0),
        spine=(16, -18, 0),
        handR=(0.0, -0.14, 0.22),
        handL=(0.14, -0.34, 0.0),
    )
    clip.key(
        1.65, hips=(0, 0.95, 0.42), turn=(0, 6, 0), spine=(-8, 8, 4), handR=(0.12, 0.5, 0.1), head=(-12, 0, 0)
    )
    return clip.key(
        2.2, hips=(0, 0.94, 0.42), spine=(-4, 4, 2), handR=(0.14, 0.44, 0.12), handL=(0.1, -0.46, 0.08)
    )


def loss_pound():
    clip = _to_knees("loss_pound", 2.2)
    clip.key(0.6, hips=(0, 0.5, 0.16), turn=(55, 15, 0), spine=(20, 0, 0), steady=0.1, head=(14, 0, 0))
    clip.key(
        0.6,
        handL=At(-0.08, 0.05, 0.72),
        handR=At(0.38, 0.06, 0.62),
        palmL=(0, 0, 1),
        gripL=(60, 0),
        gripR=(0, 125),
    )
    for time in (0.85, 1.35):
        clip.key(
            time, spine=(6, 16, 0), handR=(0.16, 0.2, 0.2), handL=At(-0.08, 0.05, 0.72), palmR=(-1, 0, 0)
        )
        clip.key(time + 0.14, spine=(26, -6, 0), handR=At(0.36, 0.06, 0.68), handL=At(-0.08, 0.05, 0.72))
    return clip.key(
        2.2, spine=(28, 0, 0), head=(28, 0, 0), handR=At(0.36, 0.06, 0.68), handL=At(-0.08, 0.05, 0.72)
    )


HEAD_IN_HANDS = dict(hand=(0.02, 0.29, 0.06), palm=(-1, -0.4, 0), grip=(0, 30), elbow=35)


def loss_on_knees():
    clip = _to_knees("loss_on_knees", 2.2)
    clip.key(0.62, hand=(0.1, -0.16, 0.3), elbow=0)
    clip.key(
        1.0,
        hips=(0, 0.51, 0.2),
        turn=(-4, 15, 0),
        spine=(-8, 0, 0),
        head=(-20, 0, 0),
        steady=0,
        **HEAD_IN_HANDS,
    )
    clip.key(1.5, spine=(4, 8, 0), head=(0, 6, 0))
    return clip.key(2.2, turn=(8, 15, 0), spine=(22, -4, 0), head=(14, 0, 0))


def win_hold_aloft():
    clip = Clip("win_hold_aloft", 1.8, _upright(**HOLDING))
    clip.key(0.18, hips=(0, 0.86, 0.08), spine=(10, 0, 0), hand=(-0.012, -0.2, 0.27))
    clip.key(0.42, hand=(0.005, 0.2, 0.42))
    clip.key(
        0.62,
        hips=(0, 0.96, 0.12),
        turn=(-3, 0, 0),
        spine=(-10, 0, 0),
        head=(-14, 0, 0),
        hand=(0.012, 0.47, 0.16),
    )
    clip.key(1.0, hips=(0, 0.92, 0.1), spine=(-4, 12, 0), hand=(0.008, 0.38, 0.24))
    clip.key(1.35, hips=(0, 0.96, 0.12), spine=(-9, -12, 0), hand=(0.012, 0.48, 0.16))
    return clip.key(1.8, hips=(0, 0.95, 0.11), spine=(-6, 0, 0), hand=(0.012, 0.44, 0.2))


def win_roar():
    clip = Clip("win_roar", 1.8, _upright())
    clip.key(0.2, hips=(0, 0.95, 0.1), spine=(-8, 0, 0), hand=(0.16, 0.1, 0.26), **FISTS)
    clip.key(
        0.42,
        hips=(0, 0.8, 0.06),
        turn=(12, 0, 0),
        spine=(14, 0, 0),
        head=(-10, 0, 0),
        hand=(0.12, -0.24, 0.2),
    )
    clip.key(0.7, hips=(0, 0.82, 0.06), spine=(10, 0, 0), hand=(0.14, -0.2, 0.2))
    clip.key(
        1.05,
        hips=(0, 0.96, 0.12),
        turn=(-2, 0, 0),
        spine=(-12, 0, 0),
        hand=(0.25, 0.45, 0.08),
        palm=(-0.7, 0, 0.6),
    )
    return clip.key(1.8, hips=(0, 0.945, 0.1), spine=(-6, 0, 0), hand=(0.26, 0.36, 0.1))


def loss_standing():
    clip = Clip("loss_standing", 2.0, _upright())
    clip.key(0.25, hand=(0.12, -0.05, 0.32), elbow=0)
    clip.key(
        0.55,
        hips=(0, 0.95, 0.13),
        turn=(-3, 0, 0),
        spine=(-10, 0, 0),
        head=(-18, 0, 0),
        steady=0,
        **HEAD_IN_HANDS,
    )
    clip.key(1.1, spine=(-4, 12, 0), head=(-6, 8, 0))
    return clip.key(2.0, hips=(0, 0.92, 0.06), turn=(8, 0, 0), spine=(18, -8, 0), head=(14, 0, 0))


def clips(dive_table):
    reactions = [
        win_on_knees(),
        win_get_up(),
        loss_pound(),
        loss_on_knees(),
        win_hold_aloft(),
        win_roar(),
        loss_standing(),
    ]
    return [keeper_idle(), side_step(), *(dive.clip for dive in dive_table.values()), *reactions]


def describe(name, dive):
    """The dive as the game's tuning file holds it, with the hand's place measured from the clip."""
    pose, length = dive.clip.pose(dive.contact), dive.clip.length
    if dive.hand.startswith("BOTH"):
        hand = (pose.locate("Palm.R") + pose.locate("Palm.L")) / 2
    else:
        hand = pose.locate("Hold.L" if dive.hand == "LEFT" else "Hold.R")
    return {
        "name": name,
        "closeRegion": bool(dive.variants),
        "animationClip": dive.clip.name,
        "slidePercentage": round(dive.slid / length, 4),
        "jumpPercentage": round((dive.contact - dive.slid) / length, 4),
        "dropPercentage": round((dive.dropped - dive.contact) / length, 4),
        "clearancePercentage": round(dive.dropped / length, 4),
        "handOffset": [round(n, 3) for n in hand],
        "activeHand": HANDS.index(dive.hand),
        "celebrationType": ENDINGS.index(dive.ending),
        "defaultRegion": [round(hand.x / GOAL_WIDTH * 20, 2), round(hand.y / GOAL_HEIGHT * 10, 2)],
        **dive.variants,
    }
