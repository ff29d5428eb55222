"""The "tap here" marker: a fingertip dot with a ring that swells and fades over three frames."""
import numpy as np

import palette
import raster

SIZE = 256
# (ring radius, ring opacity) per frame, played in order and repeated
FRAMES = [(54, 0.95), (78, 0.65), (102, 0.32)]


def tap(frame):
    ring_radius, opacity = FRAMES[frame]
    r = raster.radius(SIZE, SIZE)
    ring = np.exp(-((r - ring_radius) / 4.5) ** 2) * opacity
    dot = np.clip(30 - r + 0.75, 0, 1.5) / 1.5 * (0.92 - 0.1 * frame)
    glow = 0.35 * np.exp(-(r / 40) ** 2)
    white = raster.fill(palette.WHITE, np.clip(np.maximum(ring, dot) + glow * (1 - dot), 0, 1))
    # a soft dark under-shadow keeps the marker readable over the light middle of the pool
    shade = np.exp(-((r - ring_radius) / 9) ** 2) * opacity * 0.3 + np.clip(36 - r, 0, 8) / 8 * 0.25
    return raster.over(white, raster.fill(palette.INK, np.clip(shade * raster.smoothstep(128, 118, r), 0, 1)))


PICTURES = {'Texture/Indicator/Tap%d' % i: (lambda i=i: tap(i)) for i in range(len(FRAMES))}
