"""Test pictures for the engine's own checks."""
import numpy as np

import palette
import raster
import sketch


def checker():
    """8 x 8 squares of two tones; an even count, so repeats across uv tiling line up."""
    size, squares = 256, 8
    y, x = np.mgrid[0:size, 0:size] // (size // squares)
    odd = ((x + y) % 2).astype(np.float32)
    colour = raster.mix((0.93, 0.96, 0.95), palette.TEAL, odd)
    return raster.fill(colour, np.ones((size, size), np.float32))


# The recording pointer: a fingertip coming from the right whose tip sits a quarter across
# and 0.65 down the picture, where the recording cursor puts the mouse.
CURSOR_SIZE, CURSOR_TIP, FINGER, ANGLE = 128, (32, 83), 50, -1.0


def cursor():
    return sketch.finger(raster.blank(CURSOR_SIZE, CURSOR_SIZE), *CURSOR_TIP, FINGER, ANGLE)


def cursor_down():
    """The fingertip pressing: a gold disc under the tip."""
    canvas = raster.blank(CURSOR_SIZE, CURSOR_SIZE)

    def paint(ctx):
        ctx.set_source_rgba(*palette.GOLD, 0.55)
        ctx.arc(CURSOR_TIP[0], CURSOR_TIP[1], 20, 0, 6.2831853)
        ctx.fill()
    return sketch.finger(sketch.overlay(canvas, paint), *CURSOR_TIP, FINGER, ANGLE + 0.1)


PICTURES = {'Texture/Demo/Checker': checker, 'Texture/Demo/Cursor': cursor,
            'Texture/Demo/CursorDown': cursor_down}
