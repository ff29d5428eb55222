"""Button icons: simple white glyphs on transparent, 192 x 192, with a faint shadow so they
also read on light backgrounds. Each glyph draws in a 192-unit box centred on (96, 96)."""
import math

import cairo

import draw
import raster

SIZE = 192
STROKE = 18


def stroke(ctx, width=STROKE):
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def solid(ctx, round_width):
    """Fills the current path and rounds its corners with a stroke of the same white."""
    ctx.set_line_width(round_width)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.fill_preserve()
    ctx.stroke()


def yes(ctx):
    ctx.move_to(50, 100)
    ctx.line_to(82, 132)
    ctx.line_to(144, 64)
    stroke(ctx, 22)


def no(ctx):
    for a, b in (((58, 58), (134, 134)), ((134, 58), (58, 134))):
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, 22)


def arrow(direction):
    def glyph(ctx):
        ctx.translate(96, 96)
        ctx.scale(direction, 1)
        ctx.move_to(46, 0)
        ctx.line_to(-44, 0)
        ctx.move_to(-8, -38)
        ctx.line_to(-46, 0)
        ctx.line_to(-8, 38)
        stroke(ctx, 20)
    return glyph


def help_(ctx):
    ctx.arc(96, 72, 30, math.pi * 1.05, math.pi * 2.25)
    ctx.curve_to(110, 96, 96, 98, 96, 116)
    stroke(ctx, 20)
    draw.circle(ctx, 96, 146, 12)
    ctx.fill()


def share(ctx):
    nodes = [(134, 56), (60, 96), (134, 136)]
    ctx.move_to(*nodes[0])
    ctx.line_to(*nodes[1])
    ctx.line_to(*nodes[2])
    stroke(ctx, 12)
    for x, y in nodes:
        draw.circle(ctx, x, y, 20)
    ctx.fill()


def star_path(ctx, cx, cy, outer, inner):
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def review(ctx):
    star_path(ctx, 96, 100, 62, 27)
    solid(ctx, 10)


def menu(ctx):
    for y in (60, 96, 132):
        ctx.move_to(52, y)
        ctx.line_to(140, y)
    stroke(ctx, 18)


def quit_(ctx):
    ctx.arc(96, 102, 46, -math.pi / 2 + 0.7, -math.pi / 2 - 0.7 + 2 * math.pi)
    stroke(ctx, 18)
    ctx.move_to(96, 44)
    ctx.line_to(96, 98)
    stroke(ctx, 18)


def speaker(ctx):
    ctx.move_to(40, 78)
    ctx.line_to(64, 78)
    ctx.line_to(98, 48)
    ctx.line_to(98, 144)
    ctx.line_to(64, 114)
    ctx.line_to(40, 114)
    ctx.close_path()
    solid(ctx, 8)


def sound(ctx):
    speaker(ctx)
    for r in (26, 50):
        ctx.new_sub_path()
        ctx.arc(104, 96, r, -0.75, 0.75)
        stroke(ctx, 12)


def sound_off(ctx):
    speaker(ctx)
    for a, b in (((122, 74), (160, 118)), ((160, 74), (122, 118))):
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, 13)


def music(ctx):
    for x in (62, 130):
        ctx.save()
        ctx.translate(x, 140)
        ctx.rotate(-0.35)
        ctx.scale(1.3, 1)
        draw.circle(ctx, 0, 0, 17)
        ctx.restore()
        ctx.fill()
    ctx.move_to(80, 138)
    ctx.line_to(80, 54)
    ctx.move_to(148, 128)
    ctx.line_to(148, 44)
    stroke(ctx, 10)
    ctx.move_to(76, 46)
    ctx.line_to(152, 30)
    ctx.line_to(152, 58)
    ctx.line_to(76, 74)
    ctx.close_path()
    ctx.fill()


