#!/usr/bin/env python3
"""Draws content/icons/. All but the coin are white, for an Image to tint."""

from drawing import arc, both, box, circle, line, outline, paint, polar, polygon, star, union, without

LEAF = both(circle(74, 74, 58), circle(26, 26, 58))

ICONS = {
    "back": union(line([(46, 22), (18, 50), (46, 78)], 11), line([(20, 50), (84, 50)], 11)),
    "left": line([(62, 20), (32, 50), (62, 80)], 12),
    "right": line([(38, 20), (68, 50), (38, 80)], 12),
    "down": line([(20, 38), (50, 68), (80, 38)], 12),
    "close": union(line([(24, 24), (76, 76)], 11), line([(76, 24), (24, 76)], 11)),
    "check": line([(18, 53), (40, 75), (83, 28)], 12),
    "plus": union(line([(50, 18), (50, 82)], 12), line([(18, 50), (82, 50)], 12)),
    "menu": union(*(line([(16, y), (84, y)], 10) for y in (26, 50, 74))),
    "tasks": union(*(union(circle(17, y, 7), line([(38, y), (86, y)])) for y in (24, 50, 76))),
    "play": polygon([(32, 20), (80, 50), (32, 80)], 6),
    "restart": union(arc(50, 52, 31, 10, 300, 10), polygon([(56, 6), (34, 21), (56, 36)], 2)),
    "home": without(polygon([(50, 14), (86, 46), (78, 46), (78, 84), (22, 84), (22, 46), (14, 46)], 4),
                    box(41, 58, 59, 95, 5)),
    "hint": union(circle(50, 37, 28), polygon([(34, 52), (66, 52), (60, 70), (40, 70)], 2),
                  line([(39, 80), (61, 80)], 7), line([(45, 90), (55, 90)], 7)),
    "settings": without(union(circle(50, 50, 32), *(line([(50, 50), polar(50, 50, 34, a)], 18) for a in range(0, 360, 45))),
                        circle(50, 50, 14)),
    "key": union(outline(circle(30, 50, 17), 10), line([(48, 50), (87, 50), (87, 66)], 10), line([(71, 50), (71, 63)])),
    "lock": without(union(box(20, 44, 80, 90, 9), outline(box(33, 14, 67, 70, 17))), line([(50, 61), (50, 73)])),
    "star": star(50, 54, 40, 19, corner=4),
    "cards": union(without(polygon([(14, 30), (48, 20), (62, 72), (28, 82)], 5), box(33, 11, 94, 91, 12)),
                   without(box(39, 17, 88, 85, 8), star(63.5, 52, 15, 7, corner=1.5))),
    "trophy": union(both(box(27, -30, 73, 62, 23), box(0, 13, 100, 100)), arc(28, 33, 14, 170, 360, 7),
                    arc(72, 33, 14, 0, 190, 7), line([(50, 60), (50, 80)], 10), box(30, 78, 70, 89, 4)),
    "video": without(box(8, 20, 92, 80, 14), polygon([(42, 37), (64, 50), (42, 63)], 2)),
    "chat": without(union(box(10, 14, 90, 70, 16), polygon([(26, 64), (48, 66), (26, 86)], 3)),
                    *(circle(x, 42, 5.5) for x in (31, 50, 69))),
    "gift": union(without(union(box(12, 33, 88, 50, 4), box(18, 55, 82, 90, 5)), box(46, 0, 54, 100)),
                  outline(circle(38, 21, 9), 6), outline(circle(62, 21, 9), 6)),
    "camera": without(union(box(8, 28, 92, 84, 11), box(33, 16, 67, 40, 7)), outline(circle(50, 55, 16), 7)),
    "sound": union(polygon([(12, 39), (27, 39), (46, 21), (46, 79), (27, 61), (12, 61)], 3),
                   arc(48, 50, 19, 50, 130, 8), arc(48, 50, 37, 45, 135, 8)),
    "music": union(circle(27, 75, 13), circle(70, 67, 13), line([(36, 74), (36, 24), (79, 15), (79, 66)], 8),
                   line([(37, 31), (78, 22)], 10)),
    "leaf": union(without(LEAF, line([(25, 75), (60, 40)], 4)), line([(12, 88), (26, 74)], 6)),
    "finger": union(line([(41, 14), (41, 60)], 16), box(33, 42, 84, 93, 19), line([(19, 57), (42, 80)], 15)),
}

for name, shape in ICONS.items():
    paint(f"icons/{name}.png", [(shape, "#ffffff")])

SMALL_LEAF = both(circle(63, 63, 33), circle(37, 37, 33))
paint("icons/coin.png", [(circle(50, 50, 46), "#c9862b"), (circle(50, 50, 42), "#f8c85c"),
                         (outline(circle(50, 50, 34), 3), "#e3a33c"),
                         (without(SMALL_LEAF, line([(33, 67), (56, 44)], 3)), "#b9751f")])
