#!/usr/bin/env python3
"""Draws the charts, dials and hints of the map room into content/levels/mapRoom/images/.

They are the clues to its puzzles: change VOYAGE, KITE or COMET together with the level's scripts.

usage: make_map_room.py [NAME...]
"""

import math
import random
import sys

from drawing import (
    arc, both, box, circle, ellipse, everywhere, gradient, leaf, line, outline, paint, polar, polygon, star, union,
    without,
)
from make_textures import hill, paper, stars

INK, RED, GOLD, CREAM, SEA, NIGHT = "#3b3028", "#c8452f", "#e8b550", "#f7eed6", "#8cc0b4", "#1a2452"

WHALE = [
    (union(both(ellipse(-2, 3, 7.5, 8), box(-12, -9, 12, 6, 1)), polygon([(2, 6), (2, 1), (7, -1), (8.5, 0), (7, 4)], 0.3),
           leaf((7.5, 0), (4.5, -5), 2.6), leaf((7.5, 0), (11, -4.5), 2.6)), "#34588f"),
    (circle(-6, 1, 0.8), CREAM),
    ([arc(-5.5, -7, 2, -40, 120, 0.9), arc(-1.5, -7, 2, -120, 40, 0.9)], "#34588f"),
]
CASTLE = [
    ([box(-8, -3, 8, 8), box(-9, -6, -4, 8), box(4, -6, 9, 8), box(-1, -5, 1, 0),
      *(box(x, -8.5, x + 1.8, -5) for x in (-9, -5.8, 4, 7.2))], "#7a62a8"),
    (box(-2.2, 1, 2.2, 8, 0.1), INK), (circle(0, 1.2, 2.2), INK),
]
VOLCANO = [
    (polygon([(-10, 8), (-2.5, -3), (2.5, -3), (10, 8)], 0.3), "#6b4632"),
    ([polygon([(-2.5, -3), (2.5, -3), (4.4, 0), (2, -0.5), (0.5, 2.5), (-1.5, -0.5), (-4.2, 0)], 0.3),
      *(leaf((0, -3), polar(0, -3, 7.5, turn), 2.4) for turn in (-38, 0, 38))], "#ee6a2c"),
]
ANCHOR = [
    ([outline(circle(0, -7, 2), 1.4), line([(0, -5), (0, 8)], 1.9), line([(-4, -2.5), (4, -2.5)], 1.7),
      arc(0, 0.5, 7.5, 105, 255, 1.9), *(polygon([(s * 8.5, -1), (s * 8.8, 4), (s * 4.6, 2.4)]) for s in (-1, 1))], INK),
]
PALM = [
    (arc(17, 3, 18, 255, 292, 2), "#8a5a3b"),
    ([leaf((0.3, -3.5), polar(0.3, -3.5, reach, turn), 3.4)
      for turn, reach in ((-115, 9), (-65, 9.5), (-18, 7), (25, 7), (68, 9.5), (118, 9))], "#2f8a4c"),
]
LIGHTHOUSE = [
    ([polygon([(0, -5.5), (s * 10, -8.5), (s * 10, -2.5)]) for s in (-1, 1)], "#f5b040"),
    ([polygon([(-4.4, 9), (-2.4, -3.5), (2.4, -3.5), (4.4, 9)], 0.3), polygon([(-3, -7), (0, -10), (3, -7)], 0.2)], RED),
    (polygon([(-3.5, 4.6), (-2.9, 1.2), (2.9, 1.2), (3.5, 4.6)]), "#ffffff"), (box(-2, -7, 2, -3.7), "#fff3b0"),
]

ISLANDS = [(CASTLE, 21, 21), (VOLCANO, 50, 21), (ANCHOR, 50, 50), (PALM, 79, 50), (WHALE, 21, 79), (LIGHTHOUSE, 50, 79)]
VOYAGE = [LIGHTHOUSE, WHALE, CASTLE, VOLCANO, ANCHOR, PALM]
BEARINGS = [ANCHOR, PALM, WHALE, VOLCANO, CASTLE, LIGHTHOUSE]

# On the star wall.
KITE = [(24, 74), (42, 66), (52, 49), (44, 26), (69, 13), (76, 38)]
OTHER_STARS = [(22, 47), (25, 15), (64, 73), (88, 60)]
COMET = (3, 4)


