"""The music loops. A tune is bars between "|"; each holds one entry for every step, a note or "." for none."""

from random import uniform

from synth import fold, harp, marimba, mix, music_box, pad, room

# The bass note first, then three voices above it.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Cmaj7": "C3 G3 B3 E4",
    "Dm": "D3 A3 D4 F4",
    "Dm7": "D3 A3 C4 F4",
    "Em": "E3 G3 B3 E4",
    "E7": "E3 G#3 D4 E4",
    "F": "F2 A3 C4 F4",
    "Fmaj7": "F2 A3 C4 E4",
    "G": "G2 G3 B3 D4",
    "Gsus": "G2 G3 C4 D4",
    "Am": "A2 A3 C4 E4",
}


def piece(step_seconds, chords, tune, lead, figure, backing, pad_gain):
    """`figure` picks a note of the bar's chord for every step; `lead` and `backing` are (instrument, gain)."""
    bars = [bar.split() for bar in tune.split("|")]
    steps = len(figure.split())
    bar_seconds = steps * step_seconds
    layers = []
    for index, (name, bar) in enumerate(zip(chords.split(), bars, strict=True)):
        chord = CHORDS[name].split()
        layers += [(index * bar_seconds, pad_gain, pad(note, bar_seconds)) for note in chord[1:]]
        for step, (note, voice) in enumerate(zip(bar, figure.split(), strict=True)):
            for (instrument, gain), played in (lead, note), (backing, voice if voice == "." else chord[int(voice)]):
                if played != ".":
                    # A little late and uneven, as fingers are.
                    start = index * bar_seconds + step * step_seconds + uniform(0.03, 0.042)
                    layers.append((start, gain * uniform(0.82, 1) * (1 if step == 0 else 0.85), instrument(played)))
    return fold(room(mix(*layers), 0.45, 2.2), len(bars) * bar_seconds)


def menu():
    """A music-box waltz."""
    return piece(
        0.38,
        "C Em F C Dm7 Am F G C Em F Am Dm7 G C Gsus",
        """E5 . G5 . C6 . | B5 . . A5 G5 . | A5 . F5 . A5 C6 | G5 . . . . . |
           F5 . A5 . D6 . | C6 . . B5 A5 . | A5 . G5 . F5 E5 | D5 . . . . . |
           E5 . G5 . C6 . | E6 . . D6 B5 . | C6 . A5 . F5 A5 | E5 . . . A5 . |
           F5 . E5 . D5 A5 | G5 . D5 . B4 . | C5 . . . . . | . . . . G4 D5""",
        (music_box, 1),
        "0 . 2 . 3 .",
        (harp, 0.6),
        0.06,
    )


def study():
    """On tiptoe, in a minor key."""
    return piece(
        0.4,
        "Am Am Fmaj7 E7 Am Dm Fmaj7 E7 Dm Am Fmaj7 E7",
        """E5 . . A5 . . B5 C6 | B5 . A5 . E5 . . . | . . A5 . C6 . E6 . | D6 . B5 . . . . . |
           C6 . . B5 . . A5 E5 | F5 . A5 . D5 . . . | . . E5 F5 A5 . C6 . | B5 . . . G#5 . . . |
           A5 . . F5 . . D5 . | E5 . . C5 . . A4 . | . . C5 . E5 . F5 . | E5 . . . . . . .""",
        (music_box, 0.7),
        "0 . 2 3 . 1 2 .",
        (marimba, 0.75),
        0.07,
    )


def greenhouse():
    """Sunlight through leaves."""
    return piece(
        0.35,
        "Fmaj7 G Fmaj7 G Em Am Dm7 Gsus Fmaj7 G Em Am Dm7 Cmaj7",
        """A4 . C5 . E5 . . D5 | . . B4 . D5 . . . | A4 . C5 . E5 . G5 . | D5 . . . . . . . |
           G5 . E5 . B4 . D5 . | C5 . . E5 . . A4 . | F5 . E5 D5 . . C5 . | D5 . . . . . . . |
           A5 . G5 . E5 . . C5 | D5 . G5 . B4 . . . | . . B4 D5 E5 . G5 . | E5 . . C5 . . . . |
           D5 . F5 . A4 . C5 . | B4 . . . G4 . . .""",
        (marimba, 1),
        "0 1 2 3 . 2 . 1",
        (harp, 0.4),
        0.06,
    )


def night():
    """A few far-off notes over slow chords."""
    return piece(
        0.65,
        "Am Fmaj7 Cmaj7 Em Dm7 Am Fmaj7 Em",
        """E5 . . . B5 . C6 . | A5 . . . . . E5 . | G5 . . . B5 . . E5 | . . . . D5 . B4 . |
           A4 . . F5 . . E5 . | C5 . . . . . B5 . | A5 . . E5 . . C5 . | B4 . . . . . . .""",
        (music_box, 0.7),
        "0 . 1 . . 3 . .",
        (harp, 0.55),
        0.13,
    )


#: Name -> (function, loudness in dB, whether it loops).
MUSIC = {function.__name__: (function, -23, True) for function in (menu, study, greenhouse, night)}
