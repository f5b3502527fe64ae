"""Pip, the train, the stars and the buttons.

Tuned sounds keep to C, D, E, G and A, which agree with the music of every world.
"""

from synth import effect
from synth.shaping import flutter, mix, series, swell
from synth.things import CHIME, MARIMBA, METAL, SKIN, WOOD
from synth.things import air, bubble, knock, note, puff, strike, tone


@effect(lufs=-29, room=0)
def wing():
    """One downstroke. It repeats several times a second."""
    return mix(
        (0, 1, air(0.17, [1100, 700, 380], [0, 0.5, 1, 0.3, 0])),
        (0.06, 0.5, puff(0.09, 260, 0.5)),
    )


@effect(lufs=-29, room=0.03)
def step():
    """A soft paw on the ground."""
    return mix((0, 1, strike(SKIN, 240, 0.15, attack=0.005)), (0.005, 0.4, puff(0.1, [1300, 700])))


@effect(lufs=-21)
def train():
    """CHUFF-chuff-chuff-chuff, with wheels over the rail joints, for the whole 4 s run."""

    def chuff(strength, pitch):
        steam = air(0.24, [pitch * 1.3, pitch], [0.2, 1, 0.6, 0.35, 0.18, 0.08, 0.03, 0], 0.95)
        return strength * mix((0, 1, steam), (0.01, 0.5, puff(0.12, 240, 0.4)))

    turn = [(1, 1250), (0.5, 850), (0.72, 1050), (0.5, 800)]
    chuffs = series(0.185, [chuff(*beat) for beat in turn * 6])
    joints = [series(0.093, [knock(WOOD, 410, 0.1), knock(WOOD, 340, 0.12)]) for _ in range(6)]
    rods = [strike(METAL, 1180, 0.15) for _ in range(6)]
    run = mix(
        (0, 1, chuffs),
        (0.37, 0.25, series(0.74, joints)),
        (0.18, 0.05, series(0.74, rods)),
        (0, 0.14, air(4.5, 170, [0, 1, 1, 1, 1, 1, 0], 0.5)),
    )
    return swell(run, [0.7, 1, 1, 1, 1, 1, 0.9, 0.7, 0.15])


@effect(lufs=-19, room=0.25)
def train_whistle():
    """Toot, tooot: three pipes that bend up into tune as the steam arrives."""

    def toot(seconds, bend, loudness):
        harmonics = (1, 0.22, 0.28, 0.06)
        pipes = [
            (0, level, tone(seconds, [note(name) * b for b in bend], loudness, harmonics))
            for name, level in (("E5", 1), ("G5", 0.8), ("C6", 0.5))
        ]
        steam = [(0, 0.6, air(seconds, 820, loudness, 0.3)), (0, 0.3, air(seconds, 3200, loudness))]
        return mix(*pipes, *steam)

    return mix(
        (0, 0.9, toot(0.3, [0.92, 1, 1, 0.98], [0, 1, 1, 0.9, 0])),
        (0.38, 1, toot(0.95, [0.92, *[1] * 7, 0.95], [0, 1, 1, 1, 1, 1, 0.9, 0.6, 0])),
    )


@effect(lufs=-21, room=0.3, takes=["C5 C6", "D5 D6", "G5 E6", "C6 G6", "E6 A6", "G6 C7"])
def bell(names):
    """A little bell, with a grace note below it."""
    grace, main = map(note, names.split())
    return mix((0, 0.45, strike(CHIME, grace, 0.7)), (0.06, 1, strike(CHIME, main, 1.3)))


@effect(lufs=-23, name="bubble", takes=[(390, 1.5), (520, 1.9), (680, 1.2)])
def bubble_pop(take):
    pitch, rise = take
    return mix(
        (0, 0.15, puff(0.015, 2200)),
        (0, 1, bubble(pitch, 0.11, rise)),
        (0.07, 0.22, bubble(pitch * 2.1, 0.07)),
    )


@effect(lufs=-23, takes=["G4 E4", "A4 G4 D4", "E4 C4"])
def failure(names):
    """A friendly "uh-oh" on a marimba: it says "try again", not "wrong"."""
    pitches = [note(name) for name in names.split()]
    last = pitches[-1]
    sag = tone(0.36, [last, last, last * 0.89], [0, 1, 0.7, 0.3, 0], (1, 0.4, 0.15))
    bars = series(0.16, [strike(MARIMBA, pitch, 0.45, attack=0.004) for pitch in pitches])
    return mix((0, 1, bars), (0.16 * (len(pitches) - 1), 0.4, sag))


@effect(lufs=-23, name="Sound_PopUp/PopUp_Button_Tap")
def button_tap():
    return mix((0, 1, strike(MARIMBA, note("G5"), 0.2)), (0, 0.5, bubble(480, 0.06)))


@effect(lufs=-23, name="Sound_PopUp/PopUp_Button_Close")
def popup_close():
    bars = series(0.08, [strike(MARIMBA, note(name), 0.28) for name in ("G5", "C5")])
    return mix((0, 1, bars), (0, 0.2, air(0.25, [2200, 600])))


@effect(lufs=-22, room=0.2, name="Sound_PopUp/PopUp_Show")
def popup_show():
    bars = series(0.07, [strike(MARIMBA, note(name), 0.35) for name in ("C5", "E5", "G5")])
    shimmer = flutter(strike(CHIME, note("C6"), 0.7), 9, 0.3)
    return mix((0, 0.2, air(0.3, [600, 2400])), (0.02, 1, bars), (0.23, 0.7, shimmer))
