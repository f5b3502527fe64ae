"""The doctor's bag and its instruments.

Rubbing, brushing and drilling start again as soon as they end, so they are quiet and even.
"""

from synth import effect
from synth.shaping import flutter, mix, series
from synth.things import CHIME, GLASS, MARIMBA, METAL, SKIN, WOOD
from synth.things import air, bubble, bubbles, crackle, knock, note, puff, rattle, strike, tone


@effect(lufs=-22)
def box_shake():
    """Things tumble from side to side in the bag."""

    def tumble(pitch):
        return mix(
            (0, 0.3, air(0.22, 900)),
            (0.04, 1, rattle(WOOD, 0.22, 7, 500, 1200, 0.07, [0.6, 1, 0.4])),
            (0.08, 0.3, rattle(GLASS, 0.16, 2, 2000, 2900, 0.2)),
            (0.1, 0.6, strike(SKIN, pitch, 0.14, attack=0.004)),
        )

    return series(0.4, [tumble(pitch) for pitch in (220, 185, 220, 185)], [0.9, 1, 0.85, 0.5])


@effect(room=0.18)
def box_open():
    """The clasp clicks, the lid swings and something shines inside."""
    shine = [strike(CHIME, note(name), 0.6) for name in ("G5", "C6", "E6", "G6")]
    return mix(
        (0, 0.7, knock(METAL, 1500, 0.05)),
        (0.06, 1, knock(WOOD, 620, 0.09)),
        (0.08, 0.35, air(0.3, [500, 2000])),
        (0.17, 0.4, series(0.055, shine)),
    )


@effect(lufs=-24)
def tool_metall():
    """Steel lifted from a tray."""
    return mix((0, 0.6, knock(METAL, 1480, 0.16)), (0.065, 1, knock(METAL, 1860, 0.5)))


@effect(lufs=-23, room=0.2)
def tool_water():
    """A drop falls, and a smaller one after it."""
    return mix(
        (0, 0.18, puff(0.03, 3000)),
        (0.015, 1, bubble(760, 0.14, 1.3)),
        (0.16, 0.35, bubble(1250, 0.09)),
    )


@effect(lufs=-24, takes=[(470, 640), (700, 540)])
def tool_other(pitches):
    """Something light is picked up."""
    taps = series(0.07, [knock(WOOD, pitch, 0.11) for pitch in pitches], [0.6, 1])
    return mix((0, 1, taps), (0, 0.2, air(0.16, [pitch * 2.5 for pitch in pitches])))


@effect(lufs=-21)
def bucket():
    """Plonk, and a small bounce, in a toy pail."""
    return mix(
        (0, 1, knock(SKIN, 265, 0.28)),
        (0, 0.6, bubble(300, 0.13, 0.7)),
        (0, 0.3, strike(METAL, 690, 0.4)),
        (0.15, 0.35, knock(SKIN, 300, 0.16)),
        (0.24, 0.14, knock(SKIN, 320, 0.12)),
    )


@effect(lufs=-23, room=0.15)
def glass():
    return mix((0, 1, strike(GLASS, 1760, 0.55)), (0.11, 0.7, strike(GLASS, 2093, 0.75)))


@effect(lufs=-27, room=0)
def dentist():
    """A toy motor that hums. Nothing of a real drill's whine."""
    steady = [0.5, *[1] * 12, 0.5]
    motor = tone(1.2, [320, 350, 338, 356, 342, 320], steady, (1, 0.6, 0.45, 0.25, 0.15, 0.08))
    return flutter(mix((0, 1, motor), (0, 0.3, air(1.2, 2300, steady))), 30, 0.5)


@effect(lufs=-26, room=0)
def tooth_clean():
    """Bristles to and fro, in foam."""
    strokes = [air(0.155, pitch, [0, 1, 0.7, 0], 0.5) for pitch in ([2400, 3600], [2700, 1800]) * 3]
    return mix(
        (0, 1, flutter(series(0.17, strokes), 85, 0.4)),
        (0.05, 0.2, bubbles(0.9, 12, 1300, 2800)),
    )


