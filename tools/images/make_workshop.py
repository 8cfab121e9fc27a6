#!/usr/bin/env python3
"""Draws the dials, badges and clues of the workshop into content/levels/workshop/pictures/.

The clues must agree with the level: CLOCKS with the safe's code, TRAIN with the indices of the great clock's gears,
and LANES with the sockets that the hoses belong in.

usage: make_workshop.py [NAME...]
"""

import math
import sys

from drawing import (
    arc, box, circle, ellipse, everywhere, leaf, line, outline, paint, polar, polygon, star, union, without,
)

INK, CREAM, BRASS, GREEN = "#3b3028", "#f7eed6", "#e8b550", "#21423a"

CLOCKS = {"hexagon": 2, "watch": 7, "house": 4, "square": 9}
TRAIN = ["sun", "leaf", "star", "drop", "flame", "moon"]
#: For each pipe, the lane that it is in at each level, from its badge down to its socket.
LANES = {
    "flame": [0, 2, 4, 3, 1], "moon": [1, 0, 2, 4, 2], "drop": [2, 4, 1, 0, 3], "star": [3, 1, 3, 1, 0], "leaf": [4, 3, 0, 2, 4],
}


def placed(shape, x, y, scale):
    """Moves a shape that was drawn about the origin."""
    return lambda px, py: shape((px - x) / scale, (py - y) / scale) * scale


DIGITS = {
    "0": outline(ellipse(0, 0, 2.7, 5), 1.6),
    "1": line([(-1.8, -3.2), (0.5, -5), (0.5, 5)], 1.6),
    "2": union(arc(0, -2.3, 2.7, -75, 125, 1.6), line([(2.2, -0.75), (-2.7, 5), (2.8, 5)], 1.6)),
    "3": union(arc(0, -2.6, 2.4, -65, 180, 1.6), arc(0, 2.3, 2.7, 0, 245, 1.6)),
    "4": line([(1.5, 5), (1.5, -5), (-3, 2.2), (3.2, 2.2)], 1.6),
    "5": union(line([(2.4, -5), (-1.8, -5), (-2.1, -0.3)], 1.6), arc(-0.1, 1.9, 3, -42, 235, 1.6)),
    "6": union(outline(circle(0, 2.2, 2.8), 1.6), line([(1.2, -5), (-2.4, 0.8)], 1.6)),
    "7": line([(-2.8, -5), (2.8, -5), (-0.9, 5)], 1.6),
    "8": union(outline(circle(0, -2.7, 2.3), 1.6), outline(circle(0, 2.3, 2.7), 1.6)),
    "9": union(outline(circle(0, -2.2, 2.8), 1.6), line([(-1.2, 5), (2.4, -0.8)], 1.6)),
}

MARKS = {
    "sun": ("#d98a1f", union(circle(0, 0, 4), *[line([polar(0, 0, 6, a), polar(0, 0, 7.6, a)], 1.4) for a in range(0, 360, 45)])),
    "leaf": ("#3f8a55", without(union(leaf((-4.5, 4.5), (5.5, -5.5), 8), line([(-5.5, 5.5), (0, 0)], 1.2)), line([(-2.5, 2.5), (2.5, -2.5)], 0.7))),
    "star": ("#8a55a8", star(0, 0.4, 7.4, 3.1, 5, 0.3)),
    "drop": ("#3a86c0", union(circle(0, 2.2, 4.4), polygon([(0, -7.4), (3.9, 0.2), (-3.9, 0.2)]))),
    "flame": ("#c4452f", without(
        union(circle(0, 2.4, 4.8), polygon([(-4.8, 2), (-4.4, -3.6), (-2.2, -1.4), (0.4, -7.8), (2.4, -1.8), (4.6, -4), (4.8, 2)])),
        leaf((0, 8), (0, 0), 3.6))),
    "moon": ("#2f3a6c", without(circle(0, 0, 6.6), circle(3.4, -1.8, 5.6))),
}

CASES = {
    "hexagon": polygon([polar(0, 0, 9.6, a) for a in range(30, 390, 60)]),
    "watch": union(circle(0, 2.6, 6.6), box(-1.4, -6, 1.4, 0), outline(circle(0, -7.6, 2.3), 1.1)),
    "house": union(box(-6, -2, 6, 9), polygon([(-9.4, -0.6), (0, -9.6), (9.4, -0.6)])),
    "square": box(-8, -8, 8, 8, 0.6),
}


def number(value, x, y, scale):
    digits = str(value)
    return [placed(DIGITS[digit], x + (i - (len(digits) - 1) / 2) * 6.8 * scale, y, scale) for i, digit in enumerate(digits)]


def badge(mark, x, y, radius):
    color, shape = MARKS[mark]
    return [(circle(x, y, radius), color), (placed(shape, x, y, radius / 10), CREAM)]


