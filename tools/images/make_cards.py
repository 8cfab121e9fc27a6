#!/usr/bin/env python3
"""Draws each character's cards into content/cards/, and their portrait for dialogs into content/portraits/.

A card is 100 wide and 150 high.
"""

from drawing import (
    arc, both, box, circle, ellipse, frond, gradient, leaf, line, outline, paint, polar, polygon, star, union, without,
)

PAPER, GOLD, INK = "#f4efe2", "#f0c060", "#3b3028"
WINDOW = box(10, 10, 90, 118, 6)


def above(y):
    return box(-50, -50, 150, y)


def shoulders(color):
    return ellipse(50, 122, 35, 34), color


def head(skin):
    return [(box(43, 76, 57, 94, 6), skin), (box(43, 76, 57, 87), "#00000020"),
            ([circle(30, 64, 4), circle(70, 64, 4), ellipse(50, 62, 20, 22)], skin),
            ([circle(37, 70, 4), circle(63, 70, 4)], "#e2715a50"), ([circle(41.5, 62, 1.9), circle(58.5, 62, 1.9)], INK),
            (ellipse(50, 68, 2.8, 2.2), "#b5523f60"), (arc(50, 69, 7, 140, 220, 1.3), "#7a3b30")]


def keeper():
    beard = without(ellipse(50, 76, 21, 20), above(66), ellipse(50, 64, 15, 10))
    return [shoulders("#b9714a"), ([box(35, 100, 65, 130, 3), line([(37, 102), (33, 93)], 4), line([(63, 102), (67, 93)], 4)], "#3f6650"),
            *head("#e8b48c"), (beard, "#dcd8cc"),
            ([leaf((51, 72), (35, 78), 6), leaf((49, 72), (65, 78), 6), line([(37, 57), (45, 57)], 3), line([(55, 57), (63, 57)], 3)], "#f7f4ea"),
            (both(ellipse(50, 46, 20, 20), above(46)), "#e0b460"), (box(30, 39, 70, 46), "#b5523f"),
            (ellipse(50, 48, 34, 5.5), "#eec774"), (leaf((64, 42), (76, 27), 6), "#7fc28b")]


def clockmaker():
    hair = [circle(x, y, 7) for x, y in ((29, 55), (71, 55), (32, 47), (68, 47), (24, 48), (76, 48))]
    return [shoulders("#5b4038"), (polygon([(39, 89), (61, 89), (50, 118)]), PAPER), (hair, "#eeeae0"), *head("#f2c6a0"),
            (circle(58.5, 62, 7), "#d8f0f0"), (circle(58.5, 62, 3.2), INK),
            ([outline(circle(58.5, 62, 7), 2.2), arc(56, 80, 16, 35, 140, 0.8)], "#c08a30"),
            (line([(37, 56), (45, 54.5)], 2), "#eeeae0"),
            ([polygon([(50, 95), (40, 90), (40, 100)], 0.8), polygon([(50, 95), (60, 90), (60, 100)], 0.8)], "#d9594a")]


def cartographer():
    hat = polygon([(18, 48), (33, 31), (50, 26), (67, 31), (82, 48), (62, 46), (50, 52), (38, 46)], 1.5)
    return [shoulders("#b5523f"), ([circle(x, y, 6.5) for x in (30, 70) for y in (52, 58)], "#35261f"), *head("#b98058"),
            ([leaf((50, 71), (36, 71), 4), leaf((50, 71), (64, 71), 4)], "#35261f"),
            ([box(36, 86, 64, 96, 5), box(53, 90, 62, 112, 2)], "#f5b040"), (leaf((62, 36), (82, 15), 8), PAPER),
            (hat, "#2a3a56"), (line([(19, 48), (38, 46), (50, 52), (62, 46), (81, 48)], 1.6), GOLD)]


def astronomer():
    fringe = without(ellipse(50, 58, 23, 23), ellipse(44, 70, 22, 21), ellipse(62, 70, 13, 20), box(0, 68, 100, 150))
    return [(box(24, 35, 76, 104, 25), "#221f38"), shoulders("#7a62a8"), *head("#f0cfb4"), (fringe, "#221f38"),
            (without(circle(64, 44, 6), circle(67, 42, 5)), GOLD),
            ([star(x, y, 3.6, 1.3, 4) for x, y in ((30, 72), (70, 72), (34, 106), (50, 101), (66, 108), (46, 113))], GOLD)]


