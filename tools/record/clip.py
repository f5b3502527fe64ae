"""What a kind of recording (voices, effects, music) tells the driver."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
RECORDINGS = CONTENT / "recordings"

VOICE_LUFS = -18.0
PEAK_LIMIT_DB = -1.0


@dataclass(frozen=True)
class Clip:
    path: str  # the resource path, such as "Sounds/Effects/bell"
    source: str  # everything that decides the sound: the clip is recorded again when it changes
    render: Callable  # takes nothing and returns the samples (see audio.py)
    lufs: float | None  # the loudness to bring it to; None keeps the samples as they are
    kbps: int

    @property
    def file(self):
        return RECORDINGS / f"{self.path}.opus"


@dataclass(frozen=True)
class Limits:
    """The (lowest, highest) values that `record --measure` accepts of a kind's clips."""

    lufs: tuple[float, float]
    seconds: tuple[float, float]
