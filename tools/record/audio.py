"""Sound as numpy arrays: reading, measuring, levelling and encoding.

Samples are floats between -1 and 1 at RATE, shaped (frames,) or (frames, 2).
"""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

RATE = 48000
SILENCE_DB = -70.0

# The ear's weighting of ITU-R BS.1770 at 48 kHz: a high shelf, then a high pass.
_K_WEIGHTING = [
    [1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585],
    [1.0, -2.0, 1.0, 1, -1.99004745483398, 0.99007225036621],
]


def run(*command, stdin=None):
    """Runs a program and returns what it printed; a failure carries the program's complaint."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def gain(decibels):
    return 10 ** (decibels / 20)


def seconds(samples):
    return len(samples) / RATE


def read_wav(path):
    rate, data = wavfile.read(path)
    scale = -float(np.iinfo(data.dtype).min) if data.dtype.kind == "i" else 1.0
    samples = data.astype(np.float64) / scale
    return samples if rate == RATE else signal.resample_poly(samples, RATE, rate, axis=0)


def write_wav(path, samples):
    wavfile.write(path, RATE, samples.astype(np.float32))


def peak_db(samples):
    return 20 * np.log10(max(np.abs(samples).max(), gain(SILENCE_DB)))


def loudness(samples):
    """Gated loudness in LUFS. A clip shorter than one 0.4 s block is padded with silence."""
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    weighted = signal.sosfilt(_K_WEIGHTING, samples.reshape(len(samples), -1), axis=0)
    power = np.pad((weighted**2).sum(axis=1), (0, max(0, block - len(samples))))
    blocks = np.lib.stride_tricks.sliding_window_view(power, block)[::hop].mean(axis=1)
    blocks = blocks[blocks > 10 ** ((SILENCE_DB + 0.691) / 10)]
    if blocks.size == 0:
        return SILENCE_DB
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def limit(samples, ceiling_db):
    """Turns the level down smoothly round each peak above the ceiling."""
    frames = samples.reshape(len(samples), -1)
    ceiling, width = gain(ceiling_db), int(0.01 * RATE) | 1
    allowed = ceiling / np.maximum(np.abs(frames).max(axis=1), ceiling)
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width), width)
    return (frames * smooth[:, None]).reshape(samples.shape)


def normalise(samples, lufs, ceiling_db=-3.0):
    """Brings a clip to a loudness. The ceiling leaves room for the encoder's overshoot."""
    if loudness(samples) <= SILENCE_DB:
        raise ValueError("the clip is silent")
    for _ in range(2):  # the second pass makes up what the limiter took
        samples = limit(samples * gain(lufs - loudness(samples)), ceiling_db)
    return samples


def trim(samples, floor_db=-45.0, margin=0.03):
    """Cuts the quiet ends (floor_db below the peak), fading over `margin` seconds of each."""
    frames = samples.reshape(len(samples), -1)
    level = np.abs(frames).max(axis=1)
    heard = np.flatnonzero(level >= level.max() * gain(floor_db))
    edge = int(margin * RATE)
    kept = np.pad(frames, ((edge, edge), (0, 0)))[heard[0] : heard[-1] + 1 + 2 * edge]
    ramp = np.linspace(0, 1, edge)[:, None]
    kept[:edge] *= ramp
    kept[len(kept) - edge :] *= ramp[::-1]
    return kept if samples.ndim == 2 else kept[:, 0]


def encode(samples, path, kbps):
    """Writes an Opus file; the same samples always give the same bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "clip.wav"
        write_wav(wav, samples)
        run("opusenc", "--quiet", "--serial", 1, "--padding", 0, "--bitrate", kbps, wav, path)


def decode(path):
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "clip.wav"
        run("opusdec", "--quiet", "--float", "--rate", RATE, path, wav)
        return read_wav(wav)
