"""Speaks pinyin by joining recorded syllables and giving them the tones of running speech."""

import io
import re
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import audio

_SYLLABLES = Path("/usr/share/gcin-voice/ogg")
_WOMAN = "5.ogg"
_INTONE = Path(__file__).with_suffix(".praat")

_INITIALS = dict(
    zip(
        "zh ch sh b p m f d t n l g k h j q x r z c s".split(),
        "ㄓㄔㄕㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄖㄗㄘㄙ",
    )
)
_MEDIALS = {"i": "ㄧ", "u": "ㄨ", "v": "ㄩ"}
_RHYMES = dict(zip("a o e ê ai ei ao ou an en ang eng er".split(), "ㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦ"))
# Pinyin's abbreviations, undone in this order, so that a syllable is initial + medial + rhyme.
_SPELLINGS = (
    (r"^yu", "v"),
    (r"^yi?", "i"),
    (r"^wu?", "u"),
    (r"(?<=[jqx])u", "v"),
    (r"^([zcs]h?|r)i$", r"\1"),
    (r"iu$", "iou"),
    (r"ui$", "uei"),
    (r"iong$", "veng"),
    (r"ong$", "ueng"),
    (r"(?<=[iv])e$", "ê"),
    (r"(?<=[iuv])(?=ng?$)", "e"),
)
_FOLDER_MARKS = {1: "", 2: "2", 3: "3", 4: "4", 5: "1"}
# Syllables that she never recorded: where their consonant and their vowel are taken from.
_SPLICED = {"xing": ("xi", "ying"), "yun": (None, "jun")}

# Tones as heights from 1 (low) to 5 (high), spread evenly over the vowel.
_TONES = {1: (4.8, 4.9, 4.8), 2: (2.8, 2.7, 3.5, 4.7), 3: (2.3, 1.3, 1.1), 4: (5.1, 4.6, 3.2, 2.0)}
_LAST_THIRD_TONE = (2.3, 1.2, 1.0, 2.6)
_NEUTRAL_AFTER = {1: (3.4, 2.4), 2: (3.9, 2.8), 3: (2.8, 3.6), 4: (1.9, 1.4), 5: (2.2, 1.7)}
_SEMITONES_A_STEP = 2.6
_DRIFT = 1.5  # semitones that the voice sinks over a phrase
_COMMA, _FULL_STOP = 0.16, 0.32  # seconds


def zhuyin(pinyin):
    """A toneless syllable in the alphabet that names the recordings' folders."""
    spelt = pinyin
    for pattern, replacement in _SPELLINGS:
        spelt = re.sub(pattern, replacement, spelt)
    parts = re.fullmatch(f"({'|'.join(_INITIALS)})?([iuv])?({'|'.join(_RHYMES)})?", spelt)
    if not parts:
        raise ValueError(f"'{pinyin}' is not pinyin")
    tables = (_INITIALS, _MEDIALS, _RHYMES)
    return "".join(table[part] for table, part in zip(tables, parts.groups()) if part)


def _vowel_start(samples):
    """Seconds until the voice sets in after the consonant."""
    low = signal.sosfilt(signal.butter(4, 900, fs=audio.RATE, output="sos"), samples)
    level = ndimage.uniform_filter1d(np.abs(low), audio.RATE // 100)
    return np.argmax(level > 0.4 * level.max()) / audio.RATE


def _recording(pinyin, tone):
    """The syllable's samples. Its pitch is replaced, so another tone's recording can stand in."""
    if pinyin in _SPLICED:
        consonant, vowel = _SPLICED[pinyin]
        head = _split(_recording(consonant, tone))[0] if consonant else []
        return np.concatenate([head, _split(_recording(vowel, tone))[1]])
    for candidate in (tone, 1, 2, 4, 3):
        file = _SYLLABLES / (zhuyin(pinyin) + _FOLDER_MARKS[candidate]) / _WOMAN
        if file.exists():
            # The recordings are harsher than the other languages' voices.
            wav = audio.run("sox", "-R", file, "-t", "wav", "-", "gain", -3, "treble", -7, 2500)
            samples = audio.trim(audio.read_wav(io.BytesIO(wav)), floor_db=-36, margin=0.004)
            return samples * (0.05 if tone == 5 else 0.07) / np.std(samples)
    raise ValueError(f"no recording of '{pinyin}'")


def _split(samples):
    """A syllable's consonant and the rest, each faded at the cut."""
    cut = int(_vowel_start(samples) * audio.RATE)
    faded = samples * np.minimum(np.abs(np.arange(len(samples)) - cut) / (0.005 * audio.RATE), 1)
    return faded[:cut], faded[cut:]


def _spoken_tones(tones):
    """A third tone rises like a second before one that stays third."""
    spoken = list(tones)
    for index in reversed(range(len(spoken) - 1)):
        if spoken[index] == spoken[index + 1] == 3:
            spoken[index] = 2
    return spoken


def _heights(tones, index):
    if tones[index] == 5:
        return _NEUTRAL_AFTER[tones[index - 1] if index else 1]
    if tones[index] == 3 and index == len(tones) - 1:
        return _LAST_THIRD_TONE
    return _TONES[tones[index]]


def _write_tier(file, kind, end, points):
    rows = "".join(f"{time:.5f} {value:.4f}\n" for time, value in points)
    file.write_text(f'"ooTextFile"\n"{kind}"\n0 {end:.5f} {len(points)}\n{rows}')


def mandarin(text, wav, syllable_seconds, hertz):
    """`text` is numbered pinyin with commas and full stops; `hertz` is the middle of the voice."""
    pieces, contour, pace, now = [np.zeros(audio.RATE // 20)], [], [], 0.05
    for phrase, stop in re.findall(r"([^,.]+)([,.]?)", text):
        words = phrase.split()
        tones = _spoken_tones([int(word[-1]) for word in words])
        for index, word in enumerate(words):
            samples = _recording(word[:-1], tones[index])
            length = audio.seconds(samples)
            heights = np.array(_heights(tones, index))
            semitones = (heights - 3) * _SEMITONES_A_STEP - _DRIFT * index / len(words)
            times = np.linspace(_vowel_start(samples) + 0.015, length - 0.025, len(heights))
            contour += zip(now + times, hertz * 2 ** (semitones / 12))
            wanted = syllable_seconds * (0.65 if tones[index] == 5 else 1)
            wanted *= 1.35 if index == len(words) - 1 else 1
            pace += [(now + 0.002, wanted / length), (now + length - 0.002, wanted / length)]
            pieces.append(samples)
            now += length
        pause = _COMMA if stop == "," else _FULL_STOP
        pace += [(now + 0.002, 1), (now + pause - 0.002, 1)]
        pieces.append(np.zeros(round(pause * audio.RATE)))
        now += pause

    contour_file, pace_file = wav.with_suffix(".contour"), wav.with_suffix(".pace")
    audio.write_wav(wav, np.concatenate(pieces))
    _write_tier(contour_file, "PitchTier", now, contour)
    _write_tier(pace_file, "DurationTier", now, pace)
    audio.run("praat", "--no-pref-files", "--run", _INTONE, wav, contour_file, pace_file)
