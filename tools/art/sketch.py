"""Small scenery for captions, hints and help pages: drops on water, rings, a fingertip,
arrows, the goal line and the ruler, drawn at the size of the picture they go into."""
import math

import cairo
import numpy as np

import draw
import oil
import palette
import pool
import raster


def floating_drop(canvas, diameter, cx, cy, tint=palette.WHITE):
    """A drop resting on the water with a faint shadow below it."""
    d = int(diameter)
    pic = raster.tinted(oil.drop(d), tint)
    pad = max(8, d // 8)
    alpha = np.zeros((d + 2 * pad, d + 2 * pad), np.float32)
    alpha[pad:pad + d, pad:pad + d] = pic[..., 3]
    shade = draw.shadow(alpha.shape[1], alpha.shape[0], alpha, d * 0.03, dx=d * 0.03, dy=d * 0.05, opacity=0.3)
    raster.paste(canvas, shade, int(cx - d / 2 - pad), int(cy - d / 2 - pad))
    raster.paste(canvas, pic, int(cx - d / 2), int(cy - d / 2))


def ring(canvas, diameter, cx, cy, opacity=1.0):
    d = int(diameter)
    a = oil.wave_alpha(d) * opacity
    raster.paste(canvas, raster.fill(palette.WHITE, a), int(cx - d / 2), int(cy - d / 2))


def centred(canvas, pic, cx, cy):
    h, w = pic.shape[:2]
    raster.paste(canvas, pic, int(cx - w / 2), int(cy - h / 2))


def overlay(canvas, paint):
    """Draws paint(ctx) with cairo over the canvas (same size), in place."""
    h, w = canvas.shape[:2]
    surface, ctx = draw.canvas(w, h)
    paint(ctx)
    canvas[:] = raster.over(draw.picture(surface), canvas)
    return canvas


def water_window(w, h, radius, seed=3):
    """A rounded window onto the pool: water with its caustics and a soft inner shade."""
    # a little deeper than the pool itself, so white drops stand out on it
    water = pool.water_colour(w, h, seed=seed)
    water[..., :3] = raster.mix(water[..., :3], palette.TEAL, 0.35)
    mask = draw.mask_of(w, h, lambda c: draw.rounded_rect(c, 2, 2, w - 4, h - 4, radius))
    inner = raster.gaussian_blur(1 - mask, 10) * mask
    water[..., :3] *= (1 - 0.45 * inner)[..., None]
    water[..., 3] = mask
    return water


def finger(canvas, tip_x, tip_y, size, angle=-0.45):
    """A fingertip coming from below right, touching at (tip_x, tip_y), with a tap ripple."""
    def paint(ctx):
        ctx.set_line_width(size * 0.05)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        draw.circle(ctx, tip_x, tip_y, size * 0.22)
        ctx.stroke()
        ctx.set_source_rgba(1, 1, 1, 0.45)
        draw.circle(ctx, tip_x, tip_y, size * 0.34)
        ctx.stroke()
        ctx.save()
        ctx.translate(tip_x, tip_y)
        ctx.rotate(angle)
        wid = size * 0.34
        draw.rounded_rect(ctx, -wid / 2, -wid * 0.1, wid, size * 1.3, wid / 2)
        ctx.set_source_rgba(*palette.INK, 0.85)
        ctx.set_line_width(size * 0.07)
        ctx.stroke_preserve()
        ctx.set_source(draw.vertical_gradient(ctx, 0, size, [(0, (1.0, 0.93, 0.88, 1)), (1, (0.96, 0.84, 0.78, 1))]))
        ctx.fill()
        draw.rounded_rect(ctx, -wid * 0.3, wid * 0.05, wid * 0.6, wid * 0.62, wid * 0.26)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.fill()
        ctx.restore()
    return overlay(canvas, paint)


def arrow(canvas, points, width, colour=palette.GOLD, alpha=1.0):
    """A bold arrow along the polyline (or single curve through 3 points) ending in a head."""
    def paint(ctx):
        (x0, y0), (x1, y1) = points[-2], points[-1]
        a = math.atan2(y1 - y0, x1 - x0)
        head = width * 2.2
        bx, by = x1 - head * 0.8 * math.cos(a), y1 - head * 0.8 * math.sin(a)
        ctx.move_to(*points[0])
        if len(points) == 3:
            ctx.curve_to(*points[1], *points[1], bx, by)
        else:
            ctx.line_to(bx, by)
        path = ctx.copy_path()
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(*palette.INK, 0.7 * alpha)
        ctx.set_line_width(width + 8)
        ctx.stroke()
        def tip():
            ctx.move_to(x1, y1)
            ctx.line_to(x1 - head * math.cos(a - 0.5), y1 - head * math.sin(a - 0.5))
            ctx.line_to(x1 - head * math.cos(a + 0.5), y1 - head * math.sin(a + 0.5))
            ctx.close_path()
        tip()
        ctx.set_line_width(8)
        ctx.stroke()
        ctx.append_path(path)
        ctx.set_source_rgba(*colour, alpha)
        ctx.set_line_width(width)
        ctx.stroke()
        tip()
        ctx.fill()
    return overlay(canvas, paint)


def cross(canvas, cx, cy, size, colour=palette.WARN):
    def paint(ctx):
        for w, c in ((size * 0.32, palette.INK), (size * 0.2, colour)):
            ctx.move_to(cx - size / 2, cy - size / 2)
            ctx.line_to(cx + size / 2, cy + size / 2)
            ctx.move_to(cx + size / 2, cy - size / 2)
            ctx.line_to(cx - size / 2, cy + size / 2)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_line_width(w)
            ctx.set_source_rgba(*c, 1)
            ctx.stroke()
    return overlay(canvas, paint)


def goal_line(canvas, y, x0, x1, height):
    """The goal line: a thin dashed warm band."""
    def paint(ctx):
        dash = height * 2.2
        x = x0
        while x < x1:
            draw.rounded_rect(ctx, x, y - height / 2, min(dash, x1 - x), height, height / 2)
            x += dash * 1.7
        ctx.set_source_rgba(*palette.WARN, 0.95)
        ctx.fill()
    return overlay(canvas, paint)


def burst_flecks(canvas, cx, cy, radius, count=10, size=8):
    def paint(ctx):
        for i in range(count):
            a = i * 2 * math.pi / count + 0.3
            r = radius * (1.0 if i % 2 else 0.8)
            draw.circle(ctx, cx + r * math.cos(a), cy + r * math.sin(a), size * (1 if i % 2 else 0.7))
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.fill()
    return overlay(canvas, paint)


def ruler(canvas, x0, y, cm, cells, height, level=None):
    """A strip ruler: cells of cm pixels with centimetre and half marks; a gauge bar of level
    centimetres below it."""
    def paint(ctx):
        w = cm * cells
        draw.rounded_rect(ctx, x0, y, w, height, height * 0.25)
        ctx.set_source_rgba(*palette.ENAMEL, 0.95)
        ctx.fill_preserve()
        ctx.set_line_width(3)
        ctx.set_source_rgba(*palette.INK, 0.6)
        ctx.stroke()
        ctx.set_source_rgba(*palette.INK, 0.85)
        for i in range(1, cells):
            ctx.move_to(x0 + i * cm, y)
            ctx.line_to(x0 + i * cm, y + height * 0.6)
        ctx.set_line_width(4)
        ctx.stroke()
        for i in range(cells):
            ctx.move_to(x0 + (i + 0.5) * cm, y)
            ctx.line_to(x0 + (i + 0.5) * cm, y + height * 0.32)
        ctx.set_line_width(3)
        ctx.stroke()
        if level is not None:
            draw.rounded_rect(ctx, x0, y + height + 6, cm * level, height * 0.4, height * 0.2)
            ctx.set_source(draw.vertical_gradient(ctx, y + height, y + height * 1.4, [
                (0, palette.GOLD + (1,)), (1, palette.WARN + (1,))]))
            ctx.fill()
    return overlay(canvas, paint)


def label(canvas, text, cx, cy, size, colour=palette.WHITE):
    """A short bold label with a dark outline, such as "+120" or "x2"."""
    def paint(ctx):
        draw.font(ctx, size)
        draw.text_path_centred(ctx, text, cx, cy)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_width(size * 0.18)
        ctx.set_source_rgba(*palette.INK, 0.9)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*colour, 1)
        ctx.fill()
    return overlay(canvas, paint)
