"""Dialog, toast, telop and balloon pictures, the ruler pieces and the capture watermark."""
import cairo

import draw
import lettering
import palette
import raster
import ui


def separator():
    """A thin white rule that fades out at both ends; stretch it lengthwise."""
    w, h = 512, 16
    surface, ctx = draw.canvas(w, h)
    g = cairo.LinearGradient(0, 0, w, 0)
    for offset, a in ((0, 0), (0.15, 0.55), (0.85, 0.55), (1, 0)):
        g.add_color_stop_rgba(offset, 1, 1, 1, a)
    draw.rounded_rect(ctx, 0, 6, w, 4, 2)
    ctx.set_source(g)
    ctx.fill()
    return draw.picture(surface)


def toast():
    """A pill of dark glass: 9-slice with 64 px borders (the ends stay round)."""
    w, h, m = 256, 128, 10
    def shape(ctx):
        draw.rounded_rect(ctx, m, m - 2, w - 2 * m, h - 2 * m - 4, (h - 2 * m - 4) / 2)
    surface, ctx = draw.canvas(w, h)
    shape(ctx)
    draw.dark_glass(ctx, 3, 0.35, fill_alpha=0.85)
    return ui.with_shadow(w, h, draw.picture(surface), shape, blur=5, dy=4, opacity=0.45)


def telop_band():
    """The greeting band across the screen: dark glass with light rules along both edges,
    the same along its length so it stretches sideways."""
    w, h = 64, 128
    surface, ctx = draw.canvas(w, h)
    ctx.rectangle(0, 12, w, h - 24)
    ctx.set_source(draw.vertical_gradient(ctx, 12, h - 12, [
        (0, palette.PANEL + (0.55,)), (0.5, palette.PANEL + (0.78,)), (1, palette.PANEL + (0.55,))]))
    ctx.fill()
    for y in (12, h - 15):
        ctx.rectangle(0, y, w, 3)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(w, h, body[..., 3], 4, dy=3, opacity=0.35))


def balloon_body():
    """The hint balloon without content: a 9-slice white-rimmed dark glass panel, 96 px borders."""
    return balloon_panel(384, 384, 56)


def balloon_panel(w, h, radius, margin=16):
    k = radius / 56
    def shape(ctx):
        draw.rounded_rect(ctx, margin, margin - 4, w - 2 * margin, h - 2 * margin, radius)
    surface, ctx = draw.canvas(w, h)
    shape(ctx)
    ctx.set_source(draw.vertical_gradient(ctx, margin, h - margin, [
        (0, palette.PANEL + (0.86,)), (1, tuple(c * 0.75 for c in palette.PANEL) + (0.92,))]))
    ctx.fill_preserve()
    ctx.set_line_width(6 * k)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.stroke()
    return ui.with_shadow(w, h, draw.picture(surface), shape, blur=8 * k, dy=6 * k, opacity=0.5)


def balloon_tail():
    """Texture of the balloon's tail line: u runs along the line, v across it; white with a
    soft edge so the narrowing line stays smooth."""
    w, h = 64, 32
    surface, ctx = draw.canvas(w, h)
    ctx.set_source(draw.vertical_gradient(ctx, 0, h, [
        (0, (1, 1, 1, 0)), (0.2, (1, 1, 1, 0.95)), (0.8, (1, 1, 1, 0.95)), (1, (1, 1, 1, 0))]))
    ctx.paint()
    return draw.picture(surface)


# ruler pieces: one centimetre cell each, 256 x 128; the centimetre mark lies on the right edge
RULER_W, RULER_H = 256, 128


def ruler_piece(kind):
    w, h = RULER_W, RULER_H
    top, bottom = 20, h - 20
    surface, ctx = draw.canvas(w, h)
    left = 28 if kind == 'Start' else 0
    right = w - 28 if kind == 'End' else w
    r = 22
    # the strip, with round caps on the first and last piece only
    ctx.new_sub_path()
    if kind == 'Start':
        ctx.arc(left + r, top + r, r, 3.1416, 4.7124)
        ctx.line_to(right, top)
        ctx.line_to(right, bottom)
        ctx.arc(left + r, bottom - r, r, 1.5708, 3.1416)
    elif kind == 'End':
        ctx.move_to(left, top)
        ctx.arc(right - r, top + r, r, -1.5708, 0)
        ctx.arc(right - r, bottom - r, r, 0, 1.5708)
        ctx.line_to(left, bottom)
    else:
        ctx.rectangle(left, top, right - left, bottom - top)
    ctx.close_path()
    path = ctx.copy_path()
    ctx.set_source(draw.vertical_gradient(ctx, top, bottom, [
        (0, (1, 1, 1, 0.95)), (1, palette.ENAMEL + (0.95,))]))
    ctx.fill()
    # rims along the top and bottom edges (and round the caps)
    ctx.append_path(path)
    ctx.set_line_width(5)
    ctx.set_source_rgba(*palette.INK, 0.55)
    ctx.stroke()
    if kind == 'Mark':
        # erase the rim where neighbouring pieces join
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_SOURCE)
        for x in (0, w - 3):
            ctx.rectangle(x, top + 3, 3, bottom - top - 6)
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.fill()
        ctx.restore()
    ctx.set_source_rgba(*palette.INK, 0.85)
    if kind in ('Start', 'Mark'):
        ctx.rectangle(w - 4, top, 4, (bottom - top) * 0.62)
        ctx.fill()
    if kind == 'Mark':
        ctx.rectangle(w / 2 - 2, top, 4, (bottom - top) * 0.36)
        ctx.fill()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(w, h, body[..., 3], 4, dy=4, opacity=0.35))


def ruler_gauge():
    """The level bar under the ruler, warm and glossy; stretch it lengthwise."""
    w, h = 256, 48
    surface, ctx = draw.canvas(w, h)
    draw.rounded_rect(ctx, 4, 6, w - 8, h - 14, (h - 14) / 2)
    ctx.set_source(draw.vertical_gradient(ctx, 6, h - 8, [
        (0, (1, 0.95, 0.75, 1)), (0.45, palette.GOLD + (1,)), (1, palette.WARN + (1,))]))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*palette.INK, 0.7)
    ctx.stroke()
    draw.rounded_rect(ctx, 14, 10, w - 28, 7, 3.5)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.fill()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(w, h, body[..., 3], 3, dy=3, opacity=0.35))


def watermark():
    """Mixed half and half into the bottom-left corner of shared captures, so it is opaque
    all over: a dark teal plate with the game's name."""
    w, h = 320, 96
    plate = raster.blank(w, h)
    plate[..., :3] = palette.DEEP_TEAL
    plate[..., 3] = 1
    return raster.over(lettering.caption(w, h, 'Oilpool', 58, w / 2, h / 2 - 2), plate)


PICTURES = {
    'Texture/Dialog/Panel': lambda: ui.panel(384, 20, 64),
    'Texture/Dialog/Separator': separator,
    'Texture/Toast/Panel': toast,
    'Texture/Telop/Band': telop_band,
    'Texture/Balloon/Body': balloon_body,
    'Texture/Balloon/Tail': balloon_tail,
    'Texture/Ruler/RulerStart': lambda: ruler_piece('Start'),
    'Texture/Ruler/Ruler': lambda: ruler_piece('Mark'),
    'Texture/Ruler/RulerEnd': lambda: ruler_piece('End'),
    'Texture/Ruler/RulerGauge': ruler_gauge,
    'Texture/WaterMark/WaterMark': watermark,
}
