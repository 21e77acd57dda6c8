"""The crowd: many rough voices through the resonances of a vowel, with hands, drums and whistles."""

import numpy as np

from instruments import tom
from synth import (RATE, band, burst, crossfade_loop, curve, drift, hertz, low, mix, noise, reverb, samples, saw, sine,
                   uniform, unit)

# The first three formants of each vowel.
AH, EH, OH, OO = (760, 1250, 2600), (580, 1800, 2600), (500, 880, 2500), (350, 760, 2400)


def _vowel(source, formants):
    levels = (1, 0.8, 0.35)
    voiced = sum(level * band(source, centre * 0.8, centre * 1.25) for centre, level in zip(formants, levels))
    return unit(voiced + 0.25 * band(source, 150, 400))


def _throats(seconds, contour, pitch, count=48):
    """Voices that follow one pitch contour, each a little late and a little unsteady."""
    total = 0
    for _ in range(count):
        late = int(uniform(0, 0.12) * RATE)
        own = np.concatenate([np.full(late, contour[0]), contour])[: len(contour)]
        wobble = 1 + 0.025 * drift(seconds, 5) + 0.012 * drift(seconds, 40)
        total += saw(pitch() * own * wobble, seconds) * (1 + 0.7 * drift(seconds, 3))
    return unit(total) + 0.45 * unit(low(noise(seconds), 1500, 1))


def _shout(seconds, contour, first, second):
    source = _throats(seconds, curve(seconds, *contour), lambda: uniform(150, 340))
    blend = curve(seconds, (0, 0), (0.1, 0), (0.55, 1), (1, 1))
    return _vowel(source, first) * (1 - blend) + _vowel(source, second) * blend


def _murmur(seconds):
    def talker(vowel):
        syllables = np.maximum(drift(seconds, 7), 0) * (1 + drift(seconds, 0.6))
        return _vowel(saw(uniform(100, 260) * (1 + 0.2 * drift(seconds, 3)), seconds), vowel) * syllables

    far = _vowel(low(noise(seconds), 900, 1), OH) + _vowel(low(noise(seconds), 900, 1), AH)
    return unit(unit(sum(talker(vowel) for vowel in (AH, EH, OH, OO) * 6)) + 0.8 * unit(far))


def _hands():
    centre = uniform(800, 2200)
    return uniform(0.2, 1) ** 2 * burst(centre * 0.7, centre * 2.2, uniform(0.004, 0.009))


def _applause(seconds, people):
    claps = [np.zeros(samples(seconds))]
    for _ in range(people):
        hands, period = _hands(), uniform(0.19, 0.33)
        claps += [(moment + uniform(0, 0.03), hands) for moment in np.arange(uniform(0, 0.3), seconds, period)]
    return unit(mix(*claps)[: len(claps[0])])


def _clap_together():
    return mix(*[(uniform(0, 0.03) + uniform(0, 0.03), _hands()) for _ in range(40)])


def _fan_whistle():
    seconds = uniform(0.35, 0.8)
    tone = sine(uniform(1900, 2800) * curve(seconds, (0, 0.75), (0.25, 1), (0.7, 1.03), (1, 0.8)), seconds)
    return uniform(0.25, 0.55) * tone * curve(seconds, (0, 0), (0.2, 1), (0.7, 1), (1, 0))


def _swell(seconds, rise, hold):
    return curve(seconds, (0, 0), (rise / seconds, 1), (hold, 0.9), (1, 0)) ** 1.5


def _stands(x):
    return reverb(x, 1.6, 0.8, 3800)


def roar(seconds, first=EH, second=AH, whistles=3):
    voices = _shout(seconds, [(0, 0.85), (0.12, 1.25), (0.5, 1.2), (1, 0.95)], first, second)
    body = voices * _swell(seconds, 0.3, 0.4) + 0.45 * _applause(seconds, 50) * _swell(seconds, 1.2, 0.65)
    return _stands(mix(body, *[(uniform(0.4, seconds * 0.6), _fan_whistle()) for _ in range(whistles)]))


def groan(seconds, first, second, top):
    voices = _shout(seconds, [(0, 0.9), (0.16, top), (0.55, 0.8), (1, 0.58)], first, second)
    return _stands(voices * _swell(seconds, 0.28, 0.3))


def _sing(note, seconds, vowel):
    length = seconds + 0.12
    contour = curve(length, (0, 0.93), (0.15, 1), (1, 0.99))

    def pitch():
        return hertz(note) * uniform(0.975, 1.025) * (2 if uniform(0, 1) < 0.25 else 1)

    return _vowel(_throats(length, contour, pitch, 28), vowel) * _swell(length, 0.06, 0.7)


def chant(syllables, claps):
    """`syllables` are (beat, note, beats held, vowel); the drum and the hands fall on the beats in `claps`."""
    beat = 0.36
    voices = [(start * beat, _sing(note, held * beat, vowel)) for start, note, held, vowel in syllables]
    rhythm = [(start * beat, mix(2.2 * _clap_together(), (0.02, 2.5 * tom(75)))) for start in claps]
    return _stands(mix(*voices, *rhythm))


def no_reaction():
    return _stands(_murmur(1.8) * _swell(1.8, 0.5, 0.5))


def lose_applause():
    seconds = 5
    return _stands((_applause(seconds, 26) + 0.4 * _murmur(seconds)) * _swell(seconds, 0.6, 0.55))


def stadium_ambiance():
    seconds, length = 14.4, 18
    waves = 1 + 0.25 * drift(length, 0.35)
    drums = mix(*[(bar * 2.88 + beat * 0.36, 0.9 * tom(72)) for bar in range(6) for beat in (0, 2, 4, 5, 6)])

    def side():
        voices = (_murmur(length) + 0.3 * _shout(length, [(0, 1), (1, 1)], OH, AH)) * waves
        whistles = [(uniform(2, 13), 0.6 * _fan_whistle()) for _ in range(2)]
        heard = _stands(mix(voices + 0.12 * _applause(length, 10), drums, *whistles))
        return heard[RATE : (length - 1) * RATE]

    return crossfade_loop(np.stack([side(), side()], axis=1), seconds)
