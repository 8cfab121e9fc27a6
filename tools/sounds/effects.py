"""The sound effects. The pitched ones keep to the notes of C major, as the music does."""

import math
from random import choice, uniform

from synth import RATE, TAU, band, burst, count, fade, fold, glide, harp, hiss, marimba, metal, mix, music_box
from synth import pitch, room, run, shaped, struck, swell, wood

#: Name -> (function, loudness in dB, whether it loops).
EFFECTS = {}


def effect(loudness, loops=False):
    def register(function):
        EFFECTS[function.__name__] = function, loudness, loops
        return function

    return register


def bubble(frequency, decay):
    rising = glide(6 * decay, lambda t: frequency * (1 + 0.12 * t / decay))
    return fade(shaped(rising, lambda t: math.exp(-t / decay)), 0.002, 0.005)


def scrape(seconds, slips_per_second):
    """Wood that sticks and slips; the rate is a function of the fraction done."""
    slips, time = [0.0] * count(seconds), 0
    while time < seconds:
        slips[int(time * RATE)] = uniform(0.6, 1)
        time += uniform(0.96, 1.04) / slips_per_second(time / seconds)
    body = mix(*[(0, gain, band(band(slips, f, 9), f, 3)) for f, gain in ((410, 1), (690, 0.7), (1180, 0.3))])
    return fade(body, seconds * 0.25, seconds * 0.35)


@effect(-27)
def tap():
    return mix((0, 1, marimba("G5", 0.022)), (0, 0.4, wood(520, 0.01)))


@effect(-27)
def back():
    return run(marimba, "E5 C5", 0.055, 0.03)


@effect(-32)
def blip():
    return struck(pitch("E5"), [(1, 1, 0.014), (2, 0.15, 0.01)], 0.004)


@effect(-22)
def pickUp():
    notes = mix((0, 0.5, bubble(420, 0.025)), (0.03, 1, run(music_box, "G5 C6 E6", 0.06, 0.1)))
    return room(notes, 0.25, 0.6)


@effect(-22)
def use():
    return room(mix((0, 0.9, wood(330)), (0.05, 1, run(marimba, "C5 G5", 0.08, 0.1))), 0.2, 0.5)


@effect(-24)
def wrong():
    return run(marimba, "F4 D4", 0.13, 0.07)


@effect(-24)
def drawer():
    slide = shaped(swell(0.5, lambda t: 380 + 500 * t, 1.2), lambda t: 1 + 0.35 * math.sin(TAU * 31 * t))
    return room(mix((0, 0.25, wood(260)), (0.02, 4, slide), (0.43, 0.8, wood(170, 0.03))), 0.15, 0.4)


@effect(-23)
def door():
    latch = mix((0, 0.35, metal(1150)), (0.07, 0.6, wood(210, 0.03)))
    hinge = scrape(0.75, lambda done: 70 + 110 * math.sin(2.2 * done))
    return room(mix((0, 1, latch), (0.15, 14, hinge), (0.12, 2.5, swell(0.9, 240, 0.7))), 0.2, 0.6)


@effect(-24)
def lock():
    return room(mix((0, 0.4, metal(1700)), (0.11, 0.7, metal(980, 0.02)), (0.11, 1, wood(190, 0.03))), 0.15, 0.4)


@effect(-23)
def unlock():
    pins = [(0.045 * i, 0.3, metal(1500 + 170 * i, 0.006)) for i in range(3)]
    return room(mix(*pins, (0.2, 0.9, wood(280)), (0.2, 0.6, metal(1320, 0.06))), 0.2, 0.5)


@effect(-27)
def switch():
    return mix((0, 0.4, metal(1900, 0.004)), (0.03, 1, wood(640, 0.01)), (0.03, 0.4, metal(1400, 0.006)))


@effect(-26)
def key():
    return mix((0, 0.6, wood(700, 0.006)), (0.004, 1, struck(pitch("A5"), [(1, 1, 0.035), (3, 0.06, 0.02)], 0.004)))


@effect(-24)
def error():
    buzz = fade(struck(pitch("A3"), [(1, 1, 0.3), (1.06, 0.5, 0.3), (3, 0.3, 0.2), (5, 0.08, 0.1)])[: count(0.14)], 0.01, 0.05)
    return mix((0, 1, buzz), (0.18, 1, buzz))


@effect(-21)
def success():
    return room(mix((0, 1, run(music_box, "C5 E5 G5 C6", 0.09, 0.25)), (0, 0.5, harp("C4", 0.3))), 0.3, 1.0)


@effect(-27)
def swap():
    return mix((0, 3, swell(0.22, lambda t: 600 + 5000 * t, 1.5, 0.55)), (0.18, 0.6, wood(480, 0.014)))


@effect(-25)
def snap():
    return mix((0, 0.4, wood(900, 0.005)), (0.018, 1, wood(440, 0.016)), (0.018, 0.3, metal(2100, 0.008)))


@effect(-25)
def water():
    drops = [(uniform(0, 1.3), uniform(0.15, 0.7), bubble(uniform(380, 1300), uniform(0.008, 0.025))) for _ in range(80)]
    return room(fade(mix(*drops, (0, 0.5, swell(1.5, 2200, 0.8, 0.2))), 0.1, 0.4), 0.2, 0.5)


@effect(-26)
def creak():
    return room(scrape(0.8, lambda done: 38 + 95 * math.sin(2.6 * done) ** 2), 0.2, 0.5)


@effect(-26)
def gear():
    teeth = [(0.085 * i, uniform(0.6, 0.9), metal(820 if i % 2 else 1040, 0.008)) for i in range(10)]
    return room(mix(*teeth, (0, 3, swell(0.9, 210, 2)), (0.86, 0.9, wood(220, 0.025))), 0.15, 0.4)


