"""The random choices of a test, from a seed that is printed, so that a failure can be replayed:
WRENLY_TEST_SEED=N gives the choices of the run that printed "seed N"."""
import os
import random


def replayable_random():
    seed = int(os.environ.get("WRENLY_TEST_SEED") or random.randrange(2**32))
    print("seed %d" % seed, flush=True)
    return random.Random(seed)
