"""Menu button faces and round icon buttons at the size a 1080 x 1920 screen shows them.

Face/Rect* are 9-slice faces for labelled buttons (88 px borders); Face/Round* are plain round
faces under a separate icon; Round/<glyph> are whole round buttons with their white glyph, for
the corner buttons and switches that change their own picture."""
import draw
import icons
import raster
import ui

RECT = dict(w=384, h=192, radius=64, m=12)
ROUND = 256
GLYPH = 150          # the glyph's box on a round button
STATES = {'': 'normal', 'Pressed': 'pressed', 'Disabled': 'disabled'}
GLYPH_ALPHA = {'normal': 1.0, 'pressed': 0.9, 'disabled': 0.45}

# corner buttons and switches, and the states their pictures come in
ROUND_GLYPHS = {
    'Menu': '', 'Help': '', 'Quit': '', 'Velkaris': '', 'Sound': '', 'SoundOff': '', 'Music': '',
    'MusicOff': '', 'Share(Android)': '', 'Review': '', 'Language': '',
    'LeaderBoard': 'Disabled', 'Achievements': 'Disabled',
}


def round_with_glyph(glyph, state):
    face = ui.round_button(state, ROUND)
    mark = icons.render(glyph, GLYPH)
    mark[..., 3] *= GLYPH_ALPHA[state]
    press = ui.STATES[state]['press']
    top = (ROUND - ui.LIP - GLYPH) // 2 + press
    return raster.paste(face, mark, (ROUND - GLYPH) // 2, top)


PICTURES = {}
for suffix, state in STATES.items():
    PICTURES['Texture/Button/Face/Rect' + suffix] = lambda s=state: ui.rect_button(s, **RECT)
    PICTURES['Texture/Button/Face/Round' + suffix] = lambda s=state: ui.round_button(s, ROUND)
for name, extra in ROUND_GLYPHS.items():
    glyph = icons.BUTTON_GLYPHS[name]
    for suffix in ('', 'Pressed') + ((extra,) if extra else ()):
        PICTURES['Texture/Button/Round/' + name + suffix] = (
            lambda g=glyph, s=STATES[suffix]: round_with_glyph(g, s))
