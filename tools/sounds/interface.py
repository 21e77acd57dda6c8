"""Menu sounds and reward jingles. The tuned ones are in D major, like the theme that they play over."""

import numpy as np

from instruments import brass, chime, cymbal, marimba, pluck, run, tom
from synth import (burst, curve, decay, low, mix, partials, reverb, saw, sine, swept_noise, thump, times, uniform,
                   wrap)

_SPARKLE_NOTES = "D6 E6 F#6 A6 B6 D7 E7 F#7 A7".split()


def _room(x):
    return reverb(x, 0.6, 0.2, 7000)


def _tick(frequency):
    return mix(partials(frequency, 0.06, [(1, 1, 0.009), (2.4, 0.4, 0.004)]), 0.4 * burst(2000, 8000, 0.0015))


def _ticks(seconds, rates, frequencies):
    """A ratchet whose rate and pitch glide between the two values given for each."""
    layers, moment = [], 0.0
    while moment < seconds - 1e-6:
        progress = moment / seconds
        frequency = np.interp(progress, (0, 1), frequencies) * uniform(0.97, 1.03)
        layers.append((moment, uniform(0.75, 1) * _tick(frequency)))
        moment += 1 / np.interp(progress, (0, 1), rates)
    return mix(*layers)


def _swish(seconds, start, middle, end):
    shape = curve(seconds, (0, 0), (0.4, 1), (1, 0)) ** 2
    return swept_noise(seconds, curve(seconds, (0, start), (0.45, middle), (1, end))) * shape


def _coin():
    modes = [(1, 1, 0.07), (1.51, 0.6, 0.05), (2.32, 0.4, 0.035), (3.4, 0.2, 0.02)]
    return mix(partials(uniform(2500, 3500), 0.3, modes), 0.4 * burst(4000, 11000, 0.002))


def _gem():
    return chime(_SPARKLE_NOTES[int(uniform(0, len(_SPARKLE_NOTES)))], 0.4)


def _shower(piece, count, seconds):
    step = seconds / count
    return mix(*[((index + uniform(0, 0.6)) * step, uniform(0.45, 1) * piece()) for index in range(count)])


def _chord(notes, seconds):
    return run(brass, notes, 0, seconds) / 2


def navigation():
    return mix(thump(1250, 880, 0.09, 0.016), 0.35 * _tick(1760))


def back():
    return mix(marimba("A5", 0.12), 0.3 * _tick(1400), (0.055, 0.9 * marimba("D5", 0.18)))


def play_button():
    return _room(mix(tom(110), run(pluck, "D5 A5 D6", 0.05, 0.45), (0.1, 0.4 * chime("D6", 0.5))))


def social():
    return _room(run(marimba, "F#5 B5 A5", 0.08, 0.35))


def pop_up():
    rise = 380 + 800 * (1 - np.exp(-times(0.14) / 0.04))
    return mix(sine(rise, 0.14) * decay(0.14, 0.035, attack=0.003), 0.15 * burst(1500, 5000, 0.003))


def negative():
    def buzz(frequency, seconds):
        return low(saw(frequency, seconds) + saw(frequency * 1.02, seconds), 1400) * decay(seconds, 0.12, 0.005)

    return mix(buzz(247, 0.13), (0.13, buzz(185, 0.28)))


def woosh():
    return _swish(0.32, 600, 2800, 900)


def hiss():
    return _swish(0.26, 2500, 6000, 4500)


def exp_swish():
    return _room(mix(_swish(0.6, 800, 3000, 7000), (0.12, 0.22 * run(chime, "D5 F#5 A5 D6 F#6 A6", 0.06, 0.3))))


def scroll_entry():
    return mix(_ticks(1.3, (26, 7), (1500, 1150)), 0.4 * _swish(0.9, 500, 1500, 600))


def bounce_impact():
    return mix(tom(120), (0.17, 0.45 * tom(135)), (0.28, 0.2 * tom(150)))


