"""The sixteen animals. Each has one voice, in which it calls both happily and sadly.

A happy call is quick and climbs; a sad one is slow and sinks. The game waits for the sad call
before Pip speaks, so none is longer than 2 s.
"""

from functools import partial

from synth import effect
from synth.shaping import flutter, mix, series
from synth.things import CHIME, air, bubble, bubbles, note, puff, strike
from synth.throat import call, whisper

animal = effect(lufs=-19, room=0.14)
small_animal = effect(lufs=-21, room=0.12)  # high voices seem louder than they measure

YELP = [0.1, 1, 0.7, 0]
SIGH = [0, 1, 0.9, 0.7, 0.4, 0]


def arch(pitch):
    """The course of one short syllable."""
    return [pitch * 0.8, pitch * 1.08, pitch * 0.92]


def lift(pitch):
    """The course of a cheer."""
    return [pitch * 0.7, pitch * 0.95, pitch * 1.2, pitch * 1.15]


def droop(pitch):
    """The course of a whimper."""
    return [pitch * 0.9, pitch * 1.04, pitch * 0.96, pitch * 0.82, pitch * 0.68]


def whimpers(voice, pitch, vowels, short=0.35, long=0.75):
    """A short sob, then a longer and lower one."""
    return mix(
        (0, 0.85, voice(short, droop(pitch), vowels, SIGH)),
        (short + 0.1, 1, voice(long, droop(pitch * 0.92), vowels, SIGH)),
    )


def chatter(voice, gap, pitches, vowels):
    """Quick syllables, one on each pitch."""
    return series(gap, [voice(gap * 0.75, arch(pitch), vowels, YELP) for pitch in pitches])


def snuffles(count, pitch):
    return series(0.11, [air(0.08, [pitch, pitch * 1.4], octaves=0.45) for _ in range(count)])


# Africa

elephant = partial(call, size=0.72, bright=1.0, breath=0.15, purr=(42, 0.35))
giraffe = partial(call, size=0.95, bright=0.45, quaver=(7, 0.025))
monkey = partial(call, size=0.75, bright=0.6, breath=0.3)
zebra = partial(call, size=0.85, bright=0.8, breath=0.2)


@animal
def animal_happy_elephant():
    """A fanfare through the trunk."""
    return mix(
        (0, 0.8, elephant(0.24, [300, 450, 470], "oae")),
        (0.28, 1, elephant(0.9, [340, 570, 620, 640, 630, 520], "oaeeea", quaver=(9, 0.02))),
    )


@animal
def animal_sad_elephant():
    return whimpers(partial(elephant, bright=0.75, purr=(28, 0.35)), 340, "oaou", 0.45, 0.95)


@animal
def animal_happy_giraffe():
    """Giraffes hum. This one opens into a calf's "maa"."""
    hums = chatter(giraffe, 0.22, [270, 320], "mom")
    return mix((0, 0.8, hums), (0.46, 1, giraffe(0.6, lift(370), "meaa", purr=(9, 0.35))))


@animal
def animal_sad_giraffe():
    return giraffe(1.35, [240, 300, 310, 265, 250, 190], "mmeomm", SIGH, purr=(7, 0.3))


@animal
def animal_happy_monkey():
    """Oo-oo-oo, ah-ah-ah!"""
    return mix(
        (0, 0.7, chatter(monkey, 0.18, [400, 440, 500], "uu")),
        (0.56, 1, chatter(monkey, 0.21, [780, 880, 940], "aae")),
    )


@animal
def animal_sad_monkey():
    hoots = chatter(monkey, 0.27, [520, 480], "uu")
    return mix((0, 0.8, hoots), (0.56, 1, monkey(0.8, droop(520), "uou", SIGH, quaver=(7, 0.03))))


def snort(seconds):
    """Breath through a horse's loose lips."""
    return flutter(whisper(seconds, "ou", [0.2, 1, 0.5, 0]), [34, 24], 0.9)


@animal
def animal_happy_zebra():
    """A foal's whinny."""
    pitch, shake = [560, 1020, 980, 840, 700, 560, 480], ([13, 9], [0.01, 0.1, 0.13])
    whinny = zebra(1.0, pitch, "ieeea", SIGH, quaver=shake, purr=([13, 9], 0.55))
    return mix((0, 1, whinny), (1.03, 0.4, snort(0.3)))