def crossed(glyph):
    """The glyph with a slash, cut free of the glyph by a clear gap."""
    def drawn(ctx):
        ctx.save()
        glyph(ctx)
        ctx.restore()
        ctx.move_to(50, 46)
        ctx.line_to(146, 150)
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.set_line_width(34)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke_preserve()
        ctx.restore()
        stroke(ctx, 14)
    return drawn


def ranking(ctx):
    for x, top in ((40, 96), (78, 52), (116, 118)):
        draw.rounded_rect(ctx, x, top, 36, 150 - top, 7)
    ctx.fill()
    ctx.move_to(40, 160)
    ctx.line_to(152, 160)
    stroke(ctx, 10)


def achievement(ctx):
    # a trophy: cup, handles, stem and base
    ctx.move_to(58, 40)
    ctx.line_to(134, 40)
    ctx.curve_to(134, 90, 118, 112, 96, 112)
    ctx.curve_to(74, 112, 58, 90, 58, 40)
    ctx.close_path()
    ctx.fill()
    for cx, start in ((56, math.pi / 2), (136, -math.pi / 2)):
        ctx.new_sub_path()
        ctx.arc(cx, 62, 18, start, start + math.pi)
    stroke(ctx, 9)
    ctx.move_to(96, 110)
    ctx.line_to(96, 136)
    stroke(ctx, 14)
    draw.rounded_rect(ctx, 62, 136, 68, 20, 6)
    ctx.fill()


def play(ctx):
    ctx.move_to(70, 50)
    ctx.line_to(146, 96)
    ctx.line_to(70, 142)
    ctx.close_path()
    solid(ctx, 16)


def pause(ctx):
    for x in (58, 110):
        draw.rounded_rect(ctx, x, 48, 26, 96, 8)
    ctx.fill()


def reset(ctx):
    # a circular arrow turning back on itself, open at the top
    a = -math.pi / 2 + 0.55
    ctx.arc(96, 100, 50, a, a - 1.1 + 2 * math.pi)
    stroke(ctx, 18)
    px, py = 96 + 50 * math.cos(a), 100 + 50 * math.sin(a)
    dx, dy = math.sin(a), -math.cos(a)          # onwards, against the arc's direction
    nx, ny = math.cos(a), math.sin(a)
    ctx.move_to(px - dx * 30, py - dy * 30)
    ctx.line_to(px + dx * 6 + nx * 26, py + dy * 6 + ny * 26)
    ctx.line_to(px + dx * 6 - nx * 26, py + dy * 6 - ny * 26)
    ctx.close_path()
    solid(ctx, 8)


def maker(ctx):
    # a game pad: the maker's games
    draw.rounded_rect(ctx, 28, 62, 136, 76, 38)
    ctx.fill()
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    for x, y, w, h in ((52, 94, 36, 12), (64, 82, 12, 36)):
        draw.rounded_rect(ctx, x, y, w, h, 4)
        ctx.fill()
    for cx, cy in ((124, 90), (144, 108)):
        draw.circle(ctx, cx, cy, 8)
        ctx.fill()
    ctx.restore()


def apps(ctx):
    for x in (46, 104):
        for y in (46, 104):
            draw.rounded_rect(ctx, x, y, 42, 42, 12)
    ctx.fill()


def privacy(ctx):
    # a shield with a keyhole cut out
    ctx.move_to(96, 34)
    ctx.curve_to(120, 48, 140, 50, 152, 50)
    ctx.curve_to(152, 110, 132, 142, 96, 162)
    ctx.curve_to(60, 142, 40, 110, 40, 50)
    ctx.curve_to(52, 50, 72, 48, 96, 34)
    ctx.close_path()
    solid(ctx, 8)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    draw.circle(ctx, 96, 88, 15)
    ctx.fill()
    ctx.move_to(88, 92)
    ctx.line_to(104, 92)
    ctx.line_to(108, 126)
    ctx.line_to(84, 126)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def language(ctx):
    # a globe: outline, a meridian lens and two parallels
    draw.circle(ctx, 96, 96, 60)
    stroke(ctx, 12)
    ctx.save()
    ctx.translate(96, 96)
    ctx.scale(0.45, 1)
    draw.circle(ctx, 0, 0, 60)
    ctx.restore()
    stroke(ctx, 10)
    ctx.move_to(36, 96)
    ctx.line_to(156, 96)
    for y in (64, 128):
        half = math.sqrt(60 ** 2 - (y - 96) ** 2) - 4
        ctx.move_to(96 - half, y)
        ctx.line_to(96 + half, y)
    stroke(ctx, 9)