def placed(layers, x, y, scale=1, degrees=0):
    """Moves layers that are drawn about the origin."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))

    def move(shape):
        def distance(px, py):
            dx, dy = (px - x) / scale, (py - y) / scale
            return shape(dx * cos + dy * sin, dy * cos - dx * sin) * scale

        return distance

    return [(move(one), ink) for shape, ink in layers for one in (shape if isinstance(shape, list) else [shape])]


def pips(count):
    corners, sides, middle = [(-5, 5), (5, -5), (-5, -5), (5, 5)], [(-5, 0), (5, 0)], [(0, 0)] * (count % 2)
    return [([circle(x, y, 2.1) for x, y in (corners + sides)[: count // 2 * 2] + middle], INK)]


def arrow(ink):
    return [([line([(-4, 0), (1, 0)], 1.6), polygon([(0.5, -3), (4.8, 0), (0.5, 3)], 0.2)], ink)]


def comet_sign():
    return [([leaf((0, 0), polar(0, 0, reach, turn), 3) for turn, reach in ((30, 11), (45, 14), (60, 11))], "#9fe8ff"),
            (circle(0, 0, 4.4), "#9fe8ff60"), (circle(0, 0, 2.8), "#ffffff")]


def rose():
    def point(turn, reach):
        return polygon([(0, 0), polar(0, 0, 3, turn - 45), polar(0, 0, reach, turn), polar(0, 0, 3, turn + 45)])

    return [(outline(circle(0, 0, 7), 0.4), INK), ([point(turn, 7) for turn in (45, 135, 225, 315)], GOLD),
            ([point(turn, 11) for turn in (90, 180, 270)], INK), (point(0, 11), RED)]


def seaChart():
    def island(cx, cy, grown):
        def distance(x, y):
            turn = math.atan2(y - cy, x - cx)
            return (math.hypot(x - cx, y - cy) - 10.6 - grown - 0.8 * math.sin(3 * turn + cx) - 0.5 * math.sin(5 * turn + cy)) * 0.7

        return distance

    lanes = [line(ends, 0.35) for at in (21, 50, 79) for ends in ([(at, 5), (at, 95)], [(5, at), (95, at)])]
    waves = [arc(x + i * 2.4, y, 1.2, 90, 270, 0.35) for x, y in ((12, 42), (26, 58), (33, 34), (63, 35), (62, 65), (88, 34), (33, 91), (9, 64))
             for i in range(2)]
    ship = [(polygon([(-7, 3), (7, 3), (4.5, 6.5), (-5, 6.5)], 0.3), "#7d5136"),
            ([polygon([(0.5, -8), (6, 2), (0.5, 2)]), polygon([(-0.5, -6), (-0.5, 2), (-5.5, 2)])], CREAM)]
    layers = paper() + [(box(4, 4, 96, 96), SEA), (outline(box(4, 4, 96, 96), 0.7), INK), (lanes, "#3b302860"), (waves, "#e6f4ea")]
    for sign, x, y in ISLANDS:
        layers += [(island(x, y, 1.6), "#b4dccc"), (island(x, y, 0), "#d6efe6" if sign is WHALE else "#f0dfae")]
        layers += placed(sign, x, y, 0.88)
    return layers + placed(ship, 79, 21, 0.9) + [(circle(79, 79, 12), "#f7eed6b0")] + placed(rose(), 79, 79)


def dust():
    def ink(x, y):
        level = 6 * math.sin(x / 6 + 2 * math.sin(y / 9)) + 5 * math.sin(y / 5 + 2 * math.sin(x / 11))
        return 168 + level, 160 + level, 146 + level

    threads = [line([(0, 0), polar(0, 0, 42, turn)], 0.5) for turn in (100, 123, 147, 170)]
    rounds = [line([polar(0, 0, reach, turn) for turn in (90, 100, 123, 147, 170, 180)], 0.45) for reach in (12, 21, 29, 37)]
    smudges = [circle(x, y, 11) for _, x, y in ISLANDS]
    return [(everywhere, ink), (smudges, "#b9ad9470"), (threads + rounds, "#eeeae0"), *placed([(threads + rounds, "#eeeae0")], 100, 100, 0.7, 180)]


def voyage():
    """A dotted trail: arrows would be taken for the compass lock's code."""
    stops = [(17, 20), (50, 17), (83, 20), (81, 55), (50, 57), (19, 55)]
    dots = [circle(x + (next_x - x) * share, y + (next_y - y) * share, 0.9)
            for (x, y), (next_x, next_y) in zip(stops, stops[1:]) for share in (0.4, 0.5, 0.6)]
    layers = [(everywhere, CREAM), (outline(box(2.5, 2.5, 97.5, 72.5, 2), 0.7), RED), (circle(17, 20, 12), "#f5b04070"),
              (dots + [outline(circle(17, 20, 12), 1)], RED)]
    return layers + [layer for sign, stop in zip(VOYAGE, stops) for layer in placed(sign, *stop, 0.92)]


