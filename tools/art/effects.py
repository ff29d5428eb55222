"""Burst and finger effects: flecks, sparkles, the trail's wake and the score pearl."""
import numpy as np

import palette
import raster


def particle():
    """Soft round fleck: a bright core melting into a halo, zero at the picture's edge."""
    size = 64
    rn = raster.radius(size, size) / (size / 2)
    a = 0.75 * np.exp(-(rn / 0.42) ** 2) + 0.25 * np.exp(-(rn / 0.18) ** 2)
    return raster.fill(palette.WHITE, a * raster.smoothstep(1.0, 0.85, rn))


def spark():
    """Four-point sparkle: two thin tapering rays crossed on a small glow."""
    size = 64
    x, y = raster.coords(size, size)
    x, y = x / (size / 2), y / (size / 2)
    def ray(along, across):
        taper = np.clip(1 - np.abs(along), 0, 1)
        return np.exp(-(across / (0.02 + 0.07 * taper ** 2)) ** 2) * taper ** 1.5
    rn = np.hypot(x, y)
    a = np.maximum(ray(x, y), ray(y, x))
    a = np.clip(a + 0.9 * np.exp(-(rn / 0.12) ** 2) + 0.3 * np.exp(-(rn / 0.35) ** 2), 0, 1)
    return raster.fill(palette.WHITE, a * raster.smoothstep(1.0, 0.9, rn))


def trail():
    """Luminous wake across the trail (v), bright at its head (u = 0) and thinning to nothing
    at its tail (u = 1)."""
    w, h = 64, 16
    x, y = raster.coords(w, h, cx=0)
    u, v = x / w, y / (h / 2)
    fade = (1 - u) ** 1.3 * raster.smoothstep(0.0, 0.06, u + 0.03)
    width = 0.35 + 0.45 * (1 - u)
    a = np.exp(-(v / width) ** 2) * fade
    core = np.exp(-(v / (width * 0.35)) ** 2) * fade
    colour = raster.mix((0.75, 0.96, 1.0), (1, 1, 1), core)
    return raster.fill(colour, np.clip(a * raster.smoothstep(1.0, 0.8, np.abs(v)), 0, 1))


def score_token():
    """A small glossy golden pearl with a faint halo so it reads over light water."""
    size = 128
    x, y = raster.coords(size, size)
    R = 46.0
    r = np.hypot(x, y)
    rn = np.clip(r / R, 0, 1)
    nz = np.sqrt(1 - rn ** 2)
    n = np.stack([x / R, y / R, nz], -1)
    light = np.array([-0.5, -0.6, 0.62], np.float32)
    light /= np.linalg.norm(light)
    diffuse = np.clip(n @ light, 0, 1)
    half = light + np.array([0, 0, 1], np.float32)
    half /= np.linalg.norm(half)
    specular = np.clip(n @ half, 0, 1) ** 140
    body = raster.mix((0.78, 0.47, 0.12), palette.GOLD, diffuse ** 0.8)
    body = raster.mix(body, (1.0, 0.97, 0.88), diffuse ** 5)
    # pearly sheen: a pink-to-aqua play of colour towards the rim
    theta = np.arctan2(y, x)
    sheen = raster.mix((1.0, 0.72, 0.78), (0.70, 0.95, 0.92), 0.5 + 0.5 * np.sin(theta * 2 + 0.8))
    body = raster.mix(body, sheen, 0.28 * raster.smoothstep(0.6, 1.0, rn))
    # light bounced up from the water on the lower right
    bounce = np.clip(n @ np.array([0.55, 0.6, 0.3], np.float32), 0, 1) ** 3
    body = body + 0.18 * bounce[..., None] * np.array([0.7, 1.0, 0.95], np.float32)
    body = raster.mix(body, (1, 1, 1), raster.smoothstep(0.25, 0.6, specular))
    disc = np.clip(R - r + 0.75, 0, 1.5) / 1.5
    pearl = raster.fill(np.clip(body, 0, 1), disc)
    halo = raster.fill(palette.GOLD, 0.32 * np.exp(-((r - R) / 10) ** 2) * (r > R - 2)
                       * raster.smoothstep(64, 58, r))
    return raster.over(pearl, halo)


PICTURES = {
    'Texture/Effect/Particle': particle,
    'Texture/Effect/Spark': spark,
    'Texture/Effect/Trail': trail,
    'Texture/Effect/ScoreToken': score_token,
}
