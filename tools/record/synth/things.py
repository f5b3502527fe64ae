"""Things that ring, splash, rustle and blow."""

import numpy as np

from synth import dice
from synth.shaping import clock, colour, course, edges, mix, phase, scatter, swell, unit, wander

# How a body rings: for each mode, its pitch, its strength and its life, relative to the first.
CHIME = [(1, 1, 1), (1.003, 0.3, 1), (2, 0.16, 0.6), (2.76, 0.2, 0.35), (5.4, 0.06, 0.15)]
MARIMBA = [(1, 1, 1), (3.98, 0.3, 0.3), (9.2, 0.06, 0.12)]
WOOD = [(1, 1, 1), (1.58, 0.6, 0.7), (2.57, 0.5, 0.5), (4.1, 0.3, 0.35), (6.3, 0.15, 0.2)]
METAL = [(1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.55, 0.7), (2.83, 0.35, 0.5), (3.71, 0.2, 0.3)]
GLASS = [(1, 1, 1), (1.006, 0.5, 0.9), (2.32, 0.45, 0.5), (4.25, 0.15, 0.25)]
STONE = [(1, 1, 1), (1.31, 0.8, 0.9), (1.83, 0.8, 0.7), (2.41, 0.6, 0.6), (3.3, 0.4, 0.4)]
SKIN = [(1, 1, 1), (1.59, 0.6, 0.7), (2.14, 0.45, 0.55), (2.92, 0.3, 0.4), (4.06, 0.15, 0.3)]

HIGHEST_HZ = 12000


def note(name):
    """The pitch of a white key, such as "C5"."""
    semitones = "C D EF G A B".index(name[0]) + 12 * int(name[1])
    return 440 * 2 ** ((semitones - 57) / 12)


def strike(body, pitch, seconds, attack=0.0015):
    """A body that is hit once and rings for `seconds`. A longer attack is a softer beater."""
    time = clock(seconds)
    modes = [
        strength * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-6 * time / (seconds * life))
        for ratio, strength, life in body
        if pitch * ratio < HIGHEST_HZ
    ]
    return unit(edges(sum(modes), attack, seconds / 5))


def tone(seconds, pitch, loudness=(0, 1, 1, 0), harmonics=(1,)):
    """A pipe or a whistle that follows a course of pitch."""
    count = len(clock(seconds))
    angle = phase(course(pitch, count) * (1 + 0.003 * wander(count, 25)))
    wave = sum(strength * np.sin(n * angle) for n, strength in enumerate(harmonics, start=1))
    return unit(swell(wave, loudness))


def air(seconds, pitch, loudness=(0, 1, 0), octaves=0.7):
    """Rushing noise, `octaves` wide round a course of pitch: breath, steam, cloth, bristles."""

    def response(hertz, count):
        distance = np.log2(hertz / course(pitch, count)) / octaves
        return np.exp(-0.5 * distance**2) / np.sqrt(hertz)

    return unit(swell(colour(dice.normal(len(clock(seconds))), response), loudness))


def puff(seconds, pitch, octaves=0.8):
    """Noise that starts at once and dies away."""
    return air(seconds, pitch, (1, 0.45, 0.17, 0.05, 0), octaves)


def bubble(pitch, seconds=0.09, rise=0.8):
    """A bubble under the surface, whose ring climbs by `rise` as it comes up."""
    part = clock(seconds) / seconds
    return unit(edges(np.sin(phase(pitch * (1 + rise * part))) * np.exp(-4.5 * part), 0.002))


def bubbles(seconds, count, low, high, loudness=1):
    def one():
        pitch = low * (high / low) ** dice.between(0, 1)
        return bubble(pitch, 0.03 + 35 / pitch, dice.between(0.3, 1.1))

    return scatter(seconds, count, one, loudness)


def crackle(seconds, count, low, high, loudness=1):
    """Many tiny breakings: leaves, crumbs, shell, grit."""

    def one():
        return puff(dice.between(0.012, 0.03), dice.between(low, high), 0.55)

    return scatter(seconds, count, one, loudness)


def rattle(body, seconds, count, low, high, ring, loudness=1):
    """Small bodies knocking together."""
    return scatter(seconds, count, lambda: strike(body, dice.between(low, high), ring), loudness)


def knock(body, pitch, seconds):
    """A strike together with the noise of the blow."""
    return unit(mix((0, 1, strike(body, pitch, seconds)), (0, 0.35, puff(0.025, pitch * 2.5))))
