"""Hint balloons and help pages: a small drawing of the pool (drops, a finger, arrows) beside
or above a heading and a short text, in Japanese (plain name) and English ("(Eng)")."""
import buttons
import effects
import lettering
import palette
import panels
import raster
import sketch

GOLD, PINK, RED, WHITE = palette.GOLD, palette.PINK, palette.RED, palette.WHITE


# --- drawings; each paints onto a water window of any size ---

def goal_line(win, w, h, u):
    sketch.goal_line(win, h * 0.26, 0, w, u * 0.035)
    sketch.floating_drop(win, u * 0.26, w * 0.30, h * 0.70)
    sketch.arrow(win, [(w * 0.62, h * 0.86), (w * 0.62, h * 0.36)], u * 0.04, WHITE, 0.8)
    sketch.floating_drop(win, u * 0.22, w * 0.62, h * 0.13)
    sketch.burst_flecks(win, w * 0.62, h * 0.13, u * 0.17, size=u * 0.018)
    sketch.cross(win, w * 0.84, h * 0.13, u * 0.1)


def burst(win, w, h, u):
    sketch.floating_drop(win, u * 0.22, w * 0.18, h * 0.22)
    sketch.floating_drop(win, u * 0.5, w * 0.5, h * 0.52, PINK)
    sketch.ring(win, u * 0.78, w * 0.5, h * 0.52, 0.75)
    sketch.finger(win, w * 0.5, h * 0.52, u * 0.32)


def damage(win, w, h, u):
    sketch.floating_drop(win, u * 0.2, w * 0.45, h * 0.45)
    sketch.burst_flecks(win, w * 0.45, h * 0.45, u * 0.17, size=u * 0.016)
    sketch.finger(win, w * 0.45, h * 0.45, u * 0.3)
    sketch.label(win, '×10', w * 0.78, h * 0.2, u * 0.13, GOLD)
    sketch.cross(win, w * 0.22, h * 0.18, u * 0.1)


def chain(win, w, h, u):
    sketch.floating_drop(win, u * 0.3, w * 0.26, h * 0.34, PINK)
    sketch.ring(win, u * 0.62, w * 0.26, h * 0.34, 0.8)
    sketch.floating_drop(win, u * 0.28, w * 0.62, h * 0.44, PINK)
    sketch.ring(win, u * 0.52, w * 0.62, h * 0.44, 0.55)
    sketch.floating_drop(win, u * 0.26, w * 0.42, h * 0.78, PINK)
    sketch.label(win, '×2', w * 0.82, h * 0.3, u * 0.12, GOLD)
    sketch.label(win, '×3', w * 0.66, h * 0.82, u * 0.12, GOLD)


def different_size(win, w, h, u):
    sketch.floating_drop(win, u * 0.46, w * 0.33, h * 0.55)
    sketch.floating_drop(win, u * 0.18, w * 0.8, h * 0.55)
    sketch.finger(win, w * 0.64, h * 0.56, u * 0.26)
    sketch.cross(win, w * 0.66, h * 0.22, u * 0.14)


def merge(win, w, h, u):
    sketch.floating_drop(win, u * 0.3, w * 0.17, h * 0.5)
    sketch.floating_drop(win, u * 0.32, w * 0.40, h * 0.5)
    sketch.finger(win, w * 0.285, h * 0.5, u * 0.24)
    sketch.arrow(win, [(w * 0.54, h * 0.5), (w * 0.68, h * 0.5)], u * 0.04)
    sketch.floating_drop(win, u * 0.44, w * 0.84, h * 0.46)
    sketch.floating_drop(win, u * 0.1, w * 0.95, h * 0.82, RED)


def almighty(win, w, h, u):
    sketch.floating_drop(win, u * 0.42, w * 0.24, h * 0.5)
    sketch.floating_drop(win, u * 0.2, w * 0.8, h * 0.32)
    sketch.floating_drop(win, u * 0.13, w * 0.55, h * 0.62, RED)
    sketch.arrow(win, [(w * 0.5, h * 0.6), (w * 0.42, h * 0.56)], u * 0.035)
    sketch.arrow(win, [(w * 0.6, h * 0.56), (w * 0.7, h * 0.42)], u * 0.035)
    sketch.finger(win, w * 0.56, h * 0.64, u * 0.22)


def stir(win, w, h, u):
    sketch.arrow(win, [(w * 0.12, h * 0.78), (w * 0.5, h * 0.05), (w * 0.86, h * 0.62)], u * 0.05,
                 WHITE, 0.85)
    for x, y, d in ((0.3, 0.42, 0.1), (0.5, 0.3, 0.08), (0.68, 0.38, 0.09)):
        sketch.floating_drop(win, u * d, w * x, h * y)
    sketch.floating_drop(win, u * 0.26, w * 0.2, h * 0.2)
    sketch.finger(win, w * 0.86, h * 0.64, u * 0.26)


