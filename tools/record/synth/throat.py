"""A throat and a mouth, for the calls of animals and for chewing, sneezing and snoring."""

import numpy as np

from synth import dice
from synth.shaping import clock, colour, course, flutter, phase, swell, unit, wander

# The four resonances of a grown person's mouth. "m" is the hum with closed lips.
VOWELS = {
    "a": (780, 1250, 2700, 3700),
    "e": (540, 1850, 2600, 3700),
    "i": (320, 2300, 3000, 3800),
    "o": (500, 860, 2600, 3500),
    "u": (340, 720, 2400, 3400),
    "m": (250, 1000, 2200, 3300),
}
RESONANCE_WIDTHS = (170, 210, 300, 400)
RESONANCE_GAINS = (1.0, 0.75, 0.4, 0.2)
HIGHEST_HZ = 8000


def _mouth(vowels, size):
    """The response (see shaping.colour) of a mouth that glides through the vowels."""

    def response(hertz, count):
        centres = course([VOWELS[v] for v in vowels], count).T / size
        opening = course([0.12 if v == "m" else 1 for v in vowels], count)
        gains = [RESONANCE_GAINS[0], *(opening * g for g in RESONANCE_GAINS[1:])]
        return sum(
            level / (1 + 1j * (hertz / centre - centre / hertz) * centre * size / width) * (-1) ** n
            for n, (centre, width, level) in enumerate(zip(centres, RESONANCE_WIDTHS, gains))
        )

    return response


def whisper(seconds, vowels, loudness=(0, 1, 0), size=1.0):
    """Breath alone, through the mouth."""
    response = _mouth(vowels, size)
    noise = dice.normal(len(clock(seconds)))
    return unit(swell(colour(noise, lambda hz, count: abs(response(hz, count)) ** 1.5), loudness))


def call(
    seconds,
    pitch,
    vowels,
    loudness=(0, 1, 1, 0.8, 0),
    *,
    size=1.0,
    bright=0.5,
    breath=0.08,
    quaver=(6, 0.01),
    purr=(30, 0),
):
    """One voiced syllable.

    size: the length of the mouth against a grown person's; a mouse is about 0.4.
    bright: from 0, a soft coo, to 1, a brassy blare.
    breath: the share of whisper.
    quaver: the (rate, depth) of the pitch's trembling, as in a bleat or a whinny.
    purr: the (rate, depth) of the loudness's beating, as in a growl or a trill.
    """
    count = len(clock(seconds))
    tremble = np.sin(phase(course(quaver[0], count) * (1 + 0.12 * wander(count, 8))))
    unrest = 0.012 * wander(count, 14) + 0.007 * wander(count, 120)
    hertz = course(pitch, count) * (1 + course(quaver[1], count) * tremble + unrest)
    angle = phase(hertz)
    numbers = np.arange(1, int(HIGHEST_HZ / hertz.mean()) + 1)[:, None]
    # A voice grows brighter as it grows louder.
    slope = 2.0 - 1.6 * bright - 0.4 * course(loudness, count)
    harmonics = _mouth(vowels, size)(numbers * hertz, count) * numbers**-slope
    voiced = unit((harmonics * np.exp(1j * numbers * angle)).imag.sum(axis=0))
    breathed = whisper(seconds, vowels, 1, size) * (1 + 0.6 * np.sin(angle))
    sound = (voiced + breath * breathed) * (1 + 0.12 * wander(count, 40))
    return unit(swell(flutter(sound, *purr), loudness))
