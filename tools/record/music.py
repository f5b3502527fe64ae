"""Music: each ABC score in content/framework/audio/music becomes one seamless loop.

Beside plain ABC, a score holds these lines:

    %%record loudness=-18 reverb=1.5    once: the piece's LUFS and the room's decay in seconds
    %%mix level=-4 pan=0.3              in every voice: LU against the lead; -1 left to 1 right

A mix line may add top=4000, the hertz above which a sharp instrument is softened.

Every voice is played alone and measured, so the balance does not hang on how loud the soundfont
happens to make an instrument.
"""

import re
import tempfile
from functools import partial
from pathlib import Path

import mido
import numpy as np

import audio
from clip import CONTENT, Clip, Limits

SCORES = CONTENT / "framework/audio/music"
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
LIMITS = Limits(lufs=(-22.0, -16.0), seconds=(40.0, 70.0))

KBPS = 88
SOFT_TOUCH = 0.78  # of the written velocity: gently played samples are rounder
REVERB_DB = -11.0
SPEECH_HZ, SPEECH_DIP_DB = 2200.0, -2.5  # the band that is left to the voice
SEAM_SEARCH = 0.12  # seconds before the first beat in which the loop may be cut


def clips():
    code = Path(__file__).read_text()
    for score in sorted(SCORES.glob("*.abc")):
        source = code + score.read_text()
        yield Clip(f"Sounds/Music/{score.stem}", source, partial(render, score), None, KBPS)


def settings(score, directive):
    """The name=number pairs of each line that starts with %%directive."""
    lines = re.findall(rf"^%%{directive} (.*)$", score.read_text(), re.MULTILINE)
    return [{key: float(value) for key, value in re.findall(r"(\w+)=(\S+)", x)} for x in lines]


def to_midi(score, folder):
    """The score's tracks: the tempo first, then one for each voice."""
    path = folder / "score.mid"
    remarks = audio.run("abc2midi", score, "-o", path).decode()
    if re.search("Error|Warning", remarks):
        raise ValueError(remarks.strip())
    return mido.MidiFile(path)


def loop_frames(midi):
    """The length of the piece, whose voices must all have the same number of bars."""
    meta = {message.type: message for message in midi.tracks[0]}
    metre = meta["time_signature"]
    bar = midi.ticks_per_beat * 4 * metre.numerator // metre.denominator
    bars = [round(sum(message.time for message in track) / bar) for track in midi.tracks[1:]]
    if len(set(bars)) != 1:
        raise ValueError(f"the voices differ in their number of bars: {bars}")
    seconds = mido.tick2second(bars[0] * bar, midi.ticks_per_beat, meta["set_tempo"].tempo)
    return round(seconds * audio.RATE)


def play(midi, track, folder):
    """One voice, dry and in mono, with no two notes struck quite alike."""
    dice = np.random.default_rng(len(track))
    for message in track:
        if message.type == "note_on":
            message.velocity = round(message.velocity * SOFT_TOUCH * dice.uniform(0.94, 1.06))
    solo, wav = folder / "voice.mid", folder / "voice.wav"
    mido.MidiFile(ticks_per_beat=midi.ticks_per_beat, tracks=[midi.tracks[0], track]).save(solo)
    options = f"-niq -R 0 -C 0 -O float -r {audio.RATE} -o synth.dynamic-sample-loading=1"
    audio.run("fluidsynth", *options.split(), "-F", wav, SOUNDFONT, solo)
    return audio.read_wav(wav).mean(axis=1)


def fold(samples, frames):
    """Lays whatever rings on past the end over the beginning."""
    return np.pad(samples, (0, -len(samples) % frames)).reshape(-1, frames).sum(axis=0)


def place(voice, level, pan, top=None):
    if top:
        hertz = np.fft.rfftfreq(len(voice), 1 / audio.RATE)
        voice = np.fft.irfft(np.fft.rfft(voice) / (1 + (hertz / top) ** 2), len(voice))
    angle = (pan + 1) * np.pi / 4
    levelled = voice * audio.gain(level - audio.loudness(voice))
    return np.outer(levelled, [np.cos(angle), np.sin(angle)])


def master(loop, reverb):
    """Adds the room and shapes the tone. Both work on the loop's spectrum, so both wrap round."""
    frames = len(loop)
    hertz = np.fft.rfftfreq(frames, 1 / audio.RATE)[:, None] + 1e-6
    time = np.arange(int(reverb * audio.RATE))[:, None] / audio.RATE
    echoes = np.random.default_rng(1).standard_normal((len(time), 2))
    echoes *= audio.gain(-60 * time / reverb) * np.clip((time - 0.015) / 0.02, 0, 1)
    echoes *= audio.gain(REVERB_DB) / np.sqrt((echoes**2).sum(axis=0))
    room = np.fft.rfft(echoes, frames, axis=0)
    room /= np.hypot(1, hertz / 4000) * np.hypot(1, 250 / hertz)
    dip = audio.gain(SPEECH_DIP_DB * np.exp(-np.log2(hertz / SPEECH_HZ) ** 2))
    tone = dip / np.hypot(1, hertz / 11000) / np.hypot(1, (45 / hertz) ** 2)
    return np.fft.irfft(np.fft.rfft(loop, axis=0) * (1 + room) * tone, frames, axis=0)


def cut_at_stillest(loop):
    """Starts the loop just before its first beat, where the codec's edges leave the least trace."""
    reach = int(SEAM_SEARCH * audio.RATE)
    stir = np.convolve((loop[-reach:] ** 2).sum(axis=1), np.hanning(25), "valid")
    return np.roll(loop, reach - 12 - stir.argmin(), axis=0)


def render(score):
    (piece,), mixes = settings(score, "record"), settings(score, "mix")
    with tempfile.TemporaryDirectory() as name:
        midi = to_midi(score, Path(name))
        frames = loop_frames(midi)
        loop = sum(
            place(fold(play(midi, track, Path(name)), frames), **mix)
            for track, mix in zip(midi.tracks[1:], mixes, strict=True)
        )
    return cut_at_stillest(audio.normalise(master(loop, piece["reverb"]), piece["loudness"]))
