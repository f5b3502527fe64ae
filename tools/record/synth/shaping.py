"""Envelopes, filters and ways of putting sounds together."""

import numpy as np
from scipy import interpolate, signal

from audio import RATE, gain
from synth import dice


def clock(seconds):
    """The time of each sample."""
    return np.arange(round(seconds * RATE)) / RATE


def course(points, count):
    """`count` values that pass smoothly through evenly spread points (numbers, or rows of them)."""
    points = np.atleast_1d(np.asarray(points, dtype=float))
    if len(points) == 1:
        return np.repeat(points, count, axis=0)
    return interpolate.pchip_interpolate(
        np.linspace(0, 1, len(points)), points, np.linspace(0, 1, count)
    )


def wander(count, hertz):
    """An unsteady value, mostly between -1 and 1, that turns about `hertz` times a second."""
    return course(dice.normal(2 + int(count / RATE * hertz)), count) / 2


def phase(hertz):
    """The running angle of a wave whose pitch is given for each sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def edges(sound, attack=0.005, release=0.02):
    """Rounds off both ends."""
    time = np.arange(len(sound)) / RATE
    ramps = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(ramps * np.pi / 2) ** 2


def swell(sound, loudness):
    """Makes the sound follow a course of loudness."""
    return edges(sound * course(loudness, len(sound)))


def flutter(sound, hertz, depth):
    """Makes the sound beat at a course of rates; at depth 1 it is silent between the beats."""
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase(course(hertz, len(sound))))))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), sound)


def colour(sound, response):
    """A filter that moves: response(hertz as a column, count) gives `count` columns of gains."""
    hertz, _, spectra = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    spectra *= response(hertz[:, None] + 1, spectra.shape[1])
    return signal.istft(spectra, RATE, nperseg=512, noverlap=384)[1][: len(sound)]


def mix(*parts):
    """Adds up parts, each a (start, gain, sound)."""
    placed = [(round(start * RATE), level * sound) for start, level, sound in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def series(gap, sounds, loudness=1):
    """Starts the sounds `gap` seconds apart, along a course of loudness."""
    levels = course(loudness, len(sounds))
    return mix(*((n * gap, levels[n], sound) for n, sound in enumerate(sounds)))


def scatter(seconds, count, make, loudness=1):
    """`count` sounds from make(), at uneven times and strengths, along a course of loudness."""
    parts = [
        ((n + dice.between(0, 1)) * seconds / count, level * dice.between(0.55, 1) ** 2, make())
        for n, level in enumerate(course(loudness, count))
    ]
    return unit(mix(*parts))


def reverb(sound, share, seconds=0.6):
    time = clock(seconds)
    echoes = edges(band(dice.normal(len(time)), 250, 4500) * gain(-60 * time / seconds), 0.02)
    wet = signal.fftconvolve(sound, echoes / np.linalg.norm(echoes))
    return mix((0, 1, sound), (0, share, wet))
