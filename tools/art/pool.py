"""The pool: water over the pale basin, its caustic overlay, the wall and the goal line."""
import numpy as np

import draw
import noise
import palette
import raster


def water_colour(w, h, seed=11):
    """Opaque water seen from above: teal at the walls to light aqua in the middle, with soft
    caustics; shared with the house adverts so they show the same pool."""
    x, y = raster.coords(w, h)
    # soft minimum of the distances to the four walls, so the corners darken a little more
    ex, ey = np.maximum(w / 2 - np.abs(x), 1), np.maximum(h / 2 - np.abs(y), 1)
    edge = (ex ** -3 + ey ** -3) ** (-1 / 3)
    depth = 1 - raster.smoothstep(-0.1 * min(w, h), 0.55 * min(w, h), edge)
    centre = np.hypot(x / (w / 2), y / (h / 2)) / np.sqrt(2)
    t = np.clip(0.7 * depth ** 1.6 + 0.45 * centre ** 1.8, 0, 1)
    colour = raster.mix(palette.LIGHT_AQUA, palette.AQUA, raster.smoothstep(0.0, 0.45, t))
    colour = raster.mix(colour, palette.TEAL, raster.smoothstep(0.3, 0.8, t))
    colour = raster.mix(colour, palette.DEEP_TEAL, raster.smoothstep(0.7, 1.0, t))
    # broad light from the upper left
    light = np.exp(-(((x + w * 0.3) / w) ** 2 + ((y + h * 0.3) / h) ** 2) * 3.0)
    colour = colour + 0.035 * light[..., None]
    cell = 145.0
    c = noise.caustic(w, h, max(1, round(w / cell)), max(1, round(h / cell)), seed, 14.0)
    c = raster.gaussian_blur(c, 2.2, wrap=True)
    ripple = c * (0.11 * (1 - 0.6 * t))
    colour = colour + ripple[..., None] * np.array([0.85, 1.0, 0.95], np.float32)
    return raster.fill(np.clip(colour, 0, 1), np.ones((h, w), np.float32))


def water():
    return water_colour(1024, 2048)


def caustics():
    """White caustic net on transparent, laid over the water to move gently."""
    c = raster.gaussian_blur(noise.caustic(512, 512, 4, 4, 5, 12.0), 2.5, wrap=True)
    return raster.fill(palette.WHITE, 0.55 * c)


def wall():
    """A rounded enamel coping seen from above, lit from the upper left; lengthwise it is plain
    (only a faint grain) so stretching it shows no seams."""
    w, h = 128, 1024
    x, y = raster.coords(w, h)
    s = np.abs(x) / (w / 2)
    # flat top with rounded shoulders: height profile, then its slope for the normal
    shoulder = np.clip((s - 0.35) / 0.65, 0, 1)
    height = np.sqrt(1 - shoulder ** 2) * 0.55
    slope = np.gradient(height, axis=1) * (w / 2)
    n = np.stack([-slope, np.zeros_like(slope), np.ones_like(slope)], -1)
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    light = np.array([-0.55, -0.45, 0.70], np.float32)
    light /= np.linalg.norm(light)
    diffuse = np.clip(n @ light, 0, 1)
    half = light + np.array([0, 0, 1], np.float32)
    half /= np.linalg.norm(half)
    facing = np.clip(n @ half, 0, 1)
    specular = 0.12 * facing ** 16 + 0.5 * facing ** 220
    rng = np.random.RandomState(21)
    grain = raster.gaussian_blur(rng.normal(0, 1, (h, w)).astype(np.float32), 1.2, wrap=(True, False))
    grain = np.repeat(raster.gaussian_blur(grain[::8], 1.0, wrap=(True, False)), 8, axis=0)
    base = np.array(palette.ENAMEL, np.float32)
    shade = 0.62 + 0.42 * diffuse + 0.03 * grain
    colour = base * shade[..., None] + specular[..., None]
    # the glaze picks up the water's colour on the shoulder turned away from the light
    water_side = np.clip(n[..., 0], 0, 1) ** 2
    colour = raster.mix(colour, np.array(palette.TEAL) * 1.2, 0.22 * water_side)
    # a thin dark groove where the wall meets the water and the deck
    groove = raster.smoothstep(0.94, 1.0, s)
    colour = raster.mix(colour, np.array(palette.INK) * 1.6, groove * 0.75)
    return raster.fill(np.clip(colour, 0, 1), np.ones((h, w), np.float32))


def goal_line():
    """Warm dashed band; 16 whole dashes across, so it also tiles sideways."""
    w, h, period, dash = 1024, 32, 64, 38
    surface, ctx = draw.canvas(w, h)
    for k in range(-1, w // period + 1):
        draw.rounded_rect(ctx, k * period + (period - dash) / 2, h / 2 - 5, dash, 10, 5)
    g = draw.vertical_gradient(ctx, h / 2 - 5, h / 2 + 5,
                               [(0, (1.0, 0.66, 0.45, 0.95)), (1, (0.93, 0.30, 0.20, 0.95))])
    ctx.set_source(g)
    ctx.fill()
    dashes = draw.picture(surface)
    band_alpha = np.zeros((h, w), np.float32)
    band_alpha[h // 2 - 2:h // 2 + 2] = 0.22
    glow = raster.gaussian_blur(dashes[..., 3], 3.5, wrap=(False, True)) * 0.45
    out = raster.fill(palette.WARN, glow)
    out = raster.over(raster.fill(palette.WARN, band_alpha), out)
    return raster.over(dashes, out)


PICTURES = {
    'Texture/Pool/Water': water,
    'Texture/Pool/Caustics': caustics,
    'Texture/Pool/Wall': wall,
    'Texture/Pool/GoalLine': goal_line,
}