@effect(-22)
def thud():
    drop = shaped(glide(0.4, lambda t: 75 + 90 * math.exp(-t / 0.03)), lambda t: math.exp(-t / 0.055))
    return room(mix((0, 1, fade(drop, 0.002, 0.02)), (0, 0.7, wood(190, 0.03))), 0.12, 0.4)


@effect(-29)
def paper():
    crinkles = [(uniform(0.02, 0.34), uniform(0.1, 0.6), burst(0.004, uniform(1800, 4500))) for _ in range(26)]
    return mix(*crinkles, (0, 0.5, swell(0.2, 2000, 0.7)), (0.15, 0.7, swell(0.27, 2900, 0.7, 0.25)))


@effect(-26)
def sparkle():
    notes = "C6 G6 E6 A6 G6 D7 C7 E7".split()
    return room(mix(*[(0.05 * i, 1 - 0.09 * i, music_box(note, 0.08)) for i, note in enumerate(notes)]), 0.5, 0.9)


@effect(-26)
def coin():
    clink = struck(pitch("C7"), [(1, 1, 0.07), (1.5, 0.4, 0.05), (2.32, 0.2, 0.03)], 0.0005)
    return room(mix((0, 0.5, metal(pitch("G6"), 0.02)), (0.05, 1, clink)), 0.2, 0.4)


@effect(-23)
def card():
    flip = swell(0.14, lambda t: 1400 + 14000 * t, 0.9, 0.7)
    return room(mix((0, 2.5, flip), (0.12, 1, run(harp, "G4 D5 E5 B5", 0.05, 0.25))), 0.35, 0.9)


@effect(-22)
def taskDone():
    pencil = mix((0, 1, swell(0.05, 2600, 2)), (0.06, 1.3, swell(0.1, 3200, 2)))
    return room(mix((0, 1.2, pencil), (0.14, 1, run(music_box, "G5 C6", 0.11, 0.2))), 0.3, 0.8)


@effect(-20)
def levelComplete():
    return room(
        mix(
            (0, 0.7, run(harp, "F3 C4 A4", 0.04, 0.25)),
            (0, 1, run(music_box, "A5 C6 A5", 0.15, 0.22)),
            (0.45, 0.7, run(harp, "G3 D4 B4", 0.04, 0.25)),
            (0.45, 1, run(music_box, "B5 D6 B5", 0.15, 0.22)),
            (0.9, 0.7, run(harp, "C3 G3 E4 G4", 0.04, 0.5)),
            (0.9, 0.8, run(music_box, "C6 E6 G6", 0.06, 0.5)),
        ),
        0.35,
        1.4,
    )


@effect(-23)
def bell():
    partials = (0.5, 0.3, 0.6), (1, 1, 0.5), (1.004, 0.4, 0.5), (2, 0.4, 0.3), (2.76, 0.25, 0.16), (5.4, 0.1, 0.06)
    return room(struck(pitch("G5"), partials), 0.25, 1.0)


@effect(-23)
def cuckoo():
    def pipe(note, seconds):
        tone = glide(seconds, lambda t: pitch(note) * (1 - 0.03 * math.exp(-t / 0.02)))
        return fade(mix((0, 1, tone), (0, 0.5, hiss(seconds, 2 * pitch(note), 6))), 0.025, seconds / 2)

    return room(mix((0, 1, pipe("E5", 0.17)), (0.25, 1, pipe("C5", 0.3))), 0.25, 0.6)


@effect(-26)
def steam():
    return room(swell(1.2, lambda t: 4200 - 1500 * t, 0.9, 0.1), 0.15, 0.5)


def bed(seconds, make):
    """Noise of `seconds` that loops: two extra seconds are faded, at equal power, over its start."""
    return fold(shaped(make(seconds + 2), lambda t: math.sin(math.pi / 4 * min(t, 2, seconds + 2 - t))), seconds)


@effect(-30, loops=True)
def wind():
    def gust(t):
        return 0.5 + 0.3 * math.sin(TAU * t / 12) + 0.2 * math.sin(TAU * t / 4 + 1)

    def blow(seconds):
        air = mix((0, 1, hiss(seconds, lambda t: 260 + 330 * gust(t), 1.2)), (0, 0.9, hiss(seconds, lambda t: 520 + 380 * gust(t), 9)))
        return shaped(air, lambda t: 0.35 + gust(t))

    return bed(12, blow)


@effect(-33, loops=True)
def ticking():
    return fold(room(mix((0.2, 1, wood(820, 0.008)), (1.2, 1, wood(610, 0.01)), (2, 0, [0.0])), 0.25, 0.5), 2)


@effect(-28, loops=True)
def pump():
    stroke = mix((0.1, 1, wood(110, 0.06)), (0.15, 2.2, swell(0.7, 1800, 0.8, 0.15)), (1.1, 0.7, wood(147, 0.05)),
                 (1.1, 0.15, metal(700, 0.02)), *[(uniform(1.15, 1.8), 0.12, bubble(uniform(300, 800), 0.02)) for _ in range(14)])
    return fold(mix((0, 1, room(stroke, 0.25, 0.6)), (0, 1, bed(4, lambda seconds: hiss(seconds, 120, 1))), (2, 1, room(stroke, 0.25, 0.6))), 4)


@effect(-31, loops=True)
def fire():
    crackles = [(uniform(0, 8), uniform(0.1, 0.9) ** 2, burst(choice((0.001, 0.002, 0.005)), uniform(900, 4200))) for _ in range(130)]
    flames = bed(8, lambda seconds: mix((0, 0.9, hiss(seconds, 170, 0.6)), (0, 0.02, hiss(seconds, 2500, 0.5))))
    return fold(mix((0, 1, flames), *crackles), 8)
