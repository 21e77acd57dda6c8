"""The home theme: 24 bars of carnival pop in D major. A tune on mallets, a horn chorus, and the tune again."""

import numpy as np

from instruments import bass, brass, chime, clap, cymbal, kick_drum, marimba, pad, pluck, shaker, tom
from synth import mix, pan, peak, reverb, uniform, wrap

STEP = 60 / 122 / 4  # A sixteenth note.
BAR = 16 * STEP

# The bass note, its answer, and the voicing above them.
CHORDS = {
    "D": ("D2", "A2", "D4 F#4 A4"),
    "A": ("A1", "E2", "C#4 E4 A4"),
    "Bm": ("B1", "F#2", "D4 F#4 B4"),
    "G": ("G1", "D2", "D4 G4 B4"),
}

# A bar is its chord and its notes, each with a length in sixteenths; "-" is a rest.
TUNE = [
    ("D", "F#5:3 A5:3 F#5:2 D5:2 E5:2 F#5:4"),
    ("A", "E5:3 A5:3 E5:2 C#5:4 -:2 A4:2"),
    ("Bm", "D5:3 F#5:3 B5:2 A5:2 F#5:2 A5:4"),
    ("G", "B5:3 A5:3 G5:2 D5:4 -:2 E5:2"),
    ("D", "F#5:3 A5:3 F#5:2 D5:2 E5:2 F#5:4"),
    ("A", "E5:3 A5:3 B5:2 C#6:4 B5:2 A5:2"),
    ("G", "B5:3 A5:3 G5:2 F#5:2 E5:2 D5:4"),
    ("A", "E5:3 F#5:3 E5:6 -:4"),
]
CHORUS = [
    ("G", "B4:6 D5:2 G5:6 F#5:2"),
    ("A", "E5:3 E5:3 F#5:2 E5:4 A4:4"),
    ("D", "A4:6 D5:2 F#5:6 E5:2"),
    ("Bm", "D5:3 D5:3 E5:2 D5:4 B4:4"),
    ("G", "B4:6 D5:2 G5:6 A5:2"),
    ("A", "A5:3 G5:3 F#5:2 E5:4 C#5:2 E5:2"),
    ("D", "F#5:3 E5:3 D5:8 -:2"),
    ("A", "E5:2 -:1 E5:2 -:1 E5:2 A5:4 -:4"),
]


def _notes(line):
    step = 0
    for word in line.split():
        note, length = word.split(":")
        if note != "-":
            yield step, note, int(length) * STEP
        step += int(length)


def _mallets(note, _seconds):
    return pan(0.42 * marimba(note, 0.55), -0.15) + pan(0.16 * pluck(note, 0.55), 0.25)


def _bright_mallets(note, seconds):
    return mix(_mallets(note, seconds), pan(0.1 * chime(note[:-1] + str(int(note[-1]) + 1), 0.6), 0.4))


def _horns(note, seconds):
    below = note[:-1] + str(int(note[-1]) - 1)
    return pan(0.55 * brass(note, seconds * 0.85), 0.2) + pan(0.35 * brass(below, seconds * 0.85), -0.3)


def _harmony(chord, full):
    voicing = CHORDS[chord][2].split()
    for index, note in enumerate(voicing):
        for step in (2, 6, 10, 13):
            yield step + index * 0.06, pan(0.11 * pluck(note, 0.24), 0.55)
        yield 0, pan((0.085 if full else 0.045) * pad(note, BAR), index * 0.7 - 0.7)


def _rhythm(chord, full, is_last_bar):
    root, answer, _ = CHORDS[chord]
    for step, note, length in ((0, root, 2.5), (3, root, 2), (6, answer, 1.6), (8, root, 2.5), (11, root, 2),
                               (14, answer, 1.6)):
        yield step, pan(0.27 * bass(note, length * STEP))
    for step in (0, 4, 8, 12) if full else (0, 8):
        yield step, pan(0.55 * kick_drum())
    for step in (4, 12):
        yield step, pan(0.3 * clap(), -0.1)
    for step in range(16):
        accent = step % 4 == 2
        level = (0.12 if accent else 0.055) * uniform(0.8, 1.1)
        yield step + 0.1 * (step % 2), pan(level * shaker(0.035 if accent and full else 0.014), -0.5)
    fill = ((10, 220), (11, 220), (12, 185), (13, 147), (14, 123), (15, 98))
    for step, frequency in fill if is_last_bar else ((7, 294), (14, 220), (15, 220)):
        yield step, pan((0.3 if is_last_bar else 0.11) * tom(frequency), 0.35)


def background_music():
    sections = [(TUNE, _mallets, False), (CHORUS, _horns, True), (TUNE, _bright_mallets, True)]
    tuned, rhythm, start = [], [], 0.0
    for bars, lead, full in sections:
        rhythm.append((start, pan(0.13 * cymbal(), 0.3)))
        for index, (chord, line) in enumerate(bars):
            tuned += [(start + step * STEP, lead(note, seconds)) for step, note, seconds in _notes(line)]
            tuned += [(start + step * STEP, sound) for step, sound in _harmony(chord, full)]
            rhythm += [(start + step * STEP, sound) for step, sound in _rhythm(chord, full, index == len(bars) - 1)]
            start += BAR
    tuned = mix(*tuned)
    echo = (3 * STEP, 0.16 * tuned[:, ::-1])
    song = wrap(mix(reverb(mix(tuned, echo), 1.4, 0.28), reverb(mix(*rhythm), 0.5, 0.1)), start)
    return np.tanh(peak(song, 1.2))
