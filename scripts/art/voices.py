"""The voices of the sound language. Each gives the samples of one note from its pitch (start, end) and length."""

import math
import random
from functools import lru_cache

RATE = 22050
TURN = 2 * math.pi


def _glide(pitch, count):
    start, end = pitch
    return [start * (end / start) ** (i / count) for i in range(count)]


def _struck(samples, seconds):
    """A sharp attack that dies away within the time."""
    fall = -5.5 / (seconds * RATE)
    return [s * math.exp(i * fall) * min(1.0, i / 40) for i, s in enumerate(samples)]


def _swelled(samples, rise, fall):
    count = len(samples)
    return [s * min(1.0, i / (rise * RATE), (count - i) / (fall * RATE)) for i, s in enumerate(samples)]


def _harmonics(pitch, seconds, weights, vibrato=0.0):
    table = [sum(w * math.sin(TURN * n * i / 2048) for n, w in enumerate(weights, 1)) for i in range(2048)]
    phase, samples = 0.0, []
    for i, frequency in enumerate(_glide(pitch, int(seconds * RATE))):
        phase += frequency / RATE * (1 + vibrato * math.sin(i * TURN * 5.2 / RATE))
        samples.append(table[int(phase * 2048) % 2048])
    return samples


def _partials(pitch, seconds, ratios):
    """Metal: unrelated partials, of which the higher die sooner."""
    total = [0.0] * int(seconds * RATE)
    for rank, ratio in enumerate(ratios):
        step, life = TURN * pitch[0] * ratio / RATE, seconds / (1 + rank * 0.5)
        if step < math.pi:
            partial = _struck([math.sin(i * step) / (2 + rank) for i in range(int(life * RATE))], life)
            total[: len(partial)] = map(float.__add__, total, partial)
    return total


def _band_noise(pitch, seconds):
    chance, low, band, samples = random.Random(int(pitch[0])), 0.0, 0.0, []
    for frequency in _glide(pitch, int(seconds * RATE)):
        tuning = min(0.95, TURN * frequency / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.8 * band)
        samples.append(band * 0.6 / math.sqrt(tuning))
    return samples


def tone(pitch, seconds):
    return _struck(_harmonics(pitch, seconds, (1.0,)), seconds)


def pluck(pitch, seconds):
    """A string, which rings on after its written length."""
    seconds += 0.9
    bright = _struck(_harmonics(pitch, 0.35, (0, 0.3, 0.35, 0.2, 0.16, 0.1, 0.07)), 0.35)
    body = _struck(_harmonics(pitch, seconds, (0.6, 0.25, 0.1), 0.002), seconds)
    body[: len(bright)] = map(float.__add__, body, bright)
    return body


def flute(pitch, seconds):
    return _swelled(_harmonics(pitch, seconds + 0.05, (0.55, 0.12, 0.07), 0.006), 0.07, 0.14)


def horn(pitch, seconds):
    return _swelled(_harmonics(pitch, seconds, (0.35, 0.3, 0.2, 0.13, 0.08, 0.04), 0.003), 0.06, 0.12)


def strings(pitch, seconds):
    return _swelled(_harmonics(pitch, seconds + 0.3, (0.4, 0.2, 0.12, 0.06, 0.04), 0.004), 0.4, 0.5)


def bell(pitch, seconds):
    return _partials(pitch, seconds + 0.4, (1, 2.0, 2.76, 5.4))


def gong(pitch, seconds):
    return _partials(pitch, seconds, (1, 1.48, 2.13, 2.61, 3.43, 4.27, 5.9))


def drum(pitch, _seconds):
    skin = tone((pitch[0] * 1.5, pitch[1] * 0.5), 0.45)
    stick = noise((pitch[0] * 9, pitch[1] * 5), 0.06)
    skin[: len(stick)] = (a + 0.5 * b for a, b in zip(skin, stick))
    return skin


def noise(pitch, seconds):
    return _struck(_band_noise(pitch, seconds), seconds)


def wind(pitch, seconds):
    return _swelled(_band_noise(pitch, seconds), seconds * 0.45, seconds * 0.55)


VOICES = {
    voice.__name__: lru_cache(maxsize=None)(voice)
    for voice in (tone, pluck, flute, horn, strings, bell, gong, drum, noise, wind)
}