@animal
def animal_sad_zebra():
    nicker = zebra(1.0, droop(420), "eeou", SIGH, bright=0.55, quaver=(8, 0.06), purr=(8, 0.55))
    return mix((0, 1, nicker), (1.05, 0.45, snort(0.5)))


# Autumn

hedgehog = partial(call, size=0.5, bright=0.5, breath=0.25, purr=(55, 0.4))
rabbit = partial(call, size=0.55, bright=0.3, breath=0.12)
squirrel = partial(call, size=0.42, bright=0.7, breath=0.15)
wolf = partial(call, size=0.85, bright=0.45, quaver=(5.5, 0.012))


@small_animal
def animal_happy_hendehog():
    return mix(
        (0, 0.5, snuffles(3, 1900)),
        (0.36, 1, series(0.23, [hedgehog(0.19, lift(pitch), "ui") for pitch in (900, 1020, 1200)])),
    )


@small_animal
def animal_sad_hendehog():
    return mix((0, 0.45, snuffles(2, 1600)), (0.28, 1, whimpers(hedgehog, 980, "iu", 0.28, 0.6)))


@small_animal
def animal_happy_rabbit():
    """Little squeaks that hop."""
    hops = chatter(rabbit, 0.15, [700, 930, 740, 990], "mi")
    return mix((0, 0.85, hops), (0.64, 1, rabbit(0.3, lift(1080), "uii")))


@small_animal
def animal_sad_rabbit():
    sobs = [
        rabbit(seconds, droop(pitch), "mim", SIGH, quaver=(10, 0.03))
        for seconds, pitch in ((0.22, 860), (0.22, 820), (0.65, 780))
    ]
    return series(0.3, sobs)


@small_animal
def animal_happy_squirrel():
    """Chit-chit-chit, and a trill."""
    chits = chatter(squirrel, 0.075, [1400, 1500, 1450, 1600, 1550, 1700, 1750], "ie")
    return mix((0, 1, chits), (0.6, 0.9, squirrel(0.38, lift(1550), "ei", purr=(26, 0.9))))


@small_animal
def animal_sad_squirrel():
    chuks = chatter(squirrel, 0.15, [1300, 1230, 1150], "eu")
    return mix((0, 0.8, chuks), (0.5, 1, squirrel(0.7, droop(1300), "ieu", SIGH, purr=(17, 0.6))))


@animal
def animal_happy_wolf():
    """Wuf, wuf, awoo!"""
    barks = chatter(partial(wolf, bright=0.7, breath=0.35), 0.2, [360, 400], "uau")
    return mix((0, 0.9, barks), (0.44, 1, wolf(0.95, [340, 520, 610, 640, 660, 610], "aouuu")))


@animal
def animal_sad_wolf():
    """A cub's howl."""
    return wolf(1.6, [300, 490, 520, 500, 450, 390, 310], "aouuuu", [0, 0.8, 1, 0.9, 0.7, 0.4, 0])


# Sea

fish = partial(call, size=0.7, bright=0.35, breath=0, purr=(19, 0.65))
jellyfish = partial(call, size=0.6, bright=0.15, breath=0, quaver=(8, 0.09))
lemur = partial(call, size=0.58, bright=0.75, breath=0.12)
turtle = partial(call, size=1.0, bright=0.55, breath=0.25, purr=(33, 0.45))


@animal
def animal_happy_fish():
    """Blub, blub, blub, and a gargled "whee"."""
    blubs = series(0.11, [bubble(pitch, 0.12, 1.1) for pitch in (330, 400, 500, 620)])
    cheer = fish(0.5, lift(680), "uii")
    return mix((0, 1, blubs), (0.45, 0.9, cheer), (0.5, 0.3, bubbles(0.55, 9, 800, 2000)))


@animal
def animal_sad_fish():
    blubs = series(0.24, [bubble(pitch, 0.18, 0.5) for pitch in (430, 350, 280)])
    return mix((0, 1, fish(0.8, droop(540), "uou", SIGH, purr=(13, 0.7))), (0.75, 0.9, blubs))


