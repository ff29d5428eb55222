"""Full-screen fade and flash pictures, drawn white and tinted by the code."""
import numpy as np

import palette
import raster


def fade():
    return raster.fill(palette.WHITE, np.ones((64, 64), np.float32))


def fade_edge():
    """The flash: opaque at the screen's border, fading to clear in the middle, so a flash
    glows in from the edges without hiding the play."""
    size = 256
    x, y = raster.coords(size, size)
    ex, ey = size / 2 - np.abs(x), size / 2 - np.abs(y)
    edge = (np.maximum(ex, 0.5) ** -3 + np.maximum(ey, 0.5) ** -3) ** (-1 / 3) / (size / 2)
    return raster.fill(palette.WHITE, 1 - raster.smoothstep(0.0, 0.75, edge) ** 0.8)


PICTURES = {
    'Texture/Fade/Fade': fade,
    'Texture/Fade/FadeEdge': fade_edge,
}
