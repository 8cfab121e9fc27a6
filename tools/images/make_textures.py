#!/usr/bin/env python3
"""Draws content/textures/. The grey ones take their colour from the shape that wears them.

usage: make_textures.py [NAME...]
"""

import math
import random
import sys

from drawing import (
    arc, both, box, circle, ellipse, everywhere, frond, gradient, leaf, line, outline, paint, polar, polygon, star,
)


def grey(level):
    return "#" + f"{round(level * 255):02x}" * 3


def wave(x, y, across, down, phase=0):
    """Repeats a whole number of times each way, so that it tiles."""
    return math.sin((x * across + y * down) * math.tau / 100 + phase)


def grain(level, phase=0):
    def ink(x, y):
        streak = wave(x, y, 0, 23, phase + 1.6 * wave(x, y, 1, 3, phase)) + wave(x, y, 0, 41, 2 * wave(x, y, 1, -2, phase))
        return [round(255 * (level - 0.022 + 0.011 * streak))] * 3

    return ink


def courses(rows, columns, gap, corner, joint, ink, shift=lambda row: row % 2 / 2):
    """Rows of blocks; ink(row, column) colours each."""
    layers, width, height = [(everywhere, joint)], 100 / columns, 100 / rows
    for row in range(rows):
        for column in range(columns):
            color = ink(row, column)
            for wrap in (0, -100):
                left, top = (column + shift(row)) * width + wrap, row * height
                layers.append((box(left + gap, top + gap, left + width - gap, top + height - gap, corner), color))
    return layers


def boards():
    return courses(6, 1, 0.3, 0.5, grey(0.55), lambda *_: grain(random.uniform(0.84, 1), random.uniform(0, 6)),
                   lambda row: row * 0.38 % 1)


def wood():
    return [(everywhere, grain(1))]


def brick():
    return courses(8, 4, 0.6, 1.6, grey(0.66), lambda *_: grey(random.uniform(0.8, 1)))


def flagstones():
    return courses(4, 3, 0.6, 3, grey(0.62), lambda *_: grey(random.uniform(0.84, 1)), lambda row: row * 0.41 % 1)


def tiles():
    def ink(row, column):
        return grey(random.uniform(0.95, 1) - (row + column) % 2 * 0.26)

    return courses(4, 4, 0.35, 1, grey(0.6), ink, lambda row: 0)


def panels():
    return [(everywhere, grey(0.94)), (box(12, -9, 88, 109), grey(0.76)), (box(15, -9, 88, 109), grey(1)),
            (box(15, -9, 85, 109), grey(0.88))]


def wallpaperFern():
    dots = [circle(x, y, 1.5) for x, y in ((75, 25), (25, 75))]
    return [(everywhere, grey(0.86)), (frond(21, 45, 42, -8, pairs=6) + frond(79, 95, 42, 8, -40, 6) + dots, grey(1))]


def wallpaperStripes():
    return [(everywhere, grey(0.89)), ([box(8, -9, 42, 109), box(73.5, -9, 76.5, 109)], grey(1))]


def wallpaperStars():
    stars = [star(25, 25, 9, 2.8, 4), star(75, 75, 9, 2.8, 4), circle(75, 25, 1.6), circle(25, 75, 1.6)]
    return [(everywhere, grey(0.78)), (stars, grey(1))]


def rugRound():
    def petals(count, inner, outer, width, turn=0):
        return [leaf(polar(50, 50, inner, (i + turn) * 360 / count), polar(50, 50, outer, (i + turn) * 360 / count), width)
                for i in range(count)]

    return [(everywhere, grey(0.56)), (outline(circle(50, 50, 46), 1.4), grey(1)), (circle(50, 50, 35), grey(0.74)),
            (outline(circle(50, 50, 35), 1), grey(1)), (petals(32, 37, 44, 3), grey(0.92)), (petals(8, 7, 30, 9), grey(0.56)),
            (petals(8, 14, 31, 5, 0.5) + [circle(50, 50, 4.5)], grey(1))]


