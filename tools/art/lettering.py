"""Bold rounded lettering with an oily sheen, for the title and advert captions."""
import cairo

import draw
import palette
import raster

FILM = [(1.0, 0.55, 0.75), (1.0, 0.85, 0.45), (0.55, 1.0, 0.70), (0.45, 0.75, 1.0), (0.80, 0.55, 1.0)]
# characters a Japanese line may not start with: they stay on the line before
NO_LINE_START = set('、。，．！？!?）」』ー…・ゃゅょっぁぃぅぇぉャュョッァィゥェォ%')


def fitted(text, size, width):
    """The font size at most size at which text's ink is at most width wide."""
    surface, ctx = draw.canvas(8, 8)
    draw.font(ctx, size)
    tw = ctx.text_extents(text)[2]
    return size if tw <= width else size * width / tw


def caption(w, h, text, size, cx, cy, sheen=True, tint=palette.AQUA, width=None):
    """A picture of w x h with text centred on (cx, cy): dark rounded outline, soft shadow and
    a fill that runs white to tint with a faint rainbow band (sheen) or plain white. With width
    the text shrinks to fit it."""
    if width:
        size = fitted(text, size, width)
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
            (1.0, tuple(tint) + (1,))]))
    else:
        ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    if sheen:
        # gloss on the upper part of each letter
        ctx.save()
        ctx.clip()
        ctx.set_source(draw.vertical_gradient(ctx, top, cy, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))]))
        ctx.paint()
        # the oily film: a faint rainbow running along the letters' lower half
        film = cairo.LinearGradient(cx - size * 4, 0, cx + size * 4, 0)
        for i in range(9):
            r, g, b = FILM[i % len(FILM)]
            film.add_color_stop_rgba(i / 8, r, g, b, 0.22)
        ctx.rectangle(0, cy + size * 0.02, w, size * 0.16)
        ctx.set_source(film)
        ctx.fill()
        ctx.restore()
    ctx.new_path()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(w, h, body[..., 3], size * 0.05, dy=size * 0.06, opacity=0.45))


def is_cjk(ch):
    return ord(ch) >= 0x3000


def wrap(ctx, text, width):
    """Lines of text no wider than width in ctx's font: words break at spaces, Japanese between
    any two characters except before closing marks; a "\n" always breaks."""
    lines = []
    for para in text.split('\n'):
        tokens, word = [], ''
        for ch in para:
            if ch == ' ':
                if word:
                    tokens.append(word)
                tokens.append(' ')
                word = ''
            elif is_cjk(ch) and ch not in NO_LINE_START:
                if word:
                    tokens.append(word)
                word = ch
            else:
                word += ch
        if word:
            tokens.append(word)
        line = ''
        for token in tokens:
            trial = line + token
            if line and ctx.text_extents(trial.rstrip())[4] > width:
                lines.append(line.rstrip())
                line = token.lstrip()
            else:
                line = trial
        lines.append(line.rstrip())
    return lines


def paragraph(canvas, text, x, y, width, size, colour=palette.WHITE, leading=1.35, centre=False,
              bottom=None):
    """Draws wrapped text into the canvas from (x, y) (top of the first line), white with a
    soft dark shadow, shrinking it until it ends above bottom; returns the y under the last
    line."""
    h, w = canvas.shape[:2]
    bottom = h if bottom is None else bottom
    surface, ctx = draw.canvas(w, h)
    while True:
        draw.font(ctx, size)
        lines = wrap(ctx, text, width)
        if y + len(lines) * size * leading <= bottom or size < 12:
            break
        size *= 0.95
    ascent = ctx.font_extents()[0]
    for i, line in enumerate(lines):
        advance = ctx.text_extents(line)[4]
        lx = x + (width - advance) / 2 if centre else x
        ctx.move_to(lx, y + ascent * 0.9 + i * size * leading)
        ctx.text_path(line)
    ctx.set_source_rgba(*colour, 1)
    ctx.fill()
    body = draw.picture(surface)
    shade = draw.shadow(w, h, body[..., 3], size * 0.06, dy=size * 0.06, opacity=0.6)
    canvas[:] = raster.over(body, raster.over(shade, canvas))
    return y + len(lines) * size * leading