def save(ctx):
    # an arrow down into a tray
    ctx.move_to(96, 36)
    ctx.line_to(96, 112)
    ctx.move_to(62, 80)
    ctx.line_to(96, 114)
    ctx.line_to(130, 80)
    stroke(ctx, 18)
    ctx.move_to(42, 118)
    ctx.line_to(42, 150)
    ctx.line_to(150, 150)
    ctx.line_to(150, 118)
    stroke(ctx, 16)


def new(ctx):
    ctx.move_to(96, 44)
    ctx.line_to(96, 148)
    ctx.move_to(44, 96)
    ctx.line_to(148, 96)
    stroke(ctx, 24)


def resume(ctx):
    # play from a mark: a bar, then the play triangle
    draw.rounded_rect(ctx, 42, 52, 22, 88, 7)
    ctx.fill()
    ctx.move_to(86, 52)
    ctx.line_to(152, 96)
    ctx.line_to(86, 140)
    ctx.close_path()
    solid(ctx, 14)


def song(ctx):
    # a note with a voice: the note and two arcs of sound
    ctx.save()
    ctx.translate(70, 138)
    ctx.rotate(-0.35)
    ctx.scale(1.3, 1)
    draw.circle(ctx, 0, 0, 19)
    ctx.restore()
    ctx.fill()
    ctx.move_to(90, 134)
    ctx.line_to(90, 40)
    ctx.curve_to(104, 62, 128, 62, 122, 92)
    stroke(ctx, 11)
    for r in (22, 42):
        ctx.new_sub_path()
        ctx.arc(118, 118, r, -0.9, 0.5)
        stroke(ctx, 9)


def render(glyph, size=SIZE):
    surface, ctx = draw.canvas(size, size)
    ctx.scale(size / SIZE, size / SIZE)
    ctx.set_source_rgba(1, 1, 1, 1)
    glyph(ctx)
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(size, size, body[..., 3], 3.0 * size / SIZE,
                                         dy=3 * size / SIZE, opacity=0.3))


GLYPHS = {
    'Yes': yes, 'No': no, 'Back': arrow(1), 'Forward': arrow(-1), 'Help': help_,
    'Share': share, 'Review': review, 'Menu': menu, 'Quit': quit_,
    'Sound': sound, 'SoundOff': sound_off, 'Music': music, 'MusicOff': crossed(music),
    'Ranking': ranking, 'Achievement': achievement, 'Play': play, 'Pause': pause,
}

# the glyphs under the names the menus load them by ("Texture/Button/" + icon name)
BUTTON_GLYPHS = {
    'Yes': yes, 'No': no, 'Back': arrow(1), 'Forward': arrow(-1), 'Help': help_,
    'Share(Android)': share, 'Review': review, 'Reset': reset, 'Velkaris': maker,
    'VelkarisApp': apps, 'PrivacyPolicy': privacy, 'Menu': menu, 'Quit': quit_,
    'Sound': sound, 'SoundOff': sound_off, 'Music': music, 'MusicOff': crossed(music),
    'Song': song, 'LeaderBoard': ranking, 'Achievements': achievement, 'Language': language,
    'Pause': pause, 'Play': play, 'Save': save, 'New': new, 'Continue': resume,
}

PICTURES = {'Texture/UI/Icon/' + name: (lambda g=glyph: render(g)) for name, glyph in GLYPHS.items()}
PICTURES.update({'Texture/Button/' + name: (lambda g=glyph: render(g))
                 for name, glyph in BUTTON_GLYPHS.items()})
