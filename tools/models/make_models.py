#!/usr/bin/env python3
"""Grows the glTF models of content/models/: what would take too many shapes. Each is one mesh with vertex colours."""

import json
import math
import random
import struct
from pathlib import Path

MODELS = Path(__file__).resolve().parents[2] / "content" / "models"
UP = (0, 1, 0)


def add(*vectors):
    return tuple(map(sum, zip(*vectors)))


def times(vector, factor):
    return tuple(part * factor for part in vector)


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(vector):
    return times(vector, 1 / (math.hypot(*vector) or 1))


def mix(a, b, share):
    return add(times(a, 1 - share), times(b, share))


def rgb(text):
    return tuple(part / 255 for part in bytes.fromhex(text[1:]))


def heading(yaw, pitch):
    yaw, pitch = math.radians(yaw), math.radians(pitch)
    return math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch)


class Model:
    """Takes points in the game's axes, and sRGB colours."""

    def __init__(self):
        self.vertices, self.indices = [], []

    def face(self, points, color, normal):
        """A fan of triangles whose front is on the side of the normal."""
        front = cross(add(points[1], times(points[0], -1)), add(points[2], times(points[0], -1)))
        if sum(a * b for a, b in zip(front, normal)) > 0:
            points = [points[0], *points[:0:-1]]
        first = len(self.vertices)
        self.vertices += [(point, unit(normal), color) for point in points]
        for i in range(1, len(points) - 1):
            self.indices += [first, first + i, first + i + 1]

    def leaf(self, base, along, normal, width, color, edge=((0.35, 1),)):
        """Folded along its rib; the edge is (how far along, how wide) pairs."""
        across = unit(cross(along, normal))
        for side, shade in ((-1, 1), (1, 0.88)):
            out = add(times(across, side * width / 2), times(normal, width * 0.12))
            rim = [add(base, times(along, at), times(out, wide)) for at, wide in edge]
            self.face([base, *rim, add(base, along)], times(color, shade), add(normal, times(across, -side * 0.2)))

    def stem(self, start, end, across, color, normal):
        back = times(across, -1)
        self.face([add(start, across), add(end, across), add(end, back), add(start, back)], color, normal)

    def block(self, center, size, color):
        for axis in range(3):
            for sign in (-1, 1):
                def turned(*parts):
                    return tuple(parts[(i - axis) % 3] for i in range(3))

                corners = [turned(sign, a, b) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
                self.face([tuple(c + k * s / 2 for c, k, s in zip(center, corner, size)) for corner in corners], color,
                          turned(sign, 0, 0))

    def save(self, name):
        def mirrored(vector):
            return -vector[0], vector[1], vector[2]

        def packed(vectors):
            return b"".join(struct.pack("<3f", *vector) for vector in vectors)

        points = [mirrored(point) for point, _, _ in self.vertices]
        colors = b"".join(struct.pack("<4H", *(round(min(part, 1) ** 2.2 * 65535) for part in color), 65535)
                          for _, _, color in self.vertices)
        parts = [packed(points), packed(mirrored(normal) for _, normal, _ in self.vertices), colors,
                 struct.pack(f"<{len(self.indices)}H", *self.indices)]
        stored = list(zip(*struct.iter_unpack("<3f", parts[0])))
        vectors = {"componentType": 5126, "count": len(points), "type": "VEC3"}
        data = b"".join(parts)
        text = json.dumps({
            "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": name, "mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2}, "indices": 3, "material": 0}]}],
            "materials": [{"doubleSided": True, "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.9}}],
            "accessors": [
                {"bufferView": 0, **vectors, "min": list(map(min, stored)), "max": list(map(max, stored))},
                {"bufferView": 1, **vectors},
                {"bufferView": 2, "componentType": 5123, "normalized": True, "count": len(points), "type": "VEC4"},
                {"bufferView": 3, "componentType": 5123, "count": len(self.indices), "type": "SCALAR"}],
            "bufferViews": [{"buffer": 0, "byteOffset": sum(map(len, parts[:i])), "byteLength": len(part)}
                            for i, part in enumerate(parts)],
            "buffers": [{"byteLength": len(data)}]}).encode()
        chunks = b""
        for kind, chunk, filler in ((b"JSON", text, b" "), (b"BIN\0", data, b"\0")):
            chunk += filler * (-len(chunk) % 4)
            chunks += struct.pack("<I", len(chunk)) + kind + chunk
        MODELS.mkdir(exist_ok=True)
        (MODELS / f"{name}.glb").write_bytes(b"glTF" + struct.pack("<II", 2, 12 + len(chunks)) + chunks)


DEEP, FRESH = rgb("#2f7048"), rgb("#9ccf66")
OVAL = ((0.12, 0.6), (0.38, 1), (0.7, 0.72))
HEART = ((-0.12, 0.55), (0.15, 1), (0.55, 0.7))


def grow_frond(model, yaw, pitch, droop, length, youth, pairs=15, colors=(DEEP, FRESH)):
    point, across = times(heading(yaw, 0), 0.02), heading(yaw + 90, 0)
    for i in range(pairs + 2):
        share = i / (pairs + 1)
        lean = pitch - droop * share ** 1.3
        along, normal = heading(yaw, lean), heading(yaw, lean + 90)
        color = mix(*colors, 0.5 * youth + 0.5 * share)
        step = length / pairs * (1.3 - 0.7 * share)
        end = add(point, times(along, step))
        model.stem(point, end, times(across, 0.004), times(color, 0.8), normal)
        point = end
        if i >= 2:
            reach = length * 0.2 * math.sin(math.pi * (0.14 + 0.82 * (i - 2) / pairs) ** 0.75)
            for side in (-1, 1):
                leaflet = unit(add(times(across, side), times(along, 0.3 + 0.5 * share), times(normal, -0.18)))
                model.leaf(point, times(leaflet, reach), normal, step * 0.92, color)
    model.leaf(point, times(along, length * 0.07), normal, step * 0.7, color)


def fern(model):
    for count, pitch, droop, length, youth in ((7, 58, 100, 0.62, 0), (6, 74, 95, 0.72, 0.5), (3, 86, 70, 0.68, 1)):
        for i in range(count):
            grow_frond(model, (i + youth) * 360 / count + random.uniform(-12, 12), pitch + random.uniform(-5, 5), droop,
                       length * random.uniform(0.9, 1.08), youth)


def wiltedFern(model):
    for i in range(10):
        grow_frond(model, i * 137.5, random.uniform(45, 75), random.uniform(150, 175), random.uniform(0.45, 0.6), i / 10, 12,
                   (rgb("#7a7a44"), rgb("#c8a05c")))


def frond(model):
    grow_frond(model, 180, 80, 85, 0.8, 0.6, 18)


def broadleaf(model):
    for i in range(13):
        yaw, share = i * 137.5, i / 12
        base = add(times(heading(yaw, 0), 0.16 - 0.11 * share), (0, 0.18 + 0.5 * share, 0))
        model.stem((0, 0, 0), base, times(heading(yaw + 90, 0), 0.007), DEEP, heading(yaw, 150))
        model.leaf(base, times(heading(yaw, -15 + 55 * share), 0.34 - 0.08 * share), heading(yaw, 75 + 55 * share), 0.22,
                   mix(rgb("#2c7456"), rgb("#7cbc6c"), share), OVAL)


def flowers(model):
    for i in range(7):
        yaw = i * 137.5
        top = times(heading(yaw, 88 - i * 5), random.uniform(0.24, 0.34))
        model.stem((0, 0, 0), top, times(heading(yaw + 90, 0), 0.004), DEEP, heading(yaw, 150))
        model.leaf((0, 0, 0), times(heading(yaw + 60, 42), 0.2), heading(yaw + 60, 132), 0.07, mix(DEEP, FRESH, i / 9), OVAL)
        color = rgb(("#f08a70", "#fff0d8", "#f5b8c0")[i % 3])
        for petal in range(6):
            model.leaf(top, times(heading(petal * 60, 22), 0.06), heading(petal * 60, 112), 0.04, color, OVAL)
        model.face([add(top, (0, 0.014, 0), times(heading(k * 60, 0), 0.016)) for k in range(6)], rgb("#f5b040"), UP)


def ivy(model):
    """Hangs on a wall, from the origin down."""
    for x, length in ((-0.42, 4), (-0.28, 9), (-0.12, 6), (0.03, 14), (0.2, 8), (0.33, 5), (0.45, 2)):
        point, phase = (x, 0.04, -0.03), random.uniform(0, 6)
        for i in range(length):
            end = (x + 0.04 * math.sin(i * 0.9 + phase), 0.04 - (i + 1) * 0.085, -0.03)
            model.stem(point, end, (0.004, 0, 0), rgb("#4a5a34"), (0, 0, -1))
            for side in (-1, 1) if i < 2 else ((-1) ** i,):
                size = 0.15 - 0.07 * i / length
                along = unit((side * random.uniform(0.4, 1.1), -0.8, -random.uniform(0.25, 0.6)))
                model.leaf(add(point, (0, 0, -random.uniform(0, 0.03))), times(along, size), unit((0, 0.5, -1)), size * 0.95,
                           mix(DEEP, FRESH, random.uniform(0, 0.45) + 0.35 * i / length), HEART)
            point = end


BINDINGS = [rgb(color) for color in ("#a8483a", "#3f6f5c", "#d9a44c", "#3f5f8f", "#e8dcc0", "#7a4a5c", "#8a5a3b")]


def books(model):
    """A row half a metre long, with the spines towards -z."""
    x, binding = -0.25, 0
    while x < 0.23:
        width, height = min(random.uniform(0.035, 0.065), 0.25 - x), random.uniform(0.2, 0.29)
        binding = (binding + random.randint(1, 3)) % len(BINDINGS)
        middle, z = x + width / 2, random.uniform(-0.012, 0.012)
        model.block((middle, height / 2, z), (width - 0.003, height, 0.18), BINDINGS[binding])
        model.block((middle, height / 2 + 0.002, z + 0.005), (width - 0.015, height - 0.002, 0.172), rgb("#f0e6cc"))
        for level in random.choice(((0.15, 0.85), (0.7, 0.8), (0.75,))):
            model.block((middle, height * level, z - 0.09), (width - 0.006, 0.012, 0.003), rgb("#f0cc78"))
        x += width


if __name__ == "__main__":
    for grow in (fern, wiltedFern, frond, broadleaf, flowers, ivy, books):
        random.seed(grow.__name__)
        grown = Model()
        grow(grown)
        grown.save(grow.__name__)
        print(f"{grow.__name__}: {len(grown.indices) // 3} triangles")
