"""Bold rounded lettering with an oily sheen, for the title and advert captions."""
import cairo

import draw
import palette
import raster

FILM = [(1.0, 0.55, 0.75), (1.0, 0.85, 0.45), (0.55, 1.0, 0.70), (0.45, 0.75, 1.0), (0.80, 0.55, 1.0)]
# Japanese line breaking, as the game sets its own texts: no line starts with a closing mark,
# punctuation, small kana or the long-vowel mark, none ends with an opening mark; breaks after
# punctuation (a clause) and before a phrase (hiragana followed by kanji, katakana or a Latin
# letter or digit, or a particle followed by hiragana) are worth a shorter line; a last line of one or two characters takes
# characters from the line before.
NO_LINE_START = set('、。，．・：；？！ー～…‥）」』】〕〉》｝〙〗’”ゝゞヽヾ々〻'
                    'ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ,.!?;:)]}%')
NO_LINE_END = set('（「『【〔〈《｛〘〖‘“([{')
ENDS_CLAUSE = set('、。，．？！…）」』】〕〉》｝,.!?;:)]}')
BONUS = {'clause': 0.7, 'phrase': 0.6, 'possible': 0.0}
ORPHAN_LENGTH = 2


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
    return ord(ch) >= 0x2E80 and not 0xFF61 <= ord(ch) <= 0xFF9F


def is_blank(ch):
    return ch in ' \t\u3000'


def is_hiragana(ch):
    return 0x3041 <= ord(ch) <= 0x309F


def is_kanji_or_katakana(ch):
    o = ord(ch)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or 0x30A0 <= o <= 0x30FF


def break_quality(before, after):
    """How good a break between two characters is: None where a line may not break."""
    if is_blank(after) or after in NO_LINE_START or before in NO_LINE_END:
        return None
    if is_blank(before):
        return 'clause'
    if not is_cjk(before) and not is_cjk(after):
        return None  # inside a Latin word
    if before in ENDS_CLAUSE:
        return 'clause'
    honorific = before in 'おご' and is_kanji_or_katakana(after)  # お願い
    if is_hiragana(before) and not honorific and (
            is_kanji_or_katakana(after) or after.isascii() and after.isalnum()
            or after in NO_LINE_END):
        return 'phrase'
    # after a particle or the te-form, unless a second particle follows
    if before in 'をにがはへてでも' and is_hiragana(after) and after not in 'はもの':
        return 'phrase'
    return 'possible'


def visible(line):
    """Characters that count towards a line's length: not blanks, not punctuation."""
    return sum(1 for ch in line if not is_blank(ch) and ch not in ENDS_CLAUSE)


def break_paragraph(para, width, measure):
    """Lines of one paragraph no wider than width, as (start, end) ranges: each ends at the
    best break that fits, weighing how good the place is against how full the line gets."""
    def line_width(a, b):
        return measure(para[a:b].rstrip())
    lines, start = [], 0
    while True:
        fit = start
        while fit < len(para) and (fit == start or is_blank(para[fit])
                                   or line_width(start, fit + 1) <= width):
            fit += 1
        if fit >= len(para):
            lines.append((start, len(para)))
            return lines
        cut, best = None, -1.0
        for i in range(fit, start, -1):
            q = break_quality(para[i - 1], para[i])
            if q is None:
                continue
            score = line_width(start, i) / width + BONUS[q]
            if score > best:
                cut, best = i, score
        if cut is None:
            cut = fit  # a word longer than the line is cut
        lines.append((start, cut))
        start = cut
        while start < len(para) and is_blank(para[start]):
            start += 1
        if start >= len(para):
            return lines


def pull_down(para, lines, width, measure):
    """The last line takes characters from the one before, at the best break there (the
    latest of the best kind) that leaves it more than an orphan and still fits."""
    (a, b), (c, d) = lines[-2], lines[-1]
    rank = {'clause': 2, 'phrase': 1, 'possible': 0}
    best, best_rank = None, -1
    for i in range(b - 1, a + 1, -1):
        q = break_quality(para[i - 1], para[i])
        if q is None:
            continue
        if measure(para[i:d].rstrip()) > width:
            break
        if visible(para[i:d]) > ORPHAN_LENGTH and rank[q] > best_rank:
            best, best_rank = i, rank[q]
    return lines[:-2] + [(a, best), (best, d)] if best else lines


def wrap(ctx, text, width):
    """Lines of text no wider than width in ctx's font, broken as the game breaks its own
    texts; a "\n" always breaks."""
    def measure(s):
        return ctx.text_extents(s)[4]
    out = []
    for para in text.split('\n'):
        lines = break_paragraph(para, width, measure)
        if len(lines) > 1 and visible(para[lines[-1][0]:lines[-1][1]]) <= ORPHAN_LENGTH:
            lines = pull_down(para, lines, width, measure)
        out.extend(para[a:b].rstrip() for a, b in lines)
    return out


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
