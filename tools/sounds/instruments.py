"""Tuned instruments and percussion, shared by the theme and the jingles."""

import numpy as np

from synth import burst, curve, decay, hertz, low, mix, partials, peak, saw, sine, thump, times


def _held(seconds, attack, release):
    t = times(seconds + release)
    return np.minimum(t / attack, 1) * np.clip((seconds + release - t) / release, 0, 1) ** 2


def marimba(note, seconds=0.4):
    return partials(hertz(note), seconds, [(1, 1, seconds / 4), (4, 0.3, 0.025), (9.9, 0.07, 0.008)])


def chime(note, seconds=0.8):
    modes = [(1, 1, seconds / 4.5), (2, 0.25, seconds / 7), (2.76, 0.22, seconds / 10), (5.4, 0.08, seconds / 20)]
    return partials(hertz(note), seconds, modes)


def pluck(note, seconds=0.25):
    """Upper harmonics die first, as on a string."""
    return peak(partials(hertz(note), seconds, [(n, 1 / n, seconds / (2 + n)) for n in range(1, 11)]))


def brass(note, seconds):
    """A small horn section: it scoops up to the note, opens brightly and mellows."""
    length = seconds + 0.09
    t = times(length)
    bend = 1 - 0.025 * np.exp(-t / 0.025) + 0.005 * sine(5.5, length) * np.minimum(t / 0.4, 1)
    raw = sum(saw(hertz(note) * bend * detune, length) for detune in (0.996, 1, 1.004)) / 3
    bite = 0.3 + 0.7 * np.exp(-t / 0.14)
    return (low(raw, 4200) * bite + low(raw, 1300) * (1 - bite)) * _held(seconds, 0.015, 0.09)


def bass(note, seconds):
    length = seconds + 0.04
    # The sawtooth's overtones carry the line on a phone's speaker, which has no low end.
    tone = 0.8 * sine(hertz(note), length) + low(saw(hertz(note), length), 1000) * decay(length, 0.2)
    return np.tanh(1.3 * tone) * _held(seconds, 0.004, 0.04)


def pad(note, seconds):
    raw = sum(saw(hertz(note) * detune, seconds + 0.3) for detune in (0.994, 1.006))
    return low(raw, 1500) * _held(seconds, 0.15, 0.3) / 2


def kick_drum():
    return mix(thump(170, 52, 0.3, 0.075), 0.2 * burst(1500, 5000, 0.003))


def tom(frequency):
    return mix(thump(frequency * 1.5, frequency, 0.35, 0.08), 0.25 * burst(400, 3000, 0.008))


def clap():
    flams = [(moment, 0.6 * burst(900, 3500, 0.004)) for moment in (0, 0.009)]
    return peak(mix(*flams, (0.018, burst(800, 5000, 0.035))))


def shaker(time_constant=0.015):
    return burst(6000, 13000, time_constant, attack=0.004)


def cymbal():
    return burst(3500, 13000, 0.35)


def whistle(seconds):
    """A referee's whistle: two close tones, warbled by the pea."""
    pea = sine(38, seconds)
    rise = 1 - 0.1 * np.exp(-times(seconds) / 0.015) + 0.022 * pea
    tone = (sine(2850 * rise, seconds) + 0.5 * sine(3090 * rise, seconds)) * (1 + 0.4 * pea)
    edge = 0.02 / seconds
    return peak(tone * curve(seconds, (0, 0), (edge, 1), (1 - 2 * edge, 0.9), (1, 0)))


def run(instrument, notes, step, seconds):
    """Plays the notes of a space-separated list one after the other."""
    return mix(*[(index * step, instrument(note, seconds)) for index, note in enumerate(notes.split())])
