"""Test pictures for the engine's own checks."""
import numpy as np

import palette
import raster


def checker():
    """8 x 8 squares of two tones; an even count, so repeats across uv tiling line up."""
    size, squares = 256, 8
    y, x = np.mgrid[0:size, 0:size] // (size // squares)
    odd = ((x + y) % 2).astype(np.float32)
    colour = raster.mix((0.93, 0.96, 0.95), palette.TEAL, odd)
    return raster.fill(colour, np.ones((size, size), np.float32))


PICTURES = {'Texture/Demo/Checker': checker}