def courseHint():
    places = [next((x, y) for sign, x, y in ISLANDS if sign is stop) for stop in VOYAGE]
    layers = [(box(0, 0, 100, 30, 4), CREAM)]
    for i, ((x, y), (next_x, next_y)) in enumerate(zip(places, places[1:])):
        layers += placed(arrow(RED if next_y < y else INK), 12 + i * 19, 15, 1.7, math.degrees(math.atan2(next_y - y, next_x - x)))
    return layers


def compassFace():
    ticks = [line([polar(50, 50, 43, turn), polar(50, 50, 47, turn)], 0.8) for turn in range(0, 360, 15)]
    return [(everywhere, CREAM), (ticks + [outline(circle(50, 50, 42), 0.6)], INK), *placed(rose(), 50, 50, 3.6)]


def dial(signs):
    layers = [(everywhere, "#2c3c74"), (outline(circle(50, 50, 48), 1), GOLD)]
    for i, sign in enumerate(signs):
        x, y = polar(50, 50, 31, i * 60)
        layers += [(circle(x, y, 14.5), CREAM), *placed(sign, x, y, 1.15, i * 60)]
    return layers


def bearingDial():
    return dial(BEARINGS)


def heightDial():
    return dial([pips(count) for count in range(1, 7)])


def cell(column, row):
    return 19 + column * 14.6, 81 - row * 14.6


def skyGrid():
    lines = [line(ends, 0.3) for i in range(7) for at in [i * 14.6] for ends in
             ([(11.7 + at, 0.7), (11.7 + at, 88.3)], [(11.7, 0.7 + at), (99.3, 0.7 + at)])]
    layers = [(everywhere, gradient((0, "#1d2860"), (100, "#33498c"))), (lines, "#e8b55090")]
    for i in range(6):
        x, y = cell(i, i)
        layers += [(circle(x, 94, 5.3), CREAM), *placed(BEARINGS[i], x, 94, 0.43)]
        layers += [(circle(5.8, y, 5.3), CREAM), *placed(pips(i + 1), 5.8, y, 0.46)]
    return layers + placed([(without(circle(0, 0, 4), circle(2, -1.4, 3.4)), GOLD)], 5.8, 94)


def bright_stars(places, radius):
    layers = []
    for x, y in places:
        ink = "#ff7a5c" if (x, y) == KITE[0] else "#fff3d6"
        layers += [(circle(x, y, radius * 0.75), ink + "38"), (star(x, y, radius, radius * 0.32, 4), ink)]
    return layers


def skyStars():
    faint = [circle(random.uniform(13, 98), random.uniform(2, 87), random.uniform(0.15, 0.35)) for _ in range(70)]
    return [(faint, "#cfe0ff"), *bright_stars(KITE + OTHER_STARS, 4.2)]


def skyComet():
    return placed(comet_sign(), 40, 60, 4)


def kite(others):
    path = KITE + [KITE[2]]
    layers = [(everywhere, NIGHT), (outline(box(3, 3, 97, 97, 2), 0.7), GOLD)]
    figure = [(polygon(KITE[2:]), "#5a84a070"), (line(path, 0.8), GOLD), *bright_stars(KITE + others, 4.6)]
    for (x, y), (next_x, next_y) in zip(path, path[1:]):
        head = [(polygon([(-2, -2.2), (2.4, 0), (-2, 2.2)]), GOLD)]
        figure += placed(head, (x + next_x) / 2, (y + next_y) / 2, 1, math.degrees(math.atan2(next_y - y, next_x - x)))
    return layers + placed(figure, -3, 6)


def starChart():
    return kite([])


def kiteHint():
    return kite(OTHER_STARS)


def aimHint():
    layers = [(box(0, 0, 100, 40, 4), NIGHT)]
    for x, sign in ((30, BEARINGS[COMET[0]]), (70, pips(COMET[1] + 1))):
        layers += [(circle(x, 20, 16), CREAM), *placed(sign, x, 20, 1.25)]
    return layers


