"""Pip's lines: each script under content/framework/audio/voices, spoken in its language."""

import inspect
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import signal

import audio
from clip import CONTENT, VOICE_LUFS, Clip, Limits
from mandarin import mandarin
from synthesisers import open_jtalk, pico, rhvoice

SCRIPTS = CONTENT / "framework" / "audio" / "voices"
LIMITS = Limits(lufs=(VOICE_LUFS - 2, VOICE_LUFS + 2), seconds=(0.25, 8.0))
KBPS = 28

# A speaker is any function of a text and the WAV file to say it into.
SPEAKERS = {
    "en": partial(rhvoice, voice="slt", speed=84, hertz=228, swing=1.5),
    "ru": partial(rhvoice, voice="anna", speed=78, hertz=245, swing=1.2),
    "pt": partial(rhvoice, voice="Leticia-F123", speed=88, hertz=240, swing=1.2),
    "de": partial(pico, voice="de-DE", speed=86, pitch=125),
    "fr": partial(pico, voice="fr-FR", speed=80, pitch=125),
    "es": partial(pico, voice="es-ES", speed=86, pitch=125),
    "it": partial(pico, voice="it-IT", speed=86, pitch=125),
    "ja": partial(open_jtalk, speed=90, semitones=12, warp=0.47),
    "zh": partial(mandarin, syllable_seconds=0.26, hertz=275),
}

_RUMBLE_FILTER = signal.butter(2, 110, "highpass", fs=audio.RATE, output="sos")
_PRESENCE_FILTER = signal.butter(1, (1500, 6000), "bandpass", fs=audio.RATE, output="sos")
_LONGEST_PAUSE = 0.35  # seconds


def read_script(file):
    """Maps each clip's name to what the speaker is given: the reading, or else the line itself."""
    lines = {}
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, *texts = (field.strip() for field in line.split("|"))
        if len(texts) not in (1, 2) or not all(texts) or name in lines:
            raise ValueError(f"{file}:{number}: expected 'new name | line' and perhaps '| reading'")
        lines[name] = texts[-1]
    return lines


def shorten_pauses(samples):
    """Cuts the middle out of long silences, in which a child would think the line was over."""
    heard = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * audio.gain(-45))
    half = int(_LONGEST_PAUSE * audio.RATE / 2)
    keep = np.ones(len(samples), dtype=bool)
    for gap in np.flatnonzero(np.diff(heard) > 2 * half):
        keep[heard[gap] + half : heard[gap + 1] - half] = False
    return samples[keep]


def speak(speaker, text):
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "line.wav"
        speaker(text, wav)
        samples = signal.sosfilt(_RUMBLE_FILTER, audio.read_wav(wav))
    # The synthesisers are dull in the band that carries words through a tablet's speaker.
    samples += 0.8 * signal.sosfilt(_PRESENCE_FILTER, samples)
    return audio.trim(shorten_pauses(samples))


def clips():
    for code, speaker in SPEAKERS.items():
        setting = f"{inspect.getsource(speaker.func)}{speaker.keywords}"
        for name, text in read_script(SCRIPTS / f"{code}.txt").items():
            path = f"Sounds/Voice/{code}/{name}-{code}"
            yield Clip(path, f"{setting}\n{text}", partial(speak, speaker, text), VOICE_LUFS, KBPS)
