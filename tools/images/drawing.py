"""A tiny vector painter. A shape is a function from a point to its signed distance, negative inside.

Points lie in a 100 x 100 square with y down.
"""

import math
import struct
import zlib
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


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


def paint(path, layers, size=128):
    """Paints (shape, "#rrggbb") layers, bottom first, on a clear square."""
    layers = [(shape, bytes.fromhex(color[1:])) for shape, color in layers]
    step = 100 / size

    def pixel(column, row):
        # Clear pixels keep the bottom layer's colour, so that filtering leaves no dark fringe.
        color, alpha = layers[0][1], 0
        for shape, ink in layers:
            cover = min(max(0.5 - shape((column + 0.5) * step, (row + 0.5) * step) / step, 0), 1)
            if cover > 0:
                alpha += cover * (1 - alpha)
                color = [old + (new - old) * cover / alpha for old, new in zip(color, ink)]
        return (*color, alpha * 255)

    write_png(path, size, size, pixel)