def bell1():
    return _room(chime("A5", 0.8))


def bell2():
    return _room(mix(run(chime, "A5 D6", 0.09, 1.3), (0.09, 0.5 * chime("F#6", 1.2))))


def coin_short():
    return _room(mix(0.5 * _coin(), 0.7 * chime("A6", 0.15), (0.07, chime("D7", 0.5)), (0.07, 0.4 * _coin())))


def coin_lerp():
    return _room(_shower(_coin, 26, 1.4))


def gem_short():
    return _room(run(chime, "F#6 B6 E7", 0.045, 0.5))


def gem_lerp():
    return _room(_shower(_gem, 22, 1.4))


def gems_transfer():
    return _room(mix(run(chime, " ".join(_SPARKLE_NOTES), 0.07, 0.45), _swish(0.8, 2000, 5000, 8000)))


def medals_transfer():
    def medal():
        return partials(uniform(1100, 1500), 0.45, [(1, 1, 0.1), (1.72, 0.7, 0.08), (2.9, 0.45, 0.05)])

    return _room(mix(_shower(medal, 8, 0.7), 0.8 * _swish(0.7, 900, 3000, 5000)))


def reward_blink():
    return _room(run(chime, "A6 D7 A6 D7", 0.1, 0.35))


def start_spin():
    return mix(_ticks(1.0, (6, 20), (1000, 1300)), 0.6 * _swish(1.0, 300, 1100, 1600))


def loop_spin():
    return wrap(_ticks(1.0, (20, 20), (1300, 1300)), 1.0)


def end_spin():
    return _ticks(2.4, (20, 2.5), (1300, 1000))


def start_shuffle():
    return mix(_swish(0.35, 400, 1800, 2600), 0.6 * _ticks(0.2, (10, 14), (800, 900)))


def loop_shuffle():
    notes = "D5 A5 F#5 A5 E5 A5 F#5 B5 D5 A5 F#5 A5 E5 B5 A5 F#5"
    return wrap(mix(run(marimba, notes, 0.09, 0.14), 0.5 * _ticks(1.44, (1 / 0.09,) * 2, (900, 900))), 1.44)


def end_shuffle():
    return mix(_ticks(0.7, (12, 4), (900, 750)), 0.5 * _swish(0.6, 2200, 1100, 400))


def player_selected():
    return _room(mix(tom(98), 0.6 * _chord("A4 C#5 E5", 0.07), (0.12, _chord("D5 F#5 A5", 0.3)),
                     (0.12, 0.3 * chime("D6"))))


def attribute_display():
    return _room(mix(0.7 * _swish(0.25, 900, 3500, 5000), (0.08, run(pluck, "D5 F#5 A5 D6", 0.07, 0.25))))


def bag_drop():
    return mix(thump(190, 75, 0.4, 0.07), 0.6 * burst(200, 1400, 0.035), (0.03, 0.12 * _shower(_coin, 4, 0.16)))


def flap_opening():
    zipper = mix(*[(0.28 * (tooth / 26) ** 0.8, burst(1500, 6000, 0.002)) for tooth in range(26)])
    return mix(0.6 * zipper, (0.27, burst(250, 1800, 0.035, attack=0.015)), (0.3, 0.5 * pop_up()))


def card_fly_out():
    return mix(0.5 * burst(1800, 7000, 0.006), _swish(0.35, 900, 3500, 6500))


def _card(notes, decoration):
    return _room(mix(0.5 * burst(1500, 6000, 0.006), run(pluck, notes, 0.07, 0.6), (0.12, decoration)))


def coins_card():
    return _card("D5 F#5 A5", 0.4 * _shower(_coin, 9, 0.45))


def gems_card():
    return _card("G5 B5 D6", 0.4 * _shower(_gem, 9, 0.5))


def shirt_short_socks_card():
    return _card("A4 D5 F#5 A5", mix(0.6 * _swish(0.3, 700, 2200, 1200), (0.1, 0.4 * chime("D6"))))