def glints(gap, names):
    return series(gap, [strike(CHIME, note(name), 0.5, attack=0.01) for name in names.split()])


@animal
def animal_happy_jellyfish():
    """A wobble that glitters."""
    wobbles = series(0.36, [jellyfish(0.42, lift(p), "uoi", quaver=(11, 0.1)) for p in (540, 720)])
    return mix((0, 1, wobbles), (0.35, 0.25, glints(0.1, "C6 E6 G6 C7")))


@animal
def animal_sad_jellyfish():
    wobble = jellyfish(1.3, droop(640), "iouu", SIGH, quaver=([8, 4], 0.08))
    return mix((0, 1, wobble), (0.2, 0.18, glints(0.28, "E6 C6 A5")))


@small_animal
def animal_happy_lemur():
    """Clucks that run up into a whoop."""
    clucks = chatter(lemur, 0.1, [620, 660, 720, 800], "oe")
    whoops = series(0.3, [lemur(0.26, lift(pitch), "uai") for pitch in (900, 1020)])
    return mix((0, 0.75, clucks), (0.43, 1, whoops))


@small_animal
def animal_sad_lemur():
    """The mew with which a lemur calls for its troop."""
    return whimpers(lemur, 780, "miaou", 0.48, 0.75)


@animal
def animal_happy_turtle():
    """A slow, creaky chuckle."""
    chuckle = chatter(turtle, 0.23, [250, 270, 300], "ee")
    return mix((0, 0.85, chuckle), (0.72, 1, turtle(0.45, lift(310), "eai")))


@animal
def animal_sad_turtle():
    groan = turtle(1.1, droop(260), "oaom", SIGH, purr=([34, 20], 0.55))
    return mix((0, 1, groan), (0.9, 0.2, whisper(0.55, "ou")))


# Winter

ant = partial(call, size=0.35, bright=0.6, breath=0.03, quaver=(16, 0.02))
bear = partial(call, size=1.15, bright=0.7, breath=0.18, purr=(27, 0.5))
fox = partial(call, size=0.66, bright=0.7, breath=0.2)
yak = partial(call, size=1.1, bright=0.8, breath=0.07, quaver=(5, 0.008))


@small_animal
def animal_happy_ant():
    """The tiniest "yip-pee, hoo-ray"."""
    return mix(
        (0, 0.8, ant(0.09, arch(1350), "ii", YELP)),
        (0.12, 1, ant(0.22, lift(1650), "ei")),
        (0.42, 0.8, ant(0.1, arch(1450), "uu", YELP)),
        (0.55, 1, ant(0.34, lift(1800), "aei")),
    )


@small_animal
def animal_sad_ant():
    return whimpers(ant, 1600, "oiu", 0.22, 0.6)


@animal
def animal_happy_bear():
    """Ho-ho-ho, from deep in a furry chest."""
    laugh = chatter(partial(bear, breath=0.35), 0.24, [175, 195, 220], "oo")
    return mix((0, 0.9, laugh), (0.74, 1, bear(0.6, lift(215), "oaam")))


@animal
def animal_sad_bear():
    return whimpers(bear, 185, "moaum", 0.5, 0.95)


@animal
def animal_happy_fox():
    """Yip, yip, yip, yow!"""
    yips = chatter(fox, 0.16, [760, 850, 940], "iau")
    return mix((0, 0.9, yips), (0.52, 1, fox(0.38, [700, 1080, 1150, 980], "iaau")))


@animal
def animal_sad_fox():
    return whimpers(partial(fox, bright=0.45, quaver=(9, 0.025)), 900, "iaum", 0.3, 0.8)


@animal
def animal_happy_yak():
    """A grunt, a rising moo, and the bell at its neck."""
    return mix(
        (0, 0.3, puff(0.12, 700)),
        (0, 0.7, yak(0.22, arch(165), "mom", purr=(35, 0.5))),
        (0.3, 1, yak(0.9, [150, 185, 235, 245, 220], "mmuoaou")),
        (0.95, 0.2, glints(0.16, "G5 G5")),
    )


@animal
def animal_sad_yak():
    return yak(1.6, [130, 168, 172, 160, 140, 108], "mmuooum", [0, 0.6, 1, 0.9, 0.7, 0.4, 0])
