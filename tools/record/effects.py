"""Sound effects: each recipe in content/framework/audio/effects becomes one clip for each take.

A recipe is a function under `@effect` that builds its sound from the parts in synth/.
"""

import runpy
from functools import partial
from pathlib import Path

import audio
import synth
from clip import CONTENT, VOICE_LUFS, Clip, Limits
from synth import dice, shaping

RECIPES = CONTENT / "framework/audio/effects"
LIMITS = Limits(lufs=(-32.0, VOICE_LUFS + 3), seconds=(0.1, 6.0))

KBPS = 64
HEARD_HZ = (70, 9000)  # below is lost on a tablet, above is only sharp
TAIL_DB = -48.0


def clips():
    workshop = [Path(__file__), *sorted(Path(synth.__file__).parent.glob("*.py"))]
    code = "".join(path.read_text() for path in workshop)
    for book in sorted(RECIPES.glob("*.py")):
        source = code + book.read_text()
        for recipe in runpy.run_path(str(book)).values():
            if isinstance(recipe, synth.Recipe):
                for name, make in recipe.takes.items():
                    render_take = partial(render, name, make, recipe.room)
                    yield Clip(f"Sounds/Effects/{name}", source, render_take, recipe.lufs, KBPS)


def render(name, make, room):
    dice.seed(name)
    sound = shaping.band(shaping.reverb(make(), room), *HEARD_HZ)
    return audio.trim(sound, TAIL_DB, margin=0.008)
