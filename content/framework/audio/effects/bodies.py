"""Eating, sneezing and sleeping."""

from synth import effect
from synth.shaping import flutter, mix, series
from synth.things import air, bubble, crackle, puff, tone
from synth.throat import call, whisper


@effect(
    lufs=-21,
    room=0.04,
    takes=[
        # the pitch of each chew, the time between chews, the vowels, how crisp the food is
        ([330, 310, 280], 0.24, "maom", 0.7),
        ([390, 440], 0.3, "miam", 0.4),
        ([300, 340, 300, 370], 0.19, "mom", 0.9),
        ([420, 370, 450], 0.23, "meam", 0.25),
        ([280, 360], 0.34, "aamm", 1.1),
    ],
)
def eat(take):
    """A crunch, and nom, nom, nom."""
    pitches, gap, vowels, crisp = take

    def chew(pitch):
        return mix(
            (0, crisp, crackle(0.09, 12, 1000, 3800, [1, 0.4])),
            (0.03, 0.7, call(gap * 0.85, [pitch, pitch * 1.1, pitch * 0.88], vowels, size=0.8)),
        )

    bite = crackle(0.14, 24, 1200, 4500, [1, 0.8, 0.3])
    return mix((0, crisp, bite), (0.15, 1, series(gap, [chew(pitch) for pitch in pitches])))


@effect(lufs=-21, room=0.04)
def swallowing():
    """Gulp, and a contented breath."""
    return mix(
        (0, 0.3, puff(0.03, 1100)),
        (0.01, 0.8, call(0.13, [290, 200, 150], "oum", [0.4, 1, 0.6, 0])),
        (0.14, 1, bubble(230, 0.17, 1.8)),
        (0.42, 0.3, call(0.35, [370, 330, 270], "aa", [0, 1, 0.5, 0], size=0.85, breath=0.9)),
    )


@effect(lufs=-21)
def khh():
    """Ah-choo! It comes every few seconds while the giraffe has its cold."""
    return mix(
        (0, 0.5, call(0.32, [300, 350, 450], "aa", [0, 0.6, 1, 0], size=0.85, breath=0.6)),
        (0.42, 0.9, air(0.17, [3800, 2700], [0.7, 1, 0.7, 0.1], 0.5)),
        (0.52, 1, call(0.32, [560, 450, 310], "iuu", [0.2, 1, 0.6, 0.2, 0], size=0.85, breath=0.3)),
    )


@effect(lufs=-25, room=0.04)
def nose_short():
    """Sniff, sniff."""

    def sniff(seconds):
        rise = [0, 0.5, 1, 0]
        wet = flutter(air(seconds, [900, 1400], rise, 0.25), 55, 0.8)
        return mix((0, 1, air(seconds, [2000, 3400], rise, 0.35)), (0, 0.5, wet))

    return series(0.2, [sniff(0.14), sniff(0.24)], [0.7, 1])


@effect(
    lufs=-22,
    takes=[[(0.85, 230)], [(0.3, 260), (0.6, 300)], [(0.22, 280), (0.22, 250), (0.5, 210)]],
)
def nose_long(blows):
    """A nose blown like a toy trumpet."""

    def blow(seconds, pitch):
        bend = [pitch * 0.85, pitch, pitch * 1.1, pitch * 0.9]
        honk = call(seconds, bend, "mee", bright=0.9, purr=(38, 0.6))
        rush = air(seconds + 0.08, [1500, 2300], [0, 1, 0.7, 0.6, 0])
        return mix((0, 0.3, rush), (0.04, 1, honk))

    return series(blows[0][0] + 0.1, [blow(*each) for each in blows])


@effect(lufs=-23)
def snoring():
    """Two sleepy breaths: a rumble in, a whistle out."""

    def breath(pitch):
        rise, rattle = [0, 0.5, 0.9, 1, 0], ([22, 30], 0.9)
        rumble = call(1.0, [pitch, pitch * 1.25], "oa", rise, size=1.1, breath=0.6, purr=rattle)
        return mix(
            (0, 1, rumble),
            (1.15, 0.25, whisper(1.0, "iuu", [0, 1, 0.6, 0.3, 0])),
            (1.2, 0.16, tone(0.9, [1300, 1150, 900, 720], [0, 1, 0.7, 0.4, 0])),
        )

    return series(2.4, [breath(105), breath(98)], [1, 0.85])
