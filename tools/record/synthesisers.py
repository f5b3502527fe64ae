"""One function for each speech synthesiser: it says a text into a WAV file.

`speed` and `pitch` are percentages of the voice's own.
"""

from pathlib import Path

from audio import run

_BRIGHTEN = Path(__file__).with_name("brighten.praat")
_JTALK_DICTIONARY = "/var/lib/mecab/dic/open-jtalk/naist-jdic"
_JTALK_VOICE = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"


def brighten(wav, hertz, swing):
    """Moves the middle pitch to `hertz` and widens the tune by the factor `swing`."""
    run("praat", "--no-pref-files", "--run", _BRIGHTEN, wav, hertz, swing)


def rhvoice(text, wav, voice, speed, hertz, swing):
    options = ["-p", voice, "-r", speed, "-t", 120, "-q", "max"]
    run("RHVoice-test", *options, "-o", wav, stdin=text.encode())
    brighten(wav, hertz, swing)


def pico(text, wav, voice, speed, pitch):
    # The voice clips at full volume and is muffled. Closing the tags would add a click at the end.
    marked = f'<volume level="40"><speed level="{speed}"><pitch level="{pitch}">{text}'
    plain = wav.with_name("plain.wav")
    run("pico2wave", "-l", voice, "-w", plain, marked)
    run("sox", "-R", plain, wav, "treble", 8, 3000)


def open_jtalk(text, wav, speed, semitones, warp):
    """The voice is a man's: a `warp` under his own 0.55 shortens the throat towards a child's."""
    options = ["-r", speed / 100, "-fm", semitones, "-a", warp, "-g", -10]
    voice = ["-x", _JTALK_DICTIONARY, "-m", _JTALK_VOICE]
    run("open_jtalk", *voice, *options, "-ow", wav, stdin=text.encode())
