"""What is heard on the pitch: the ball, the goal, the referee and the training ground."""

import numpy as np

from instruments import marimba, whistle
from synth import (band, burst, crossfade_loop, curve, drift, mix, noise, pan, partials, reverb, sine, thump,
                   uniform, unit, wrap)


def _stadium(x):
    return reverb(x, 1.0, 0.14, 3000)


def _ball(strength):
    """The air in a ball rings at these ratios, which is what tells it from a drum."""
    ring = partials(1000, 0.2, [(0.33, 1, 0.022), (1, 0.3, 0.028), (1.61, 0.16, 0.02), (2.17, 0.09, 0.015)])
    return mix(thump(150 + 90 * strength, 80, 0.28, 0.042), 0.55 * ring, strength * 0.8 * burst(500, 4000, 0.009))


def _rustle(seconds):
    """Cords sliding over the ball and each other."""
    cords = [(seconds * uniform(0, 1) ** 2, burst(1200, 6000, uniform(0.002, 0.008))) for _ in range(70)]
    return mix(*[(start, 0.35 * (1 - start / seconds) * cord) for start, cord in cords])


def ball_kick():
    return _stadium(np.tanh(1.6 * _ball(1)))


def ball_bounce():
    return mix(_ball(0.2), 0.08 * burst(2000, 7000, 0.025))


def goal_post_impact():
    # Each mode of the tube is a close pair, whose beating gives the ring its shimmer.
    modes = [(1, 1, 0.33), (2.76, 0.8, 0.26), (4.1, 0.3, 0.14), (5.4, 0.45, 0.12), (8.93, 0.2, 0.05)]
    ring = partials(520, 1.6, modes) + 0.6 * partials(524.5, 1.6, modes)
    return _stadium(mix(0.9 * _ball(0.8), 0.4 * ring, 0.5 * burst(2000, 9000, 0.004)))


def keeper_block():
    gloves = mix(burst(600, 3200, 0.016), (0.013, 0.7 * burst(400, 2200, 0.025)))
    return _stadium(np.tanh(1.3 * mix(0.8 * _ball(0.3), gloves)))


def net_impact():
    return _stadium(mix(burst(1400, 7000, 0.09, attack=0.02), 0.6 * thump(140, 70, 0.3, 0.06), _rustle(0.65)))


def net_out():
    return _stadium(mix(0.7 * burst(700, 3500, 0.045, attack=0.008), 0.6 * _ball(0.2), 0.6 * _rustle(0.3)))


def time_out():
    return _stadium(mix(whistle(0.16), (0.24, whistle(0.6))))


def timer_loop():
    beats = [(index / 4, marimba("A5" if index % 2 else "D6", 0.09)) for index in range(4)]
    return wrap(mix(*beats, *[(start, 0.4 * burst(2000, 7000, 0.002)) for start, _ in beats]), 1.0)


def _birdsong():
    pitch, bend, length = uniform(2600, 4200), uniform(0.7, 1.35), uniform(0.05, 0.13)
    chirp = sine(pitch * curve(length, (0, 1), (0.4, 1.15), (1, bend)), length)
    chirp *= np.sin(curve(length, (0, 0), (1, np.pi))) ** 2
    return mix(*[(index * length * 1.6, uniform(0.6, 1) * chirp) for index in range(int(uniform(2, 7)))])


def practice_ambience():
    seconds = 16

    def breeze():
        length = seconds + 2
        wind = unit(band(noise(length), 120, 700, 1)) * (1 + 0.4 * drift(length, 0.4))
        return wind + 0.2 * unit(band(noise(length), 2000, 6000)) * (1 + 0.7 * drift(length, 0.7))

    birds = mix(*[(index * 1.3 + uniform(0, 1), pan(uniform(1.5, 5) * _birdsong(), uniform(-0.9, 0.9)))
                  for index in range(12)])
    air = crossfade_loop(np.stack([breeze(), breeze()], axis=1), seconds)
    return air + wrap(reverb(birds, 1.2, 0.4, 7000), seconds)
