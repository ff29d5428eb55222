"""The program's icon: one glossy drop floating on a rounded tile of teal water. Drawn as a
picture (the window's icon and the desktop's sizes) and as a scalable SVG of the same shapes."""
import numpy as np

import palette
import raster
import sketch

SIZE = 256
MARGIN = 8                       # the tile leaves a small transparent margin, as desktop icons do
CORNER = 44                      # the tile's corner radius
RING = 216                       # the pale ring of displaced water around the drop
DROP = 150                       # the drop's diameter, a touch above the centre
RING_CENTRE = (SIZE / 2, SIZE / 2 + 4)
DROP_CENTRE = (SIZE / 2, SIZE / 2 - 2)
TINT = (1.0, 0.86, 0.55)


def icon():
    water = sketch.water_window(SIZE - 2 * MARGIN, SIZE - 2 * MARGIN, CORNER, seed=7)
    water[..., :3] = raster.mix(water[..., :3], palette.TEAL, 0.25)
    tile = raster.blank(SIZE, SIZE)
    raster.paste(tile, water, MARGIN, MARGIN)
    sketch.ring(tile, RING, *RING_CENTRE, opacity=0.35)
    sketch.floating_drop(tile, DROP, *DROP_CENTRE, tint=TINT)
    tile[..., 3] = np.minimum(tile[..., 3], water_alpha(water))
    return tile


def water_alpha(water):
    """The tile's own outline, so the ring and the shadow stay inside it."""
    a = np.zeros((SIZE, SIZE), np.float32)
    a[MARGIN:MARGIN + water.shape[0], MARGIN:MARGIN + water.shape[1]] = water[..., 3]
    return a


def hex_colour(rgb, k=1.0):
    return '#' + ''.join('%02x' % round(min(max(c * k, 0), 1) * 255) for c in rgb)


def svg():
    """The same icon as shapes and gradients: the water's depth, the ring's crest and wake, the
    drop's shadow, body, darker rim and highlight."""
    water = [raster.mix(c, palette.TEAL, 0.25) for c in
             (palette.LIGHT_AQUA, palette.AQUA, palette.TEAL, palette.DEEP_TEAL)]
    drop_r, ring_r = DROP / 2, RING / 2 * 239 / 256
    (dx, dy), (rx, ry) = DROP_CENTRE, RING_CENTRE
    tile = SIZE - 2 * MARGIN - 4
    rim = raster.mix((1, 1, 1), (0.70, 0.76, 0.80), 1.0) * np.asarray(TINT)
    hx, hy = dx - 0.40 * drop_r, dy - 0.44 * drop_r
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <defs>
    <radialGradient id="water" cx="0.45" cy="0.45" r="0.75">
      <stop offset="0" stop-color="{hex_colour(water[0])}"/>
      <stop offset="0.35" stop-color="{hex_colour(water[1])}"/>
      <stop offset="0.7" stop-color="{hex_colour(water[2])}"/>
      <stop offset="1" stop-color="{hex_colour(water[3])}"/>
    </radialGradient>
    <radialGradient id="shade" cx="0.5" cy="0.5" r="0.72">
      <stop offset="0.6" stop-color="{hex_colour(palette.INK)}" stop-opacity="0"/>
      <stop offset="1" stop-color="{hex_colour(palette.INK)}" stop-opacity="0.35"/>
    </radialGradient>
    <radialGradient id="wake" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.55" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="0.93" stop-color="#ffffff" stop-opacity="0.14"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="drop" cx="0.46" cy="0.45" r="0.56">
      <stop offset="0" stop-color="{hex_colour(TINT, 0.92)}"/>
      <stop offset="0.7" stop-color="{hex_colour(TINT, 0.89)}"/>
      <stop offset="0.92" stop-color="{hex_colour(rim, 0.92)}"/>
      <stop offset="1" stop-color="{hex_colour(rim, 0.80)}"/>
    </radialGradient>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <filter id="blur" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="{DROP * 0.03:.1f}"/>
    </filter>
    <clipPath id="tile">
      <rect x="{MARGIN + 2}" y="{MARGIN + 2}" width="{tile}" height="{tile}" rx="{CORNER}"/>
    </clipPath>
  </defs>
  <g clip-path="url(#tile)">
    <rect x="{MARGIN + 2}" y="{MARGIN + 2}" width="{tile}" height="{tile}" fill="url(#water)"/>
    <rect x="{MARGIN + 2}" y="{MARGIN + 2}" width="{tile}" height="{tile}" fill="url(#shade)"/>
    <circle cx="{rx}" cy="{ry}" r="{ring_r + 2:.1f}" fill="url(#wake)"/>
    <circle cx="{rx}" cy="{ry}" r="{ring_r:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>
    <circle cx="{dx + DROP * 0.03:.1f}" cy="{dy + DROP * 0.05:.1f}" r="{drop_r}" fill="{hex_colour(palette.INK)}" fill-opacity="0.3" filter="url(#blur)"/>
    <circle cx="{dx}" cy="{dy}" r="{drop_r}" fill="url(#drop)"/>
    <circle cx="{dx}" cy="{dy}" r="{drop_r - 1.5}" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="1.5"/>
    <circle cx="{hx:.1f}" cy="{hy:.1f}" r="{drop_r * 0.25:.1f}" fill="url(#glow)"/>
    <ellipse cx="{hx:.1f}" cy="{hy:.1f}" rx="{drop_r * 0.075:.1f}" ry="{drop_r * 0.13:.1f}" transform="rotate(45 {hx:.1f} {hy:.1f})" fill="#ffffff" fill-opacity="0.6"/>
  </g>
</svg>
'''


PICTURES = {
    'Texture/Icon/Icon': icon,
}
