"""The building blocks of every sound: oscillators, noise, envelopes, filters, mixing and reverb.

A signal is a numpy array of samples at RATE: one dimension for mono, (samples, 2) for stereo.
"""

import numpy as np
from scipy import signal

RATE = 44100
_generator = np.random.default_rng(0)


def seed(value):
    """Makes what follows repeatable, whatever was rendered before."""
    global _generator
    _generator = np.random.default_rng(value)


def uniform(low, high):
    return _generator.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def curve(seconds, *points):
    """Straight lines through (fraction of the length, value) points."""
    fractions, values = zip(*points)
    return np.interp(np.linspace(0, 1, samples(seconds)), fractions, values)


def decay(seconds, time_constant, attack=0.001):
    """A struck envelope that ends at exactly zero, so that nothing clicks."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / time_constant) * curve(seconds, (0, 1), (0.8, 1), (1, 0))


def drift(seconds, rate):
    """A slow random wander between -1 and 1."""
    knots = _generator.uniform(-1, 1, int(seconds * rate) + 2)
    return np.interp(times(seconds) * rate, np.arange(len(knots)), knots)


def _cycles(frequency, seconds):
    return np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(frequency, seconds):
    """`frequency` is a number or one value for each sample."""
    return np.sin(2 * np.pi * _cycles(frequency, seconds))


def saw(frequency, seconds):
    """A sawtooth whose step is rounded off, which keeps aliasing inaudible."""
    phase = (_cycles(frequency, seconds) + uniform(0, 1)) % 1
    step = np.broadcast_to(frequency, len(phase)) / RATE
    return 2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2


def noise(seconds):
    return _generator.standard_normal(samples(seconds))


def _filter(x, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), x, axis=0)


def low(x, cutoff, order=2):
    return _filter(x, "lowpass", cutoff, order)


def high(x, cutoff, order=2):
    return _filter(x, "highpass", cutoff, order)


def band(x, bottom, top, order=2):
    return _filter(x, "bandpass", (bottom, top), order)


def swept_noise(seconds, centres, octaves=0.6):
    """Noise in a band whose centre follows `centres`, one frequency for each sample."""
    frequencies, moments, spectrum = signal.stft(noise(seconds), RATE, nperseg=512)
    centre = np.interp(moments, times(seconds), centres)
    distance = np.log2((frequencies[:, None] + 1) / centre[None, :]) / octaves
    shaped = signal.istft(spectrum * np.exp(-0.5 * distance**2), RATE)[1]
    return peak(shaped[: samples(seconds)])


def partials(frequency, seconds, modes):
    """A struck body: `modes` are (frequency ratio, level, time constant)."""
    audible = [mode for mode in modes if frequency * mode[0] < 16000]
    return sum(level * sine(frequency * ratio, seconds) * decay(seconds, time) for ratio, level, time in audible)


def thump(start, end, seconds, time_constant):
    """A falling sine: the body of a drum or of a struck ball."""
    frequency = end + (start - end) * np.exp(-times(seconds) / (time_constant * 0.4))
    return sine(frequency, seconds) * decay(seconds, time_constant)


def burst(bottom, top, time_constant, attack=0.001):
    seconds = time_constant * 6 + attack
    return peak(band(noise(seconds), bottom, top) * decay(seconds, time_constant, attack))


def peak(x, level=1.0):
    return x * level / np.max(np.abs(x))


def unit(x):
    """Scales to a mean power of one, so that noisy layers mix by loudness."""
    return x / np.sqrt(np.mean(x**2))


def pan(x, position=0.0):
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)], axis=1)


def mix(*layers):
    """Adds layers: each a signal, or (start in seconds, signal)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros((max(start + len(x) for start, x in placed),) + placed[0][1].shape[1:])
    for start, x in placed:
        result[start : start + len(x)] += x
    return result


def reverb(x, seconds, amount, brightness=5000):
    """Puts a signal in a space whose echoes die away in `seconds`."""
    if x.ndim == 2:
        return np.stack([reverb(channel, seconds, amount, brightness) for channel in x.T], axis=1)
    response = band(noise(seconds), 200, brightness, 1) * decay(seconds, seconds / 6.9, attack=0.015)
    return mix(x, amount * signal.fftconvolve(x, response / np.sqrt(np.sum(response**2))))


def wrap(x, seconds):
    """Makes a loop of played notes: whatever rings past the end sounds over the beginning."""
    length = samples(seconds)
    result = np.zeros((length,) + x.shape[1:])
    for start in range(0, len(x), length):
        piece = x[start : start + length]
        result[: len(piece)] += piece
    return result


def crossfade_loop(x, seconds):
    """Makes a loop of a steady texture by fading what follows `seconds` into the beginning."""
    length = samples(seconds)
    angle = np.linspace(0, np.pi / 2, len(x) - length).reshape((-1,) + (1,) * (x.ndim - 1))
    result = x[:length].copy()
    result[: len(angle)] = result[: len(angle)] * np.sin(angle) + x[length:] * np.cos(angle)
    return result
