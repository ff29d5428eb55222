"""The oil drop and its burst ring, both drawn white so the code's tints show true, and the
burst mark: the cue for drops big enough to burst that does not lean on their tint."""
import numpy as np

import raster

LIGHT = np.array([-0.5, -0.55, 0.67], np.float32) / np.linalg.norm([-0.5, -0.55, 0.67])

# The burst ring's brightest radius as a fraction of the picture's half-size; the burst reach
# in the code is measured against this radius.
WAVE_RADIUS = 239 / 256


def drop(size):
    """A drop seen from above filling a size x size picture, transparent outside the disc."""
    R = size / 2
    x, y = raster.coords(size, size)
    r = np.hypot(x, y)
    rn = r / (R - 1)
    theta = np.arctan2(y, x)
    # a flat lens: the normal tilts towards the rim, lit from the upper left
    s = 0.75 * np.clip(rn, 0, 1)
    nz = np.sqrt(1 - s ** 2)
    n = np.stack([x / np.maximum(r, 1e-6) * s, y / np.maximum(r, 1e-6) * s, nz], -1)
    diffuse = n @ LIGHT
    lightness = 0.85 + 0.09 * diffuse
    colour = np.repeat(lightness[..., None], 3, -1)
    # soft darker rim, slightly cool
    rim = raster.smoothstep(0.72, 1.0, rn) ** 1.6
    colour *= raster.mix((1, 1, 1), (0.70, 0.76, 0.80), rim)
    # faint thin-film rainbow near the rim, swirled a little around the drop
    band = np.exp(-((rn - 0.85) / 0.075) ** 2)
    phase = 2.5 * rn + 0.35 * np.sin(2 * theta + 1.3) + 0.15 * np.sin(5 * theta + 0.4)
    film = 0.5 + 0.5 * np.cos(2 * np.pi * (phase[..., None] + np.array([0.0, 1 / 3, 2 / 3])))
    film = raster.mix((1, 1, 1), film, 0.85)
    colour = raster.mix(colour, colour * 0.45 + film * 0.62, 0.26 * band)
    # light gathered just inside the rim opposite the light, and a thin bright refraction line
    away = np.clip(np.cos(theta - np.arctan2(0.55, 0.5)), 0, 1) ** 2
    colour += (0.10 * away * np.exp(-((rn - 0.9) / 0.05) ** 2))[..., None]
    colour += (0.05 * np.exp(-((rn - 0.965) / 0.012) ** 2))[..., None]
    colour = raster.mix(colour, (0.55, 0.62, 0.66), raster.smoothstep(0.975, 1.0, rn) * 0.6)
    # small specular highlight towards the upper left
    hx, hy = x / R + 0.40, y / R + 0.44
    u, v = (hx + hy) / np.sqrt(2), (hx - hy) / np.sqrt(2)
    spot = 1 - raster.smoothstep(0.75, 1.15, np.hypot(u / 0.075, v / 0.13))
    glow = np.exp(-((hx ** 2 + hy ** 2) / 0.06))
    colour = raster.mix(colour, (1, 1, 1), np.clip(spot + 0.35 * glow, 0, 1))
    inside = np.clip(R - r, 0, 1.5) / 1.5
    alpha = (0.93 + 0.07 * rim) * inside
    return raster.fill(np.clip(colour, 0, 1), alpha)


def wave_alpha(size):
    """Ring alpha: a bright thin crest at WAVE_RADIUS, a short fall outwards, a softer wake
    inwards."""
    R = size / 2
    r = raster.radius(size, size)
    peak = WAVE_RADIUS * R
    out = np.exp(-((r - peak) / (0.018 * R)) ** 2)
    inner = np.exp(-((peak - r) / (0.06 * R)) ** 2) * 0.8 + np.exp(-((peak - r) / (0.25 * R)) ** 2) * 0.2
    alpha = np.where(r >= peak, out, np.maximum(inner, 0.0))
    return (alpha * raster.smoothstep(R, R - 2, r)).astype(np.float32)


def wave():
    size = 512
    a = wave_alpha(size)
    # the crest is hot white, the wake slightly aqua so it reads as water being pushed
    colour = raster.mix((0.80, 0.97, 1.0), (1, 1, 1), a ** 2)
    return raster.fill(colour, a)


# The burst mark's ring as a fraction of the half-size: just inside the drop's darker rim.
MARK_RING_RADIUS = 0.84
MARK_INK = (0.04, 0.17, 0.23)  # the interface's dark teal, dark against any tint


def burst_mark():
    """A thin dark ring with a light edge inside the rim and a small four-pointed star at the
    centre (where a tap bursts the drop), drawn in its own colours over a drop of any tint."""
    size = 512
    R = size / 2
    x, y = raster.coords(size, size)
    r = np.hypot(x, y) / R
    theta = np.arctan2(y, x)
    ring = np.exp(-((r - MARK_RING_RADIUS) / 0.022) ** 2)
    ring_edge = np.exp(-((r - MARK_RING_RADIUS) / 0.042) ** 2)
    # a star whose points lie on the axes: its edge radius swings between waist and tip
    tip, waist = 0.20, 0.07
    edge = waist + (tip - waist) * np.abs(np.cos(2 * theta)) ** 6
    pixel = 1 / R
    star = 1 - raster.smoothstep(edge - pixel, edge + pixel, r)
    star_edge = 1 - raster.smoothstep(edge + 3 * pixel, edge + 6 * pixel, r)
    ink = np.maximum(ring, star)
    halo = np.maximum(0.55 * ring_edge, 0.85 * star_edge)
    alpha = np.clip(np.maximum(ink, halo), 0, 1)
    colour = raster.mix((1, 1, 1), MARK_INK, np.clip(ink / np.maximum(alpha, 1e-6), 0, 1))
    return raster.fill(colour, alpha)


PICTURES = {
    'Texture/Oil/Oil': lambda: drop(512),
    'Texture/Oil/Wave': wave,
    'Texture/Oil/BurstMark': burst_mark,
}