def ruler(win, w, h, u, level_up=False, number=True):
    """Without number the place of the level's number stays free: the game writes the
    player's own level there (HintLevelLabel, centred at (w * 0.32, h * 0.52) of the window)."""
    cm = w * 0.24
    sketch.ruler(win, w * 0.08, h * 0.18, cm, 3, h * 0.14, level=1.7 if level_up else 1.6)
    if number:
        sketch.label(win, '1.7cm' if level_up else '1.6cm', w * 0.32, h * 0.52, u * 0.12, GOLD)
    if level_up:
        sketch.arrow(win, [(w * 0.54, h * 0.42), (w * 0.72, h * 0.42)], u * 0.04)
        sketch.label(win, '+0.1', w * 0.8, h * 0.56, u * 0.1, WHITE)
    sketch.floating_drop(win, cm * 1.8, w * 0.62, h * 0.98, PINK)


def button(name):
    def drawn(win, w, h, u):
        pic = buttons.round_with_glyph(buttons.icons.BUTTON_GLYPHS[name], 'normal')
        d = int(u * 0.5)
        step = max(1, pic.shape[0] // d)
        sketch.centred(win, pic[::step, ::step], w * 0.58, h * 0.55)
        sketch.finger(win, w * 0.6, h * 0.58, u * 0.28)
    return drawn


def point(win, w, h, u):
    sketch.floating_drop(win, u * 0.3, w * 0.26, h * 0.72, PINK)
    sketch.ring(win, u * 0.5, w * 0.26, h * 0.72, 0.6)
    sketch.arrow(win, [(w * 0.36, h * 0.56), (w * 0.5, h * 0.3), (w * 0.68, h * 0.3)], u * 0.03,
                 WHITE, 0.8)
    token = effects.score_token()
    step = max(1, token.shape[0] // int(u * 0.16))
    sketch.centred(win, token[::step, ::step], w * 0.42, h * 0.45)
    sketch.label(win, '+1200', w * 0.74, h * 0.16, u * 0.13, GOLD)


def record(win, w, h, u):
    d = u * 0.62
    sketch.floating_drop(win, d, w * 0.5, h * 0.58, PINK)
    sketch.arrow(win, [(w * 0.5, h * 0.58), (w * 0.5 - d / 2, h * 0.58)], u * 0.025, WHITE)
    sketch.arrow(win, [(w * 0.5, h * 0.58), (w * 0.5 + d / 2, h * 0.58)], u * 0.025, WHITE)
    sketch.label(win, '5.20cm', w * 0.5, h * 0.15, u * 0.14, GOLD)


SCENES = {
    'Banish': goal_line, 'Burst': burst, 'Damage': damage, 'Combo': chain,
    'DifferentSize': different_size, 'Help': button('Help'),
    'Level': lambda *a: ruler(*a, number=False),
    'LevelUp': lambda *a: ruler(*a, level_up=True, number=False), 'Pause': button('Menu'),
    'Point': point,
    'Record': record, 'RedBubble': almighty,
    'Stir': stir, 'Merge': merge, 'Almighty': almighty, 'Chain': chain, 'Ruler': ruler,
    'GoalLine': goal_line,
}

HINTS = {
    'Banish': ('Over the line!', 'A drop that drifts past the dashed goal line bursts without '
               'points. Keep the pool from overfilling.',
               'ラインを越えた！', '点線のゴールラインを越えた粒は、得点なしで割れてしまいます。'
               'あふれさせないように！'),
    'Burst': ('Pink drops burst', 'A drop that has grown big turns pink. Tap near its centre '
              'to burst it for points!',
              'ピンクの粒は割れる', '大きく育った粒はピンクになります。真ん中をタップして割ろう！'),
    'Damage': ('Careful with small drops', 'Tapping a small drop again and again bursts it '
               'without points. Tap between two drops to merge them instead.',
               '小さな粒に注意', '小さな粒を何度もタップすると、得点なしで割れてしまいます。'
               '2つの粒の間をタップしてくっつけよう。'),
    'Combo': ('Chain bursts!', 'The ring wave of a burst bursts the big drops it touches. '
              'Each link of a chain multiplies the size!',
              '連鎖で大きく！', '割れた粒の波紋は、触れた大きな粒も割ります。'
              '連鎖するほどサイズが掛け算に！'),
    'DifferentSize': ('Sizes must match', 'Only drops of nearly the same size merge. '
                      'Look for a pair that matches.',
                      '大きさがちがう', 'ほぼ同じ大きさの粒どうしだけがくっつきます。'
                      '同じくらいの粒を探そう。'),
    'Help': ('How to play', 'Tap the help button to read how to play at any time.',
             '遊び方', 'ヘルプボタンで、いつでも遊び方を見られます。'),
    'Level': ('This is the level', 'The ruler shows the level in real centimetres. '
              'Burst drops bigger than it to score.',
              'これがレベル', 'ものさしは実際の長さでレベルを表します。'
              'これより大きな粒を割ると得点！'),
    'LevelUp': ('Level up!', 'The level grew by 0.1 cm. Now burst even bigger drops!',
                'レベルアップ！', 'レベルが0.1cm上がりました。もっと大きな粒を割ろう！'),
    'Pause': ('Take a break', 'The menu button pauses the game. There you can save, '
              'share and choose the music.',
              'ひと休み', 'メニューボタンでポーズ。セーブやシェア、音楽の切り替えができます。'),
    'Point': ('Points!', 'Points fly to the score. Enough points raise the level.',
              '得点ゲット！', '得点はスコアに飛んでいきます。たまるとレベルアップ！'),
    'Record': ('New record', 'The biggest drop you have burst for points is kept as your record.',
               '最大記録', '得点つきで割った一番大きな粒が、記録として残ります。'),
    'RedBubble': ('The red drop', 'A red almighty drop merges with a drop of any size. '
                  'Tap between them!',
                  '赤い粒は万能', '赤い粒は、どんな大きさの粒ともくっつきます。間をタップ！'),
}

HELP = {
    'Stir': ('Stir', 'Drag your finger through the pool to stir the water and lay new drops.',
             'かき混ぜる', 'プールを指でなぞると水がかき混ざり、新しい粒が生まれます。'),
    'Merge': ('Merge', 'Tap between two drops of nearly the same size: the smaller glides into '
              'the larger, and a small red drop appears beside them.',
              'くっつける', 'ほぼ同じ大きさの2つの粒の間をタップすると、小さい方が大きい方へ'
              'くっつき、そばに小さな赤い粒が現れます。'),
    'Almighty': ('Almighty drop', 'The red drop merges with a drop of any size. Tap between '
                 'it and the drop you want to grow.',
                 '万能の粒', '赤い粒はどんな大きさの粒ともくっつきます。'
                 '育てたい粒との間をタップしよう。'),
    'Burst': ('Burst', 'A drop grown past the start level turns pink. Tap it near its centre '
              'to burst it for points.',
              '割る', 'スタートレベルより大きくなった粒はピンクに。真ん中をタップして割ると得点！'),
    'Chain': ('Chains', 'The ring wave of a burst bursts every big drop it touches. Each link '
              'multiplies the size: long chains score big.',
              '連鎖', '波紋が触れた大きな粒も次々に割れます。'
              '連鎖するほどサイズが掛け算になり、大きく得点！'),
    'Ruler': ('Level ruler', 'The ruler at the top shows the level in real centimetres. '
              'Burst drops bigger than it; points raise it by 0.1 cm at a time.',
              'レベルのものさし', '上のものさしは実際のセンチでレベルを表します。'
              'これより大きな粒を割ろう。得点で0.1cmずつ上がります。'),
    'GoalLine': ('Goal line', 'Drops that drift past the dashed line at the top burst without '
                 'points. Do not let the pool overfill.',
                 'ゴールライン', '上の点線を越えた粒は、得点なしで割れてしまいます。'
                 'プールをあふれさせないように。'),
}

LANGS = {'en': ('(Eng)', 0), 'ja': ('', 2)}


def window(name, w, h, seed):
    """The drawing of name on a rounded water window, cut to the window."""
    win = sketch.water_window(w, h, 36, seed=seed)
    inside = win[..., 3].copy()
    SCENES[name](win, w, h, min(w, h))
    win[..., 3] *= inside
    return win


def texts(entry, lang):
    i = LANGS[lang][1]
    return entry[i], entry[i + 1]


def hint(name, lang):
    """A balloon, 960 x 600: heading across the top, the drawing at the left, the text right."""
    w, h = 960, 600
    pic = panels.balloon_panel(w, h, 56)
    head, body = texts(HINTS[name], lang)
    raster.paste(pic, window(name, 380, 400, len(name)), 48, 146)
    pic = raster.over(lettering.caption(w, h, head, 70, w / 2, 86, tint=palette.GOLD,
                                        width=w - 120), pic)
    lettering.paragraph(pic, body, 462, 166, 450, 44, bottom=h - 40)
    return pic


def help_page(name, lang):
    """A help page, 960 x 720: heading, a wide drawing, the text under it."""
    w, h = 960, 720
    pic = panels.balloon_panel(w, h, 56)
    head, body = texts(HELP[name], lang)
    raster.paste(pic, window(name, 840, 340, len(name) + 20), 60, 142)
    pic = raster.over(lettering.caption(w, h, head, 80, w / 2, 82, tint=palette.GOLD,
                                        width=w - 120), pic)
    lettering.paragraph(pic, body, 80, 506, 800, 42, centre=True, bottom=h - 36)
    return pic


PICTURES = {}
for lang, (footer, _) in LANGS.items():
    for name in HINTS:
        PICTURES['Texture/Signboard/Balloon' + footer + '/Hint_' + name] = (
            lambda n=name, l=lang: hint(n, l))
    for name in HELP:
        PICTURES['Texture/Help/' + name + footer] = lambda n=name, l=lang: help_page(n, l)
