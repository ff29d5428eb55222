"""Bold rounded lettering with an oily sheen, for the title and advert captions."""
import cairo

import draw
import palette
import raster


def caption(w, h, text, size, cx, cy, sheen=True):
    """A picture of w x h with text centred on (cx, cy): dark rounded outline, soft shadow and
    a fill that runs white to aqua with a faint rainbow band (sheen) or plain white."""
    surface, ctx = draw.canvas(w, h)
    draw.font(ctx, size)
    draw.text_path_centred(ctx, text, cx, cy)
    path = ctx.copy_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(size * (0.16 if sheen else 0.12))
    ctx.set_source_rgba(*palette.INK, 0.9)
    ctx.stroke()
    ctx.append_path(path)
    top, bottom = cy - size * 0.45, cy + size * 0.4
    if sheen:
        ctx.set_source(draw.vertical_gradient(ctx, top, bottom, [
            (0.0, (1, 1, 1, 1)), (0.45, (1.0, 0.95, 0.96, 1)), (0.6, (0.90, 0.97, 1.0, 1)),
            (1.0, palette.AQUA + (1,))]))
    else:
        ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    if sheen:
        # gloss on the upper part of each letter
        ctx.save()
        ctx.clip()
        ctx.set_source(draw.vertical_gradient(ctx, top, cy, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))]))
        ctx.paint()
        ctx.restore()
    ctx.new_path()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(w, h, body[..., 3], size * 0.05, dy=size * 0.06, opacity=0.45))
