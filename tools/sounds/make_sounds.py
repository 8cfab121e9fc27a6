#!/usr/bin/env python3
"""Synthesises content/sounds and content/music, or only the sounds named, and measures what it wrote.

Needs oggenc and oggdec (vorbis-tools). The files are committed, so neither building nor playing runs this.
"""

import array
import math
import random
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate
from pathlib import Path

from effects import EFFECTS
from music import MUSIC
from synth import RATE, count, fade

CONTENT = Path(__file__).resolve().parents[2] / "content"
FOLDERS = {"sounds": EFFECTS, "music": MUSIC}
# Three effects and the music play at once and should still fit.
PEAK_LIMIT = -10


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(sound):
    return max(map(abs, sound))


def loudness(sound):
    """The level of the loudest fifth of a second, which ranks clicks and chimes about as the ear does."""
    window = count(0.2)
    energy = [0, *accumulate(sample * sample for sample in sound + [0] * window)]
    return decibels(math.sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window))


def trimmed(sound):
    floor = peak(sound) / 700
    return fade(sound[: max(i for i, sample in enumerate(sound) if abs(sample) > floor) + count(0.01)], 0.0005, 0.01)


def encode(sound, path):
    samples = array.array("h", (round(sample * 32767) for sample in sound))
    options = f"--quiet --raw --raw-chan 1 --raw-rate {RATE} --quality 4 --serial 1".split()
    subprocess.run(["oggenc", *options, "--output", path, "-"], input=samples.tobytes(), check=True)


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], capture_output=True, check=True)
    return [sample / 32768 for sample in array.array("h", raw.stdout)]


def make(folder, name):
    """Writes one file; returns its line of the report and whether it passed."""
    function, target, loops = FOLDERS[folder][name]
    random.seed(name)
    sound = function() if loops else trimmed(function())
    gain = 10 ** (min(target - loudness(sound), PEAK_LIMIT - 1.5 - decibels(peak(sound))) / 20)
    path = CONTENT / folder / f"{name}.ogg"
    encode([sample * gain for sample in sound], path)

    heard = decode(path)
    if loops:
        # The step from the last sample to the first must be no bigger than the steps around it.
        around = [abs(b - a) for part in (heard[-400:], heard[:400]) for a, b in zip(part, part[1:])]
        clicks = abs(heard[0] - heard[-1]) > 1.5 * max(around) or len(heard) != len(sound)
    else:
        clicks = abs(heard[-1]) > 0.002
    level = decibels(peak(heard))
    faults = ["too loud"] * (level > PEAK_LIMIT) + ["clicks"] * clicks
    return (
        f"{folder + '/' + name:22}{len(heard) / RATE:6.2f} s  peak {level:5.1f} dB  loudness {loudness(heard):5.1f} dB"
        f"{path.stat().st_size / 1000:6.0f} kB  {', '.join(faults)}"
    ), not faults


def main(names):
    unknown = set(names) - EFFECTS.keys() - MUSIC.keys()
    if unknown:
        sys.exit(f"No such sound: {', '.join(sorted(unknown))}")
    jobs = [(folder, name) for folder, table in FOLDERS.items() for name in table if name in names or not names]
    with ProcessPoolExecutor(4) as pool:
        lines, passed = zip(*pool.map(make, *zip(*jobs)))
    print("\n".join(lines))
    sys.exit(0 if all(passed) else 1)


if __name__ == "__main__":
    main(sys.argv[1:])
