"""A tiny vector painter. A shape is a function from a point to its signed distance, negative inside.

Points lie in a 100 x 100 square with y down.
"""

import functools
import math
import struct
import zlib
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
BLOCK = 8


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def box(left, top, right, bottom, corner=0):
    def distance(x, y):
        dx = max(left - x, x - right) + corner
        dy = max(top - y, y - bottom) + corner
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - corner

    return distance


def line(points, width=9):
    def to_segment(x, y, a, b):
        ex, ey, px, py = b[0] - a[0], b[1] - a[1], x - a[0], y - a[1]
        t = min(max((px * ex + py * ey) / (ex * ex + ey * ey), 0), 1)
        return math.hypot(px - ex * t, py - ey * t)

    return lambda x, y: min(to_segment(x, y, a, b) for a, b in zip(points, points[1:])) - width / 2


def polygon(points, corner=0):
    closed = [*points, points[0]]
    edge = line(closed, 0)

    def distance(x, y):
        crossings = sum(
            (a[1] > y) != (b[1] > y) and x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            for a, b in zip(closed, closed[1:])
        )
        return (-edge(x, y) if crossings % 2 else edge(x, y)) - corner

    return distance


def polar(cx, cy, radius, degrees):
    """0 degrees is up, and angles grow clockwise."""
    return cx + radius * math.sin(math.radians(degrees)), cy - radius * math.cos(math.radians(degrees))


def arc(cx, cy, radius, start, end, width=9):
    return line([polar(cx, cy, radius, start + (end - start) * i / 20) for i in range(21)], width)


def star(cx, cy, outer, inner, tips=5, corner=0):
    return polygon([polar(cx, cy, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], corner)


def outline(shape, width=9):
    return lambda x, y: abs(shape(x, y)) - width / 2


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def both(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def without(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-hole(x, y) for hole in holes))


def write_png(path, width, height, pixel):
    """Writes a file under content/; pixel(column, row) gives (r, g, b, a), each from 0 to 255."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(round(v) for x in range(width) for v in pixel(x, y)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    file = CONTENT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    )


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def leaf(base, tip, width):
    """A pointed oval."""
    half = math.dist(base, tip) / 2
    radius = (half * half + width * width / 4) / width
    shift = (radius - width / 2) / (2 * half)
    cx, cy = (base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2
    dx, dy = (tip[1] - base[1]) * shift, (base[0] - tip[0]) * shift
    return both(circle(cx + dx, cy + dy, radius), circle(cx - dx, cy - dy, radius))


def frond(x, y, length, degrees, bend=40, pairs=9):
    """The stem and leaflets of a fern, as separate shapes."""
    stem, shapes = [(x, y)], []
    for i in range(1, pairs + 2):
        heading = degrees + bend * i / (pairs + 1)
        stem.append(polar(*stem[-1], length / (pairs + 2), heading))
        reach = length * 0.27 * (1.12 - i / (pairs + 1)) ** 0.75
        for side in (-62, 62) if i <= pairs else (0,):
            shapes.append(leaf(stem[-1], polar(*stem[-1], reach * (1 if side else 2), heading + side), length / pairs * 0.6))
    return [line(stem, length / 55), *shapes]


def everywhere(x, y):
    return -math.inf


def gradient(*stops):
    """An ink that passes through (y, "#rrggbb") stops from the top down."""
    stops = [(at, bytes.fromhex(color[1:])) for at, color in stops]

    def ink(x, y):
        for (top, above), (bottom, below) in zip(stops, stops[1:]):
            if y <= bottom or bottom == stops[-1][0]:
                share = min(max((y - top) / (bottom - top), 0), 1)
                return [a + (b - a) * share for a, b in zip(above, below)]

    return ink


def paint(path, layers, size=128, height=None):
    """Paints (shape, ink) layers, bottom first, on a clear picture that is 100 wide.

    An ink is "#rrggbb", "#rrggbbaa" or a function from a point to such numbers. A list of shapes shares one.
    """

    def as_function(ink):
        color = None if callable(ink) else bytes.fromhex(ink[1:])
        return ink if callable(ink) else lambda x, y: color

    layers = [(one, as_function(ink)) for shape, ink in layers for one in (shape if isinstance(shape, list) else [shape])]
    step = 100 / size

    @functools.cache
    def near(left, top):
        """The layers that can touch a block of pixels."""
        x, y = (left + 0.5) * BLOCK * step, (top + 0.5) * BLOCK * step
        return [layer for layer in layers if layer[0](x, y) < BLOCK * step]

    def pixel(column, row):
        x, y = (column + 0.5) * step, (row + 0.5) * step
        # Clear pixels keep the bottom layer's colour, so that filtering leaves no dark fringe.
        color, alpha = layers[0][1](x, y)[:3], 0
        for shape, ink in near(column // BLOCK, row // BLOCK):
            cover = min(max(0.5 - shape(x, y) / step, 0), 1)
            if cover > 0:
                wet = ink(x, y)
                cover *= wet[3] / 255 if len(wet) > 3 else 1
                alpha += cover * (1 - alpha)
                color = [old + (new - old) * cover / (alpha or 1) for old, new in zip(color, wet)]
        return (*color, alpha * 255)

    write_png(path, size, height or size, pixel)
