"""The program's icon: one glossy drop floating on a rounded tile of teal water."""
import numpy as np

import palette
import raster
import sketch

SIZE = 256


def icon():
    # the tile leaves a small transparent margin, as desktop icons do
    water = sketch.water_window(SIZE - 16, SIZE - 16, 44, seed=7)
    water[..., :3] = raster.mix(water[..., :3], palette.TEAL, 0.25)
    tile = raster.blank(SIZE, SIZE)
    raster.paste(tile, water, 8, 8)
    # the drop a touch above the centre, with a pale ring of displaced water around it
    sketch.ring(tile, 216, SIZE / 2, SIZE / 2 + 4, opacity=0.35)
    sketch.floating_drop(tile, 150, SIZE / 2, SIZE / 2 - 2, tint=(1.0, 0.86, 0.55))
    tile[..., 3] = np.minimum(tile[..., 3], water_alpha(water))
    return tile


def water_alpha(water):
    """The tile's own outline, so the ring and the shadow stay inside it."""
    a = np.zeros((SIZE, SIZE), np.float32)
    a[8:8 + water.shape[0], 8:8 + water.shape[1]] = water[..., 3]
    return a


PICTURES = {
    'Texture/Icon/Icon': icon,
}