def gloves_boots_card():
    return _card("B4 E5 A5 D6", mix(0.7 * tom(130), (0.1, 0.7 * tom(165)), (0.1, 0.4 * chime("F#6"))))


def power_card():
    # A heavy hit under a rising figure.
    return _card("D4 A4 D5 F#5", mix(0.8 * tom(110), (0.05, 0.5 * thump(160, 60, 0.25, 0.05))))


def accuracy_card():
    # A clean, high ping: right on target.
    return _card("E5 A5 C#6 E6", mix(0.35 * chime("A6"), (0.12, 0.3 * chime("E7"))))


def curve_card():
    # The figure bends: a swish that rises and falls under it.
    return _card("C#5 E5 G#5 B5", 0.6 * _swish(0.45, 600, 2600, 900))


def goalkeeping_card():
    # Two firm blocks, as of gloves on the ball.
    return _card("A4 C#5 E5 A5", mix(0.7 * burst(300, 1800, 0.03), (0.16, 0.6 * burst(260, 1500, 0.035))))


def ball_card():
    # A bounce that settles, then a bright chord.
    return _card("F#5 A5 D6", mix(0.6 * tom(150), (0.14, 0.4 * tom(150)), (0.24, 0.25 * tom(150))))


def _bag_opening(zipper_teeth, notes, chime_note, sparkle):
    """The zip runs, the lid pops and the bag gives a fanfare; bigger bags take longer and shine more."""
    zipper = mix(*[(0.3 * tooth / zipper_teeth, 0.9 * burst(1400, 6200, 0.002)) for tooth in range(zipper_teeth)])
    pop = 0.3 * zipper_teeth / 26
    return _room(mix(0.55 * zipper, (pop, 0.8 * thump(220, 90, 0.3, 0.04)), (pop, 0.6 * burst(300, 2400, 0.05)),
                     (pop + 0.05, run(pluck, notes, 0.06, 0.7)), (pop + 0.2, 0.5 * chime(chime_note)),
                     (pop + 0.1, sparkle * _shower(_gem, 12, 0.9))))


def basic_bag_opening():
    return _bag_opening(12, "D5 F#5 A5", "D6", 0.2)


def advance_bag_opening():
    return _bag_opening(40, "D5 F#5 A5 D6", "F#6", 0.3)


def pro_bag_opening():
    return _bag_opening(56, "A4 D5 F#5 A5 D6", "A6", 0.45)


def cards_show():
    # Every card at once: a fan of swishes and a bright chord.
    fan = mix(*[(0.06 * i, 0.4 * _swish(0.25, 1200, 3800, 5200)) for i in range(4)])
    return _room(mix(fan, (0.2, _chord("D5 F#5 A5 D6", 0.8)), (0.25, 0.3 * _shower(_coin, 10, 0.6))))


def score_points():
    return _room(run(chime, "D6 F#6 A6", 0.07, 0.55))


def high_score():
    return _room(mix(run(brass, "D5 F#5 A5", 0.1, 0.08), (0.3, _chord("F#5 A5 D6", 0.55)),
                     (0.3, 0.2 * _shower(_gem, 10, 0.7))))


def level_up():
    fanfare = [(0, _chord("D4 F#4 A4", 0.09)), (0.14, _chord("D4 F#4 A4", 0.09)), (0.28, _chord("D4 G4 B4", 0.22)),
               (0.56, _chord("E4 A4 C#5", 0.22)), (0.84, _chord("D4 F#4 A4 D5", 0.85))]
    drums = [(0.28, 0.5 * tom(98)), (0.56, 0.5 * tom(110)), (0.84, 0.7 * tom(73)), (0.84, 0.25 * cymbal())]
    return reverb(mix(*fanfare, *drums, (0.84, 0.15 * _shower(_gem, 14, 0.9))), 1.1, 0.3)