def cog(mark, x, y, radius, ink):
    teeth = [circle(*polar(x, y, radius * 0.87, a), radius * 0.15) for a in range(0, 360, 36)]
    return [([circle(x, y, radius * 0.84), *teeth], ink), *badge(mark, x, y, radius * 0.72)]


def dial():
    hours = [shape for hour in range(1, 13) for shape in number(hour, *polar(50, 50, 36.5, hour * 30), 1.12)]
    dots = [circle(*polar(50, 50, 46.5, a), 1) for a in range(0, 360, 30)]
    return [(everywhere, CREAM), (outline(circle(50, 50, 25), 0.6), "#c9b48a"), (hours + dots, INK)]


def gauge():
    def angle(pressure):
        return pressure * 15 - 120

    def sector(low, high):
        return polygon([(50, 50)] + [polar(50, 50, 47, angle(low + (high - low) * i / 6)) for i in range(7)])

    ticks = [line([polar(50, 50, 41 - 3 * (i % 4 == 0), angle(i)), polar(50, 50, 46, angle(i))], 1.3) for i in range(17)]
    values = [shape for i in range(0, 17, 4) for shape in number(i, *polar(50, 50, 28, angle(i)), 0.85)]
    return [(everywhere, CREAM), (sector(11.5, 12.5), "#5fc070"), (without(sector(12.5, 16), circle(50, 50, 39)), "#e2715a"),
            (ticks + values, INK), (placed(MARKS["flame"][1], 50, 78, 1.1), "#c9b48a")]


def safePlate():
    cases = [placed(CASES[name], 14 + i * 24, 12.5, 0.95) for i, name in enumerate(CLOCKS)]
    return [(everywhere, BRASS), (outline(box(1.2, 1.2, 98.8, 23.8, 1.5), 0.5), "#a87a28"), (cases, INK)]


def sketch():
    """Which gear drives which, pair by pair and out of order."""
    layers = [(everywhere, "#efe3c2")]
    for row, first in enumerate((3, 0, 4, 2, 1)):
        y = 42 + row * 71
        layers += [*cog(TRAIN[first], 31, y - 8, 23, "#8a7450"), *cog(TRAIN[first + 1], 69, y + 8, 23, "#8a7450")]
        if row:
            layers.append((line([(10, y - 35.5), (90, y - 35.5)], 0.8), "#c9b48a"))
    return layers


def tangle():
    def across(lane):
        return 10 + lane * 20

    layers = [(everywhere, "#27403c")]
    for lanes in LANES.values():
        points = [(across(lanes[0]), 8)]
        for level, (above, below) in enumerate(zip(lanes, lanes[1:])):
            for step in range(15):
                share = (1 - math.cos(math.pi * step / 15)) / 2
                points.append((across(above + (below - above) * share), 17 + (level + step / 15) * 20))
        points += [(across(lanes[-1]), 97), (across(lanes[-1]), 104)]
        for width, color in ((4.6, "#15221f"), (3, "#cf7f50"), (0.9, "#f2b88c")):
            layers.append(([line(ends, width) for ends in zip(points, points[1:])], color))
    for mark, lanes in LANES.items():
        layers += [(circle(across(lanes[0]), 9, 8), BRASS), *badge(mark, across(lanes[0]), 9, 7)]
    return layers


def safeHint():
    layers = [(everywhere, GREEN)]
    for i, (name, hour) in enumerate(CLOCKS.items()):
        layers += [(placed(CASES[name], 15.5 + i * 23, 19, 1), BRASS), (number(hour, 15.5 + i * 23, 44, 1.5), CREAM)]
    return layers


def gearHint():
    return [(everywhere, GREEN)] + [
        layer for i, mark in enumerate(TRAIN) for layer in cog(mark, 13.5 + i * 14.6, 25 + i % 2 * 12, 10, BRASS)
    ]


def hoseHint():
    layers = [(everywhere, GREEN), ([outline(circle(14 + lane * 18, 22, 6.6), 2) for lane in range(5)], BRASS)]
    for mark in ("flame", "drop", "leaf"):
        x = 14 + LANES[mark][-1] * 18
        layers += [(line([(x, 22), (x, 70)], 5), MARKS[mark][0]), *badge(mark, x, 22, 5.8)]
    return layers


SIZES = {
    dial: (256, 256), gauge: (256, 256), safePlate: (384, 96), sketch: (160, 592), tangle: (512, 512),
    safeHint: (512, 320), gearHint: (512, 320), hoseHint: (512, 320),
}

if __name__ == "__main__":
    pictures = {draw.__name__: (draw(), *size) for draw, size in SIZES.items()}
    pictures |= {mark: ([(everywhere, MARKS[mark][0]), *badge(mark, 50, 50, 50)], 96) for mark in MARKS}
    for name, picture in pictures.items():
        if name in sys.argv[1:] or len(sys.argv) == 1:
            paint(f"levels/workshop/pictures/{name}.png", *picture)
