"""Interface pieces: panels, buttons and small widgets, white on translucent dark teal."""
import draw
import palette
import raster


def with_shadow(w, h, body, shape, blur=6.0, dy=4.0, opacity=0.45):
    """body (a picture) over the soft shadow of shape(ctx)."""
    mask = draw.mask_of(w, h, shape)
    return raster.over(body, draw.shadow(w, h, mask, blur, dy=dy, opacity=opacity))


def panel(size=256, margin=14, radius=36, fill=palette.PANEL, rim=0.22):
    """9-slice panel: keep borders of a quarter of its size; rounded corners and the shadow lie
    inside them."""
    k = size / 256
    def shape(ctx):
        draw.rounded_rect(ctx, margin, margin - 4 * k, size - 2 * margin, size - 2 * margin, radius)
    surface, ctx = draw.canvas(size, size)
    shape(ctx)
    ctx.set_source(draw.vertical_gradient(ctx, margin, size - margin, [
        (0, fill + (0.74,)), (1, tuple(c * 0.8 for c in fill) + (0.84,))]))
    ctx.fill_preserve()
    ctx.set_line_width(3 * k)
    ctx.set_source_rgba(1, 1, 1, rim)
    ctx.stroke()
    # a faint sheen along the top edge, as if the panel were glass
    draw.rounded_rect(ctx, margin + 4 * k, margin, size - 2 * margin - 8 * k, 40 * k, radius - 6 * k)
    ctx.set_source(draw.vertical_gradient(ctx, margin, margin + 40 * k, [
        (0, (1, 1, 1, 0.10)), (1, (1, 1, 1, 0.0))]))
    ctx.fill()
    return with_shadow(size, size, draw.picture(surface), shape, blur=7 * k, dy=6 * k, opacity=0.55)


# how a button looks in each state: face offset (px pressed down), colour scale, gloss, alpha
STATES = {
    'normal': dict(press=0, shade=1.0, gloss=0.30, alpha=1.0, grey=0.0),
    'pressed': dict(press=5, shade=0.80, gloss=0.12, alpha=1.0, grey=0.0),
    # opaque: what drifts behind a disabled button stays behind it
    'disabled': dict(press=0, shade=0.75, gloss=0.08, alpha=1.0, grey=0.85),
}
LIP = 6


def button_picture(w, h, shape, state):
    """A raised button: a dark lip below a glossy teal face; pressing lowers the face onto it.
    shape(ctx, dy) adds the face outline moved down by dy."""
    s = STATES[state]
    def tone(colour):
        grey = sum(colour) / 3
        c = [(v * (1 - s['grey']) + grey * s['grey']) * s['shade'] for v in colour]
        return tuple(c)
    surface, ctx = draw.canvas(w, h)
    shape(ctx, LIP)
    ctx.set_source_rgba(*tone(palette.INK), s['alpha'])
    ctx.fill()
    shape(ctx, s['press'])
    ctx.set_source(draw.vertical_gradient(ctx, 0, h - LIP, [
        (0, tone(palette.BUTTON_TOP) + (s['alpha'],)), (1, tone(palette.BUTTON_BOTTOM) + (s['alpha'],))]))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.45 * s['alpha'])
    ctx.stroke()
    # gloss on the upper half of the face
    ctx.save()
    shape(ctx, s['press'])
    ctx.clip()
    ctx.set_source(draw.vertical_gradient(ctx, s['press'], s['press'] + (h - LIP) * 0.5, [
        (0, (1, 1, 1, s['gloss'])), (1, (1, 1, 1, 0))]))
    ctx.paint()
    ctx.restore()
    return with_shadow(w, h, draw.picture(surface), lambda c: shape(c, LIP),
                       blur=4, dy=2, opacity=0.35 * s['alpha'])


def rect_button(state, w=256, h=128, radius=40, m=8):
    def shape(ctx, dy):
        draw.rounded_rect(ctx, m, m + dy, w - 2 * m, h - 2 * m - LIP, radius)
    return button_picture(w, h, shape, state)


def round_button(state='normal', size=256, m=10):
    def shape(ctx, dy):
        draw.circle(ctx, size / 2, (size - LIP) / 2 + dy, (size - LIP) / 2 - m)
    return button_picture(size, size, shape, state)


def toggle():
    size, m = 96, 10
    def shape(ctx):
        draw.rounded_rect(ctx, m, m - 2, size - 2 * m, size - 2 * m, 18)
    surface, ctx = draw.canvas(size, size)
    draw.rounded_rect(ctx, m + 2.5, m + 0.5, size - 2 * m - 5, size - 2 * m - 5, 16)
    draw.dark_glass(ctx, 5, 0.95)
    return with_shadow(size, size, draw.picture(surface), shape, blur=3, dy=2, opacity=0.4)


def checkmark():
    size = 96
    def tick(ctx):
        ctx.move_to(27, 47)
        ctx.line_to(42, 62)
        ctx.line_to(70, 29)
    surface, ctx = draw.canvas(size, size)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    tick(ctx)
    ctx.set_line_width(12)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()
    body = draw.picture(surface)
    return raster.over(body, draw.shadow(size, size, body[..., 3], 2.5, dy=2, opacity=0.35))


def scroll_bar():
    w, h = 32, 128
    surface, ctx = draw.canvas(w, h)
    draw.rounded_rect(ctx, 8, 4, 16, h - 8, 8)
    ctx.set_source_rgba(1, 1, 1, 0.75)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*palette.INK, 0.35)
    ctx.stroke()
    return draw.picture(surface)


def gauge():
    """Value bar: a glossy light pill with a teal outline, to be stretched along its length."""
    w, h = 256, 32
    surface, ctx = draw.canvas(w, h)
    draw.rounded_rect(ctx, 3, 4, w - 6, h - 8, (h - 8) / 2)
    ctx.set_source(draw.vertical_gradient(ctx, 4, h - 4, [
        (0, (1, 1, 1, 1)), (0.55, palette.LIGHT_AQUA + (1,)), (1, palette.AQUA + (1,))]))
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(*palette.DEEP_TEAL, 0.9)
    ctx.stroke()
    draw.rounded_rect(ctx, 10, 7, w - 20, 6, 3)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()
    return draw.picture(surface)


PICTURES = {
    'Texture/UI/Panel': panel,
    'Texture/UI/Button': lambda: rect_button('normal'),
    'Texture/UI/ButtonPressed': lambda: rect_button('pressed'),
    'Texture/UI/ButtonDisabled': lambda: rect_button('disabled'),
    'Texture/UI/RoundButton': round_button,
    'Texture/UI/Toggle': toggle,
    'Texture/UI/Checkmark': checkmark,
    'Texture/UI/ScrollBar': scroll_bar,
    'Texture/UI/Gauge': gauge,
}
