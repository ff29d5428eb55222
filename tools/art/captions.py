"""Logos and captions in bold rounded lettering with an oily sheen, one picture per language:
the plain name is the Japanese picture, name + "(Eng)" the English one (the language footers)."""
import lettering
import palette
import panels
import raster
import sketch

FOOTERS = {'': 'ja', '(Eng)': 'en'}

WORDS = {
    'GameStart': {'en': 'Game Start!', 'ja': 'ゲームスタート！'},
    'LevelUp': {'en': 'Level Up!', 'ja': 'レベルアップ！'},
    'NewRecord': {'en': 'New Record!', 'ja': '最大記録更新！'},
    'Complete': {'en': 'Complete', 'ja': 'コンプリート'},
    'EndingTitle': {'en': 'Congratulations!', 'ja': 'おめでとう！'},
    'EndingText': {
        'en': 'You reached the goal level. The song with a singing voice is now yours: '
              'it plays from now on, and you can keep bursting for a new record!',
        'ja': '目標のレベルに到達しました！ 歌入りの曲が解禁されて、これから流れます。'
              'このまま新記録をめざそう！'},
}


def title(lang):
    """The title logo: the name above a row of drops; in Japanese the katakana name with the
    Latin name under its left half."""
    w, h = 1120, 460
    pic = raster.blank(w, h)
    for d, x, y, tint in ((120, 150, 392, palette.WHITE), (78, 262, 408, palette.PINK),
                          (150, 960, 380, palette.WHITE), (56, 850, 414, palette.RED),
                          (92, 560, 408, palette.WHITE)):
        sketch.floating_drop(pic, d, x, y, tint)
    if lang == 'en':
        text = lettering.caption(w, h, 'Oilpool', 250, w / 2, 190, width=1000)
    else:
        text = lettering.caption(w, h, 'オイルプール', 190, w / 2, 150, width=1040)
        # The Latin name stands to the left, leaving the right free for the "complete" badge.
        text = raster.over(lettering.caption(w, h, 'Oilpool', 92, w * 0.3, 300), text)
    return raster.over(text, pic)


def word(name, w, h, size, tint=palette.AQUA):
    def make(lang):
        return lettering.caption(w, h, WORDS[name][lang], size, w / 2, h / 2, tint=tint,
                                 width=w - size * 0.5)
    return make


def ending(lang):
    """The ending dialog's picture: a festive pool, the congratulation and what it unlocked."""
    w, h = 960, 720
    pic = sketch.water_window(w, h, 56, seed=9)
    for d, x, y, tint in ((170, 140, 560, palette.PINK), (120, 820, 600, palette.WHITE),
                          (70, 700, 650, palette.RED), (96, 300, 650, palette.WHITE),
                          (210, 560, 590, palette.WHITE)):
        sketch.floating_drop(pic, d, x, y, tint)
    sketch.ring(pic, 300, 140, 560, 0.7)
    sketch.burst_flecks(pic, 820, 600, 95, size=9)
    pic = raster.over(lettering.caption(w, h, WORDS['EndingTitle'][lang], 120, w / 2, 112,
                                        tint=palette.GOLD, width=w - 80), pic)
    plate = panels.balloon_panel(w - 80, 290, 40)
    raster.paste(pic, plate, 40, 190)
    lettering.paragraph(pic, WORDS['EndingText'][lang], 80, 222, w - 160, 44, centre=True,
                        bottom=460)
    return pic


PARTS = {
    'Signboard/Title': title,
    'Canvas/GameStart': word('GameStart', 960, 260, 150),
    'Canvas/LevelUp': word('LevelUp', 960, 260, 150, tint=palette.GOLD),
    'Signboard/NewRecord': word('NewRecord', 1040, 280, 170, tint=palette.GOLD),
    'Signboard/Complete': word('Complete', 640, 180, 120, tint=palette.GOLD),
    'SignBoard/Ending': ending,
}

PICTURES = {'Texture/' + name + footer: (lambda m=make, l=lang: m(l))
            for name, make in PARTS.items() for footer, lang in FOOTERS.items()}