def rug():
    def diamond(x, y, radius):
        return star(x, y, radius, radius * 0.707, 4)

    border = [diamond(x, y, 3) for i in range(9) for at in [10 + i * 10] for x, y in ((at, 10), (at, 90), (10, at), (90, at))]
    return [(everywhere, grey(0.56)), (outline(box(4, 4, 96, 96), 1.2), grey(1)), (box(16, 16, 84, 84), grey(0.74)),
            (outline(box(16, 16, 84, 84), 1.2), grey(1)), (border, grey(0.95)), (diamond(50, 50, 28), grey(0.56)),
            (outline(diamond(50, 50, 21), 1.5), grey(1)), (star(50, 50, 11, 5, 8), grey(1)),
            ([diamond(x, y, 4.5) for x in (27, 73) for y in (27, 73)], grey(1))]


def paper():
    def ink(x, y):
        edge = (max(abs(x - 50), abs(y - 50)) / 50) ** 6
        return 247 - 12 * edge, 238 - 20 * edge, 214 - 34 * edge

    return [(everywhere, ink)]


def writing():
    words = []
    for row in range(7):
        x, end = 14, 45 if row in (0, 6) else random.uniform(70, 80)
        while x < end:
            letters = random.randint(5, 10)
            words.append(line([(x + i * 1.3, 18 + row * 10.5 + (-1) ** i * random.uniform(0.3, 2)) for i in range(letters)], 1))
            x += letters * 1.3 + 3
    return paper() + [(words, "#5a5148")]


def hill(level, height, phase):
    return lambda x, y: (level + height * math.sin(x / 17 + phase) - y) * 0.9


def stars(count, lowest):
    return [circle(random.uniform(3, 97), random.uniform(3, lowest), random.uniform(0.35, 0.7)) for _ in range(count)]


def firs(level, places):
    return [polygon([(x - h / 4, level), (x, level - h), (x + h / 4, level)], 0.3) for x, h in places]


def dusk():
    sky = gradient((0, "#39407c"), (35, "#8a6a9e"), (58, "#ee9a7c"), (74, "#ffd590"))
    return [(everywhere, sky), (stars(14, 34), "#fff3d6"), (circle(70, 24, 6), "#fff3d6"),
            ([box(8, 47, 42, 50.5, 1.7), box(20, 44, 36, 48, 2), box(62, 56, 94, 59, 1.5)], "#ffc9a890"),
            (hill(73, 4, 1), "#7c5f8c"), (hill(82, 4, 3.6), "#474a72"),
            ([hill(93, 2, 0), *firs(96, ((10, 32), (21, 22), (84, 27), (94, 19)))], "#263a4c")]


def night():
    sky = gradient((0, "#141b40"), (55, "#2c3c74"), (85, "#56699c"))
    return [(everywhere, sky), (stars(45, 72), "#fff3d6"), (leaf((66, 28), (26, 12), 4), "#cfeaff70"),
            (circle(64, 27.2, 2), "#ffffff"), (hill(84, 4, 3.6), "#232f58"),
            ([hill(94, 2, 0), *firs(97, ((10, 28), (21, 19), (88, 24)))], "#141f38")]


def clockFace():
    hours = [line([polar(50, 50, 39 - (i % 3 == 0) * 5, i * 30), polar(50, 50, 43, i * 30)], 3.4 - (i % 3 > 0) * 1.2)
             for i in range(12)]
    return [(everywhere, "#f7eed6"), (hours + [outline(circle(50, 50, 47), 0.8)], "#3b3028"),
            (outline(circle(50, 50, 24), 0.6), "#c9b48a")]


def chart():
    def land(x, y):
        height = wave(x, y, 2, 1, 1) + wave(x, y, 1, -2) + 0.5 * wave(x, y, 5, 3, 2) + 0.3 * wave(x, y, 7, -8)
        return (0.35 - height + (abs(y - 50) / 42) ** 6) * 2

    grid = [line(ends, 0.3) for i in range(1, 8) for at in [i * 12.5] for ends in ([(at, 0), (at, 100)], [(0, at), (100, at)])]
    return [(everywhere, "#74aaa6"), (lambda x, y: land(x, y) - 1, "#9cc6ba"), (land, "#ecd9a4"),
            (lambda x, y: land(x, y) + 2.2, "#b7bd7c"), (grid, "#3b302840")]


