"""Cairo drawing helpers shared by the interface, icons, adverts and effects."""
import math

import cairo
import numpy as np

import palette
import raster

FONT = 'Noto Sans CJK JP'


def canvas(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def mask_of(w, h, shape):
    """Alpha field (0..1) of a shape drawn by shape(ctx) and filled."""
    surface, ctx = canvas(w, h)
    shape(ctx)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    return raster.from_surface(surface)[..., 3]


def shadow(w, h, alpha_field, blur, dx=0.0, dy=0.0, opacity=0.5, colour=(0.0, 0.09, 0.11)):
    """A soft shadow picture of an alpha field, blurred and offset."""
    a = np.roll(alpha_field, (int(round(dy)), int(round(dx))), axis=(0, 1))
    a = raster.gaussian_blur(a, blur) * opacity
    return raster.fill(colour, np.clip(a, 0, 1))


def vertical_gradient(ctx, y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *colour)
    return g


def picture(surface):
    return raster.from_surface(surface)


def font(ctx, size, bold=True):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_path_centred(ctx, text, cx, cy):
    """Adds the text's outline to the path, its ink box centred on (cx, cy)."""
    xb, yb, tw, th, _, _ = ctx.text_extents(text)
    ctx.move_to(cx - tw / 2 - xb, cy - th / 2 - yb)
    ctx.text_path(text)


def dark_glass(ctx, line_width, line_alpha, fill_alpha=0.75):
    """Fills the current path with the interface's translucent dark teal and rims it white."""
    ctx.set_source_rgba(*palette.PANEL, fill_alpha)
    ctx.fill_preserve()
    ctx.set_line_width(line_width)
    ctx.set_source_rgba(1, 1, 1, line_alpha)
    ctx.stroke()