def parade():
    layers = [(everywhere, NIGHT), (stars(30, 97), "#fff3d6a0"), (star(50, 76, 14, 9, 12), "#f5b040"), (circle(50, 76, 8), "#ffe2a0")]
    for reach, radius, ink in ((22, 3.8, "#e2715a"), (35, 5, "#6fb3e0"), (49, 5.6, "#9fd08a")):
        layers += [(outline(circle(50, 76, reach), 0.5), GOLD), (circle(50, 76 - reach, radius), ink)]
    return layers + placed(comet_sign(), 50, 13, 0.9)


def moon():
    craters = [circle(x, y, radius) for x, y, radius in ((40, 38, 7), (60, 58, 9), (42, 64, 4), (63, 34, 3.5), (30, 53, 3))]
    return [(everywhere, NIGHT), (stars(30, 97), "#fff3d6a0"), (circle(50, 50, 32), "#f0e6c8"), (craters, "#d4c8a8")]


def eyepiece(layers):
    """What the telescope shows: the layers within a brass ring."""
    view = circle(50, 50, 47)
    sky = [(everywhere, gradient((0, "#10163a"), (100, "#34498a"))), (stars(50, 97), "#fff3d6")]
    return [(both(shape, view), ink) for shape, ink in placed(sky + layers, 0, 0)] + [(outline(view, 4), GOLD), (outline(circle(50, 50, 45), 0.8), "#8a6428")]


def seenStars():
    return eyepiece(bright_stars([(34, 38), (66, 56), (46, 72)], 3))


def seenSheep():
    sheep = [([line([(x, 2), (x, 6)], 1) for x in (-2.5, 2.5)], INK),
             ([circle(*polar(0, 0, 2.6, turn), 2.5) for turn in range(0, 360, 60)], CREAM), (ellipse(-5, -1, 2.2, 1.7), INK)]
    car = [(polygon([(9, 0), (34, -6), (34, 7)]), "#ffe2a050"), ([box(-10, -2, 10, 4, 2), box(-7, -8, 4, 0, 3)], RED),
           (box(-5, -6.5, 2.4, -2.4, 1.4), "#ffe2a0"), ([circle(x, 4.5, 2.4) for x in (-5.5, 5.5)], "#141f38")]
    flock = [layer for x, y in ((55, 63), (68, 60), (81, 64), (63, 72)) for layer in placed(sheep, x, y)]
    return eyepiece([(hill(52, 3, 1), "#232f58"), (hill(62, 1, 4), "#2c5448"), *placed(car, 28, 63, 1.1), *flock])


def seenComet():
    tail = [leaf((36, 62), polar(36, 62, reach, turn), width) for turn, reach, width in ((38, 62, 13), (48, 75, 18), (58, 62, 13))]
    glow = [(circle(38, 60, radius), "#c8f4ff50") for radius in (14, 11, 8.5)]
    return eyepiece([(tail, "#9fe8ff48"), (leaf((36, 62), polar(36, 62, 52, 48), 8), "#e6fbff90"), *glow, (circle(38, 60, 5.5), "#ffffff")])


def target():
    rings = [(circle(50, 50, 28), "#ecd9a4"), (outline(circle(50, 50, 28), 0.8), INK), (circle(50, 50, 10), RED), (star(50, 50, 7, 2.4, 4), CREAM)]
    rhumbs = [line([polar(50, 50, 10, turn), polar(50, 50, 48, turn)], 0.4) for turn in range(0, 360, 30)]
    signs = [layer for i, sign in enumerate(BEARINGS) for layer in placed(sign, *polar(50, 50, 38, 15 + i * 60), 0.6)]
    return [(everywhere, SEA), *rings, (rhumbs, "#3b302870"), *signs]


SIZES = {
    seaChart: (640, 640), dust: (192, 192), voyage: (480, 360), courseHint: (500, 150), compassFace: (256, 256),
    bearingDial: (320, 320), heightDial: (320, 320), skyGrid: (768, 768), skyStars: (512, 512), skyComet: (128, 128),
    starChart: (384, 384), kiteHint: (384, 384), aimHint: (400, 160), parade: (256, 256), moon: (128, 128),
    seenStars: (384, 384), seenSheep: (384, 384), seenComet: (384, 384), target: (384, 384),
}

if __name__ == "__main__":
    for draw, (width, height) in SIZES.items():
        if draw.__name__ in sys.argv[1:] or len(sys.argv) == 1:
            random.seed(draw.__name__)
            paint(f"levels/mapRoom/images/{draw.__name__}.png", draw(), width, height)
