"""Remembers which source each committed clip was recorded from."""

import hashlib
from pathlib import Path


def fingerprint(clip):
    return hashlib.sha256(f"{clip.source}\n{clip.lufs}\n{clip.kbps}".encode()).hexdigest()[:16]


class Ledger:
    def __init__(self, kind):
        self._file = Path(__file__).parent / "ledgers" / f"{kind}.txt"
        lines = self._file.read_text().splitlines() if self._file.exists() else []
        self._entries = dict(line.rsplit(" ", 1) for line in lines)

    def is_current(self, clip):
        return self._entries.get(clip.path) == fingerprint(clip) and clip.file.exists()

    def note(self, clip):
        self._entries[clip.path] = fingerprint(clip)

    def keep_only(self, clips):
        """Forgets every other clip, and returns the paths forgotten."""
        gone = sorted(self._entries.keys() - {clip.path for clip in clips})
        for path in gone:
            del self._entries[path]
        return gone

    def save(self):
        self._file.parent.mkdir(exist_ok=True)
        entries = sorted(self._entries.items())
        self._file.write_text("".join(f"{path} {mark}\n" for path, mark in entries))