def printFern():
    return paper() + [(outline(box(7, 7, 93, 93), 0.6), "#b79c68"), (frond(42, 86, 74, -8, 38, 11), "#3f7a52")]


def printFlower():
    petals = [leaf((50, 34), polar(50, 34, 21, i * 40), 9) for i in range(9)]
    green = [arc(110, 62, 62, 245, 295, 1.8), leaf((49, 74), (24, 58), 9), leaf((49, 68), (74, 56), 9)]
    return paper() + [(outline(box(7, 7, 93, 93), 0.6), "#b79c68"), (green, "#3f7a52"), (petals, "#d9694f"),
                      (circle(50, 34, 5.5), "#f5b040")]


def printHouse():
    house = [box(30, 52, 62, 78), polygon([(26, 53), (46, 36), (66, 53)]), box(54, 36, 58, 48)]
    dome = both(circle(70, 68, 13), box(0, 0, 100, 78))
    windows = [box(x, y, x + 5, y + 7, 1) for x in (35, 43.5, 52) for y in (56, 66)]
    return dusk()[:5] + [(dome, "#9fe0c0"), (house, "#33334f"), (windows, "#ffd27a"), (hill(79, 2, 2), "#2c5448")]


def glow():
    return [(everywhere, lambda x, y: (255, 255, 255, 255 * max(1 - math.hypot(x - 50, y - 50) / 50, 0) ** 2))]


def comet():
    """The head is at (14, 50), with a straight tail of gas and a bent one of dust."""

    def tail(x, y, bend, spread):
        along = max(x - 14, 0) / 86
        across = math.hypot(y - 50 - bend * along ** 1.7, min(x - 14, 0)) / (1.7 + spread * along ** 0.8)
        streaks = 1 + 0.16 * min(along * 4, 1) * math.sin((y - 50 - bend * along ** 1.7) / (0.5 + spread * along / 5))
        return math.exp(-across ** 2) * (1 - along) ** 1.7 * streaks

    def ink(x, y):
        head = math.hypot(x - 14, y - 50)
        lights = ((0.9 * tail(x, y, -2, 5), (0.35, 0.9, 1)), (0.6 * tail(x, y, 19, 13), (1, 0.85, 0.62)),
                  (0.7 * max(1 - head / 14, 0) ** 3, (0.5, 1, 0.85)), (1.5 * math.exp(-(head / 1.7) ** 2), (1, 1, 1)))
        color = [min(sum(power * tint[i] for power, tint in lights), 1) for i in range(3)]
        return *(255 * part / (max(color) or 1) for part in color), 255 * max(color)

    return [(everywhere, ink)]


def ring():
    return [(outline(circle(50, 50, 44), 7), "#ffffff")]


def windowLight():
    def ink(x, y):
        pane = min(box(left, top, left + 34, top + 36)(x, y) for left in (12, 54) for top in (10, 54))
        return 255, 255, 255, 255 * min(max(0.5 - pane / 7, 0), 1)

    return [(everywhere, ink)]


def leafFall():
    return [(ellipse(50, 50, 0.1, 0.1), "#ffffff"), (leaf((12, 88), (88, 12), 44), "#ffffff"),
            (line([(14, 86), (70, 30)], 3), grey(0.8))]


SIZES = {
    boards: 256, wood: 128, brick: 256, flagstones: 256, tiles: 256, panels: 64, wallpaperFern: 256,
    wallpaperStripes: 64, wallpaperStars: 128, rugRound: 384, rug: 256, paper: 64, writing: 256, dusk: 256, night: 256,
    clockFace: 256, chart: 256, printFern: 256, printFlower: 256, printHouse: 256, glow: 64, windowLight: 64,
    leafFall: 64, ring: 128, comet: 256,
}

if __name__ == "__main__":
    for draw, size in SIZES.items():
        if draw.__name__ in sys.argv[1:] or len(sys.argv) == 1:
            random.seed(draw.__name__)
            paint(f"textures/{draw.__name__}.png", draw(), size)
