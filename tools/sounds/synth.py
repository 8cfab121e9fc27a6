"""The instruments and effects that the game's sounds are made of. A sound is a list of samples at RATE."""

import math
import random
from functools import cache
from operator import add

RATE = 32000
TAU = 2 * math.pi


def count(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    step = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((step + 12 * int(note[-1]) - 57) / 12)


def mix(*layers):
    """Adds up layers, each (start in seconds, gain, sound)."""
    out = [0.0] * max(count(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        span = slice(count(start), count(start) + len(sound))
        out[span] = [a + gain * b for a, b in zip(out[span], sound)]
    return out


def fade(sound, attack, release):
    out = list(sound)
    for seconds, direction in (attack, 1), (release, -1):
        length = min(count(seconds), len(out))
        for i in range(length):
            out[i if direction > 0 else -1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return out


def shaped(sound, envelope):
    """Multiplies by an envelope, which takes the time in seconds."""
    return [sample * envelope(i / RATE) for i, sample in enumerate(sound)]


def fold(sound, seconds):
    """Wraps what rings on past the end round to the start, so that the sound loops without a seam."""
    length = count(seconds)
    out = [0.0] * length
    for start in range(0, len(sound), length):
        piece = sound[start : start + length]
        out[: len(piece)] = map(add, out, piece)
    return out


def struck(frequency, partials, attack=0.001):
    """A struck body. Each partial is (frequency ratio, gain, seconds to fall to 1/e)."""
    out = [0.0] * count(7 * max(decay for _, _, decay in partials))
    for ratio, gain, decay in partials:
        if frequency * ratio < 0.45 * RATE:
            turn, fall = TAU * frequency * ratio / RATE, -1 / (decay * RATE)
            wave = [gain * math.exp(fall * i) * math.sin(turn * i) for i in range(count(7 * decay))]
            out[: len(wave)] = map(add, out, wave)
    return fade(out, attack, 0.005)


def glide(seconds, frequency):
    """A sine whose frequency is a function of the time."""
    out, phase = [], 0
    for i in range(count(seconds)):
        phase += TAU * frequency(i / RATE) / RATE
        out.append(math.sin(phase))
    return out


def band(sound, centre, quality):
    """A band-pass filter; the centre is a frequency or a function of the time."""
    out, first, second = [], 0, 0
    for i, sample in enumerate(sound):
        if i % 16 == 0:
            g = math.tan(math.pi * (centre(i / RATE) if callable(centre) else centre) / RATE)
            a = 1 / (1 + g * (g + 1 / quality))
        passed = a * (first + g * (sample - second))
        first, second = 2 * passed - first, second + 2 * g * passed
        out.append(passed / quality)
    return out


def hiss(seconds, centre, quality=1.0):
    """Noise in a band, steeper-sided than one filter would leave it."""
    noise = [random.uniform(-1, 1) for _ in range(count(seconds))]
    return band(band(noise, centre, quality), centre, quality)


def burst(decay, centre, quality=1.0):
    return fade(shaped(hiss(7 * decay, centre, quality), lambda t: math.exp(-t / decay)), 0.0005, 0.002)


def swell(seconds, centre, quality=1.0, peak=0.4):
    """Noise that rises until `peak` of its length and dies away."""
    return fade(hiss(seconds, centre, quality), seconds * peak, seconds * (1 - peak))


def room(sound, wet, seconds):
    """Adds a dull reverberation that falls by 60 dB in `seconds`."""
    dry = sound + [0.0] * count(seconds)
    echoes = [0.0] * len(dry)
    for delay in 809, 877, 937, 1049, 1151, 1277:
        feedback, line, dulled = 0.001 ** (delay / RATE / seconds), [0.0] * delay, 0
        for i, sample in enumerate(dry):
            dulled += 0.6 * (line[i] - dulled)
            line.append(sample + feedback * dulled)
        echoes = list(map(add, echoes, line))
    for delay in 401, 163, 59:
        line = [0.0] * delay
        for i, sample in enumerate(echoes):
            line.append(sample + 0.6 * line[i])
            echoes[i] = line[i] - 0.6 * line[-1]
    return [a + wet / 6 * b for a, b in zip(dry, echoes)]


def wood(frequency, decay=0.02):
    partials = (1, 1, decay), (1.62, 0.5, decay * 0.7), (2.71, 0.3, decay * 0.5), (4.3, 0.12, decay * 0.3)
    return mix((0, 1, struck(frequency, partials)), (0, 0.8, burst(0.003, min(frequency * 4, 5000))))


def metal(frequency, decay=0.012):
    partials = (1, 1, decay), (1.47, 0.7, decay), (2.09, 0.4, decay * 0.7), (2.93, 0.2, decay * 0.5)
    return mix((0, 1, struck(frequency, partials, 0.0004)), (0, 1, burst(0.002, 4000)))


@cache
def marimba(note, decay=0.3):
    return struck(pitch(note), [(1, 1, decay), (4, 0.2, decay / 5), (9.9, 0.03, decay / 14)], 0.003)


@cache
def music_box(note, decay=0.7):
    partials = (1, 1, decay), (1.003, 0.25, decay), (2, 0.1, decay / 2), (6.27, 0.05, decay / 12)
    return struck(pitch(note), partials, 0.0015)


@cache
def harp(note, decay=0.8):
    return struck(pitch(note), [(n, n**-2.1, decay / n) for n in range(1, 7)], 0.005)


@cache
def pad(note, seconds):
    """Slowly beating voices that overlap the next chord."""
    out = [0.0] * count(seconds + 1.2)
    for ratio, gain in (0.998, 0.3), (1, 0.6), (1.0025, 0.3), (2.001, 0.16), (2.997, 0.05):
        turn = TAU * pitch(note) * ratio / RATE
        out = [sample + gain * math.sin(turn * i + 900 * ratio) for i, sample in enumerate(out)]
    return fade(out, 1.0, 1.4)


def run(instrument, notes, gap, decay):
    """Notes one after another."""
    return mix(*[(i * gap, 1, instrument(note, decay)) for i, note in enumerate(notes.split())])
