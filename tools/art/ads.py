"""House adverts for the game itself: a banner and a full-screen interstitial."""

import draw
import effects
import icons
import lettering
import palette
import pool
import raster
import ui
from sketch import centred, floating_drop, ring

TITLE = 'Oilpool'
TAGLINE = 'Stir, merge, burst!'


def labelled_button(w, h, label, size):
    pic = ui.rect_button('normal', w, h, radius=min(h / 2 - 10, 60))
    return raster.over(lettering.caption(w, h, label, size, w / 2, (h - ui.LIP) / 2, sheen=False), pic)


def banner():
    w, h = 1280, 200
    canvas = pool.water_colour(w, h, seed=5)
    floating_drop(canvas, 140, 92, 100)
    floating_drop(canvas, 108, 224, 116, palette.PINK)
    floating_drop(canvas, 50, 306, 50, palette.RED)
    ring(canvas, 164, 224, 116, 0.8)
    raster.paste(canvas, lettering.caption(w, h, TITLE, 100, 610, 80), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, TAGLINE, 42, 610, 156, sheen=False), 0, 0)
    centred(canvas, labelled_button(280, 140, 'Play', 54), 1110, 100)
    return canvas


def close_zone(canvas, cx, cy, radius):
    """The round close button in the top-right corner: dark translucent disc, white cross."""
    surface, ctx = draw.canvas(canvas.shape[1], canvas.shape[0])
    draw.circle(ctx, cx, cy, radius)
    draw.dark_glass(ctx, 4, 0.6)
    canvas[:] = raster.over(draw.picture(surface), canvas)
    centred(canvas, icons.render(icons.no, int(radius * 1.5)), cx, cy)


def interstitial():
    w, h = 1080, 1920
    canvas = pool.water_colour(w, h, seed=9)
    # a chain about to go off: a big pink drop bursting among white ones
    floating_drop(canvas, 250, 245, 880)
    floating_drop(canvas, 190, 850, 1300)
    floating_drop(canvas, 130, 290, 1330)
    floating_drop(canvas, 86, 800, 830, palette.RED)
    floating_drop(canvas, 360, 560, 1080, palette.PINK)
    ring(canvas, 600, 560, 1080)
    ring(canvas, 760, 560, 1080, 0.45)
    spark = effects.spark()
    fleck = effects.particle()
    for x, y in ((300, 1070), (820, 1050), (560, 780), (600, 1370), (400, 1250)):
        centred(canvas, spark if (x + y) % 3 else fleck, x, y)
    raster.paste(canvas, lettering.caption(w, h, TITLE, 230, w / 2, 400), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, TAGLINE, 76, w / 2, 570, sheen=False), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, 'Merge drops, burst the big ones', 50, w / 2, 1540,
                                           sheen=False), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, 'and set off chains.', 50, w / 2, 1610, sheen=False), 0, 0)
    centred(canvas, labelled_button(560, 190, 'Play now', 78), w / 2, 1760)
    close_zone(canvas, w - 90, 90, 56)
    return canvas


PICTURES = {
    'Texture/Ads/Banner': banner,
    'Texture/Ads/Interstitial': interstitial,
}