@effect(lufs=-22, room=0.03)
def heart():
    """Lub-dub, four times in the 3 s of listening, pitched for a small loudspeaker."""

    def thump(pitch):
        fading, harmonics = [0.3, 1, 0.45, 0.15, 0.04, 0], (1, 0.8, 0.7, 0.5, 0.3, 0.15)
        ring = tone(0.17, [pitch * 1.4, pitch, pitch * 0.85], fading, harmonics)
        return mix((0, 1, ring), (0, 0.25, puff(0.1, 480, 0.5)))

    return series(0.74, [series(0.22, [thump(112), thump(140)], [1, 0.75]) for _ in range(4)])


@effect(lufs=-22, room=0.15)
def injection():
    """A tiny squirt on a slide whistle, and ting: all over."""
    return mix(
        (0, 0.6, tone(0.3, [520, 640, 1050], harmonics=(1, 0.15))),
        (0, 0.3, air(0.32, [2000, 4200], octaves=0.4)),
        (0.3, 0.8, bubble(800)),
        (0.34, 0.6, strike(CHIME, note("G6"), 0.6)),
    )


@effect(lufs=-27, room=0)
def rub():
    strokes = [air(0.21, pitch, [0, 1, 0.6, 0]) for pitch in ([800, 1400], [1200, 700]) * 2]
    return flutter(series(0.22, strokes), [45, 65, 45, 65, 45], 0.45)


@effect(lufs=-24)
def paint():
    """One wet stroke, there and back."""
    return mix(
        (0, 0.45, bubbles(0.1, 3, 450, 900)),
        (0, 1, air(0.42, [900, 1900, 2600], [0, 1, 0.8, 0], 0.55)),
        (0.42, 0.7, air(0.34, [2300, 1100], [0, 1, 0.5, 0], 0.55)),
        (0.1, 0.3, bubbles(0.5, 9, 1200, 2600)),
    )


@effect(lufs=-25)
def spray():
    """Pff, pssssh."""
    return mix(
        (0, 0.4, knock(WOOD, 950, 0.04)),
        (0.01, 0.8, air(0.17, [3200, 4600], [0.3, 1, 0.6, 0], 0.5)),
        (0.22, 1, air(0.8, [3400, 4800, 4500, 3900], [0.2, 1, 0.9, 0.8, 0.55, 0.25, 0], 0.5)),
    )


@effect(lufs=-26, room=0)
def cloth():
    """A fold of fabric pulled open."""
    weave = flutter(air(0.45, [800, 1500, 2100], [0, 0.7, 1, 0.4, 0], 0.9), [35, 80], 0.55)
    return mix((0, 1, weave), (0.27, 0.6, puff(0.14, 380)))


@effect(lufs=-25)
def napkin():
    """A tissue whisked out of its box."""
    return mix(
        (0, 1, air(0.3, [1400, 2400, 4200], [0, 0.4, 1, 0])),
        (0.05, 0.45, crackle(0.3, 18, 2500, 5000, [0.4, 1, 0.3])),
        (0.24, 0.4, puff(0.09, 600)),
    )


@effect(lufs=-24)
def shovel():
    """The blade bites, and earth patters down. It starts again as long as the digging lasts."""
    return mix(
        (0, 0.2, strike(METAL, 880, 0.16)),
        (0, 0.9, air(0.24, [2200, 1000], [0.3, 1, 0.6, 0])),
        (0, 0.8, crackle(0.22, 26, 900, 3200, [1, 0.5])),
        (0.38, 0.6, puff(0.16, 300, 0.6)),
        (0.36, 0.5, crackle(0.3, 18, 500, 1700, [1, 0.5, 0.15])),
    )


@effect(lufs=-22)
def nail():
    """Three taps of the hammer; the nail rings higher as it goes in."""
    taps = [
        mix((0, 0.7, strike(METAL, pitch, 0.18)), (0, 1, knock(WOOD, 330, 0.13)))
        for pitch in (1500, 1700, 1950)
    ]
    return series(0.17, taps, [0.75, 1])


@effect(lufs=-24)
def key():
    """Keys jingle on their ring."""
    return rattle(METAL, 0.3, 8, 1900, 3100, 0.3, [1, 0.9, 0.4])


@effect(lufs=-22)
def lock():
    """The key turns over the pins and the shackle springs open."""
    pins = [knock(METAL, pitch, 0.04) for pitch in (1250, 1380, 1520)]
    return mix(
        (0, 0.5, series(0.055, pins)),
        (0.23, 1, knock(WOOD, 430, 0.13)),
        (0.23, 0.6, knock(METAL, 980, 0.35)),
        (0.3, 0.45, strike(MARIMBA, note("C6"), 0.35)),
    )
