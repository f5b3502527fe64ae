"""Chance that repeats: a clip's throws depend on its name alone, whichever thread records it."""

import threading
import zlib

import numpy as np

_local = threading.local()


def seed(name):
    _local.generator = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _local.generator.uniform(low, high)


def normal(count):
    return _local.generator.standard_normal(count)
