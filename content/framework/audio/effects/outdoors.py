"""What lies about in the four worlds."""

from synth import effect
from synth.shaping import mix, series
from synth.things import SKIN, STONE, WOOD
from synth.things import air, bubble, bubbles, crackle, knock, puff, strike, tone
from synth.throat import call


@effect(lufs=-22)
def ball():
    """A beach ball: the slap, the ping of the air inside, and a boing."""
    spring = [200, 330, 285, 385, 340, 420, 390, 440]
    return mix(
        (0, 1, knock(SKIN, 210, 0.18)),
        (0, 0.2, strike(STONE, 900, 0.25)),
        (0.01, 0.7, tone(0.4, spring, [1, 0.7, 0.35, 0.12, 0], (1, 0.45, 0.2))),
    )


@effect(lufs=-23, takes=[(1050, 5), (1300, 9), (880, 15)])
def egg(take):
    """A tap on the shell, and the crack that runs from it."""
    pitch, splinters = take
    return mix(
        (0, 1, knock(WOOD, pitch, 0.08)),
        (0.05, 0.8, crackle(0.06 + splinters * 0.016, splinters, 1800, 4200, [1, 0.8, 0.4])),
    )


@effect(lufs=-26)
def leafs():
    gusts = [0.2, 1, 0.45, 0.9, 0.5, 0.1]
    return mix((0, 1, crackle(0.75, 60, 1500, 5500, gusts)), (0, 0.22, air(0.8, 2600, gusts, 1)))


@effect(lufs=-21, room=0.15)
def splash():
    """The plunge, the sheet of water, and the drops that fall back."""
    return mix(
        (0, 0.8, bubble(210, 0.2, 1.3)),
        (0.01, 1, air(0.75, [1200, 2600, 2200, 1800], [0.2, 1, 0.6, 0.35, 0.2, 0.1, 0.04, 0], 1)),
        (0.05, 0.85, bubbles(0.6, 45, 500, 3000, [1, 0.7, 0.3])),
        (0.55, 0.35, bubbles(0.5, 7, 800, 2000, [1, 0.4])),
    )


@effect(lufs=-23)
def stone():
    """A pebble lands on others and settles."""
    return mix(
        (0, 0.7, strike(SKIN, 200, 0.12)),
        (0, 1, knock(STONE, 880, 0.08)),
        (0.12, 0.55, knock(STONE, 1130, 0.06)),
        (0.2, 0.3, knock(STONE, 1040, 0.05)),
        (0.04, 0.14, crackle(0.28, 12, 1200, 3000, [1, 0.3])),
    )


@effect(lufs=-22)
def wood():
    """A plank knocked into place."""
    return series(0.12, [knock(WOOD, 310, 0.2), knock(WOOD, 392, 0.26)], [0.8, 1])


@effect(lufs=-22, takes=[[900, 1150, 1400], [1350, 1150, 1000, 850], [800, 1300]])
def microb(pitches):
    """A tiny, ticklish creature squeals as it plops in."""
    squeals = [
        call(0.11, [pitch * 0.8, pitch * 1.15, pitch], "uie", size=0.5, quaver=(28, 0.05))
        for pitch in pitches
    ]
    return mix((0, 1, bubble(340, 0.1, 1.4)), (0.08, 0.8, series(0.115, squeals)))


@effect(
    lufs=-26,
    room=0.03,
    takes=[(4, 0.15, 1900), (5, 0.12, 2400), (3, 0.2, 1500), (6, 0.11, 2000)],
)
def scratching(take):
    """A paw in prickly fur."""
    count, gap, pitch = take

    def stroke(centre):
        return mix(
            (0, 0.7, air(gap * 0.85, [centre * 0.8, centre * 1.3], [0, 1, 0.5, 0], 0.5)),
            (0, 1, crackle(gap * 0.7, 9, centre, centre * 2, [0.6, 1, 0.4])),
        )

    return series(gap, [stroke(pitch * (0.8 if n % 2 else 1)) for n in range(count)])
