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

# The words of each language's adverts: Japanese under the plain name, English under "(Eng)".
WORDS = {
    '': {'title': 'オイルプール', 'tagline': 'かき混ぜて、くっつけて、割ろう！', 'play': 'プレイ',
         'line1': '粒をくっつけて、大きな粒を割ろう', 'line2': '連鎖で一気に割れる！',
         'play_now': '今すぐプレイ'},
    '(Eng)': {'title': 'Oilpool', 'tagline': 'Stir, merge, burst!', 'play': 'Play',
              'line1': 'Merge drops, burst the big ones', 'line2': 'and set off chains.',
              'play_now': 'Play now'},
}


def labelled_button(w, h, label, size):
    pic = ui.rect_button('normal', w, h, radius=min(h / 2 - 10, 60))
    return raster.over(lettering.caption(w, h, label, size, w / 2, (h - ui.LIP) / 2, sheen=False), pic)


def banner(words):
    w, h = 1280, 200
    canvas = pool.water_colour(w, h, seed=5)
    floating_drop(canvas, 140, 92, 100)
    floating_drop(canvas, 108, 224, 116, palette.PINK)
    floating_drop(canvas, 50, 306, 50, palette.RED)
    ring(canvas, 164, 224, 116, 0.8)
    raster.paste(canvas, lettering.caption(w, h, words['title'], 100, 610, 80, width=560), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, words['tagline'], 42, 610, 156, sheen=False,
                                           width=560), 0, 0)
    centred(canvas, labelled_button(280, 140, words['play'], 54), 1110, 100)
    return canvas


def close_zone(canvas, cx, cy, radius):
    """The round close button in the top-right corner: dark translucent disc, white cross."""
    surface, ctx = draw.canvas(canvas.shape[1], canvas.shape[0])
    draw.circle(ctx, cx, cy, radius)
    draw.dark_glass(ctx, 4, 0.6)
    canvas[:] = raster.over(draw.picture(surface), canvas)
    centred(canvas, icons.render(icons.no, int(radius * 1.5)), cx, cy)


def interstitial(words):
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
    raster.paste(canvas, lettering.caption(w, h, words['title'], 230, w / 2, 400, width=960), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, words['tagline'], 76, w / 2, 570, sheen=False,
                                           width=960), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, words['line1'], 50, w / 2, 1540, sheen=False,
                                           width=960), 0, 0)
    raster.paste(canvas, lettering.caption(w, h, words['line2'], 50, w / 2, 1610, sheen=False,
                                           width=960), 0, 0)
    centred(canvas, labelled_button(560, 190, words['play_now'], 78), w / 2, 1760)
    close_zone(canvas, w - 90, 90, 56)
    return canvas


PICTURES = {}
for footer, words in WORDS.items():
    PICTURES['Texture/Ads/Banner' + footer] = lambda words=words: banner(words)
    PICTURES['Texture/Ads/Interstitial' + footer] = lambda words=words: interstitial(words)