def botanist():
    fringe = without(ellipse(50, 57, 23, 21), ellipse(41, 67, 13, 18), ellipse(59, 67, 13, 18), box(0, 64, 100, 150))
    glasses = [outline(circle(41.5, 62, 6), 1.2), outline(circle(58.5, 62, 6), 1.2), line([(48, 61), (52, 61)], 1.2)]
    return [shoulders("#e0a544"), (circle(50, 32, 11), "#9c4c30"), *head("#f2c6a0"), (fringe, "#b55c38"), (glasses, "#5b4038"),
            ([leaf((50, 96), (33, 88), 9), leaf((50, 96), (67, 88), 9)], PAPER), (circle(50, 97, 3), "#35604f"),
            (frond(62, 44, 26, 25, 40, 5), "#a8e0a0")]


def wren():
    fringe = without(ellipse(50, 57, 23, 22), ellipse(54, 70, 21, 19), box(0, 66, 100, 150))
    braids = [circle(50 + side * (22 + i), 72 + i * 7, 5.5 - i * 0.5) for side in (-1, 1) for i in range(4)]
    return [shoulders("#5a84a0"), (box(37, 86, 63, 96, 5), "#e2715a"), (braids, "#6a4028"), *head("#f2c6a0"), (fringe, "#6a4028"),
            ([circle(x, y, 0.6) for x, y in ((36, 68), (39, 69), (61, 69), (64, 68))], "#b5703f"),
            ([ellipse(47, 39, 22, 9), line([(46, 31), (47, 27)], 2.5)], "#f5b040")]


def within(frame, layers):
    return [(both(one, frame), ink) for shape, ink in layers for one in (shape if isinstance(shape, list) else [shape])]


def paint_portrait(figure, light, dark):
    def lifted(shape):
        return lambda x, y: shape(x, y + 11)

    disc = circle(50, 61, 47)
    layers = [(disc, gradient((0, light), (130, dark))), *within(disc, figure()), (outline(disc, 3), GOLD)]
    paint(f"portraits/{figure.__name__}.png", [(lifted(shape), ink) for shape, ink in layers], 256)


def key(x, y, r):
    return [outline(circle(x, y - r * 0.55, r * 0.36), r * 0.18), line([(x, y - r * 0.15), (x, y + r * 0.9)], r * 0.18),
            *(line([(x, y + r * at), (x + r * 0.36, y + r * at)], r * 0.18) for at in (0.5, 0.84))]


def gear(x, y, r):
    teeth = [line([(x, y), polar(x, y, r * 0.84, i * 45)], r * 0.3) for i in range(8)]
    return [without(union(circle(x, y, r * 0.7), *teeth), circle(x, y, r * 0.3))]


def compass(x, y, r):
    return [star(x, y, r, r * 0.24, 4), outline(circle(x, y, r * 0.62), r * 0.09)]


def moon(x, y, r):
    return [without(circle(x, y, r * 0.85), circle(x + r * 0.4, y - r * 0.2, r * 0.72)), star(x + r * 0.42, y - r * 0.2, r * 0.36, r * 0.12, 4)]


def fern(x, y, r):
    return frond(x - r * 0.2, y + r, r * 2, -8, 40, 6)


CHARACTERS = {
    keeper: (key, "#8fb878", "#3f6650"),
    clockmaker: (gear, "#e0a060", "#8a4a34"),
    cartographer: (compass, "#86c0c0", "#2c6470"),
    astronomer: (moon, "#8088c8", "#34386c"),
    botanist: (fern, "#6cb094", "#1f4a40"),
}

if __name__ == "__main__":
    paint_portrait(wren, "#c8dcc0", "#5a8a78")
    for portrait, (emblem, light, dark) in CHARACTERS.items():
        blank = [(box(0, 0, 100, 150, 8), PAPER), (box(4, 4, 96, 146, 5), dark)]
        paint_portrait(portrait, light, dark)
        sprigs = frond(36, 134, 26, -88, 10, 6) + frond(64, 134, 26, 88, -10, 6)
        paint(f"cards/{portrait.__name__}.png", [
            *blank, (WINDOW, gradient((10, light), (150, dark))), (circle(50, 58, 35), "#ffffff30"), *within(WINDOW, portrait()),
            ([outline(WINDOW, 1.4), *sprigs, *emblem(50, 132, 10)], GOLD)], 256, 384)
        corners = frond(15, 135, 42, 25, 45, 7) + frond(85, 135, 42, -25, -45, 7) + frond(15, 15, 42, 155, -45, 7) + frond(85, 15, 42, 205, 45, 7)
        paint(f"cards/{portrait.__name__}Back.png", [
            *blank, (corners, light + "a0"), (circle(50, 75, 28), "#00000030"),
            ([outline(box(9, 9, 91, 141, 4), 1.2), outline(circle(50, 75, 28), 1.6), *emblem(50, 75, 20)], GOLD)], 256, 384)
