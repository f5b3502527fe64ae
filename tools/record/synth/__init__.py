"""The parts from which effect recipes build their sounds.

A sound is a mono numpy array. Times are in seconds and pitches in hertz. Every source peaks at 1,
so the gains in a recipe compare like with like. Where a part takes a "course", it accepts one
number, or a list of numbers spread evenly over the sound and joined smoothly.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable


@dataclass(frozen=True)
class Recipe:
    takes: dict[str, Callable]  # by file name
    lufs: float
    room: float


def effect(lufs=-21.0, room=0.08, takes=None, name=None):
    """Makes a function a recipe, whose clip has the function's name unless `name` is given.

    With `takes`, the function is called with each of them, and the clips are name_1, name_2...
    `room` is the share of reverberation.
    """

    def to_recipe(make):
        stem = name or make.__name__
        if takes is None:
            return Recipe({stem: make}, lufs, room)
        numbered = {f"{stem}_{n}": partial(make, take) for n, take in enumerate(takes, start=1)}
        return Recipe(numbered, lufs, room)

    return to_recipe
