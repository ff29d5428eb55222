"""Checks the drawn pictures in assets/: sizes, format, and the burst ring's radius.
Run: python3 tools/art/check.py (exits non-zero with the reasons when a check fails)."""
import os
import struct
import sys

import cairo
import numpy as np

import buttons
import captions
import generate
import icons
import oil
import tutorial

ICONS = ['Yes', 'No', 'Back', 'Forward', 'Help', 'Share', 'Review', 'Menu', 'Quit', 'Sound',
         'SoundOff', 'Music', 'MusicOff', 'Ranking', 'Achievement', 'Play', 'Pause']

SIZES = {
    'Texture/Pool/Water': (1024, 2048), 'Texture/Pool/Caustics': (512, 512),
    'Texture/Pool/Wall': (128, 1024), 'Texture/Pool/GoalLine': (1024, 32),
    'Texture/Oil/Oil': (512, 512), 'Texture/Oil/Wave': (512, 512),
    'Texture/Oil/BurstMark': (512, 512),
    'Texture/Effect/Particle': (64, 64), 'Texture/Effect/Spark': (64, 64),
    'Texture/Effect/Trail': (64, 16), 'Texture/Effect/ScoreToken': (128, 128),
    'Texture/Indicator/Tap0': (256, 256), 'Texture/Indicator/Tap1': (256, 256),
    'Texture/Indicator/Tap2': (256, 256),
    'Texture/Fade/Fade': (64, 64), 'Texture/Fade/FadeEdge': (256, 256),
    'Texture/UI/Panel': (256, 256), 'Texture/UI/Button': (256, 128),
    'Texture/UI/ButtonPressed': (256, 128), 'Texture/UI/ButtonDisabled': (256, 128),
    'Texture/UI/RoundButton': (256, 256), 'Texture/UI/Toggle': (96, 96),
    'Texture/UI/Checkmark': (96, 96), 'Texture/UI/ScrollBar': (32, 128),
    'Texture/UI/Gauge': (256, 32),
    'Texture/Ads/Banner': (1280, 200), 'Texture/Ads/Interstitial': (1080, 1920),
    'Texture/Ads/Banner(Eng)': (1280, 200), 'Texture/Ads/Interstitial(Eng)': (1080, 1920),
    'Texture/Demo/Checker': (256, 256),
    'Texture/Icon/Icon': (256, 256),
    'Texture/Demo/Cursor': (128, 128),
    'Texture/Demo/CursorDown': (128, 128),
}
SIZES.update({'Texture/UI/Icon/' + name: (192, 192) for name in ICONS})
SIZES.update({'Texture/Button/' + name: (192, 192) for name in icons.BUTTON_GLYPHS})
SIZES.update({
    'Texture/Button/Face/Rect': (384, 192), 'Texture/Button/Face/RectPressed': (384, 192),
    'Texture/Button/Face/RectDisabled': (384, 192), 'Texture/Button/Face/Round': (256, 256),
    'Texture/Button/Face/RoundPressed': (256, 256), 'Texture/Button/Face/RoundDisabled': (256, 256),
    'Texture/Dialog/Panel': (384, 384), 'Texture/Dialog/Separator': (512, 16),
    'Texture/Toast/Panel': (256, 128), 'Texture/Telop/Band': (64, 128),
    'Texture/Balloon/Body': (384, 384), 'Texture/Balloon/Tail': (64, 32),
    'Texture/Ruler/RulerStart': (256, 128), 'Texture/Ruler/Ruler': (256, 128),
    'Texture/Ruler/RulerEnd': (256, 128), 'Texture/Ruler/RulerGauge': (256, 48),
    'Texture/WaterMark/WaterMark': (320, 96),
})
for name, extra in buttons.ROUND_GLYPHS.items():
    for suffix in ('', 'Pressed') + ((extra,) if extra else ()):
        SIZES['Texture/Button/Round/' + name + suffix] = (256, 256)
CAPTION_SIZES = {'Signboard/Title': (1120, 460), 'Canvas/GameStart': (960, 260),
                 'Canvas/LevelUp': (960, 260), 'Signboard/NewRecord': (1040, 280),
                 'Signboard/Complete': (640, 180), 'SignBoard/Ending': (960, 720)}
for footer in captions.FOOTERS:
    SIZES.update({'Texture/' + name + footer: size for name, size in CAPTION_SIZES.items()})
    SIZES.update({'Texture/Signboard/Balloon' + footer + '/Hint_' + name: (960, 600)
                  for name in tutorial.HINTS})
    SIZES.update({'Texture/Help/' + name + footer: (960, 720) for name in tutorial.HELP})
# one picture per language for every picture that shows words
PER_LANGUAGE = ['Texture/' + name for name in CAPTION_SIZES] + [
    'Texture/Signboard/Balloon/Hint_' + name for name in tutorial.HINTS] + [
    'Texture/Help/' + name for name in tutorial.HELP] + ['Texture/Ads/Banner', 'Texture/Ads/Interstitial']


def png_header(path):
    with open(path, 'rb') as f:
        head = f.read(33)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        return None
    w, h, depth, kind = struct.unpack('>IIBB', head[16:26])
    return w, h, depth, kind


def alpha_of(path):
    surface = cairo.ImageSurface.create_from_png(path)
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    raw = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, :w * 4]
    return raw.reshape(h, w, 4)[..., 3].astype(np.float32) / 255


def radii(h, w):
    y, x = np.mgrid[0:h, 0:w] + 0.5
    return np.hypot(x - w / 2, y - h / 2)


def ring_peak_radius(alpha):
    """Radius of the ring's brightest crest, averaged around the ring, in pixels."""
    h, w = alpha.shape
    r = radii(h, w)
    step = 0.25
    bins = np.round(r / step).astype(int)
    profile = np.bincount(bins.ravel(), alpha.ravel()) / np.maximum(np.bincount(bins.ravel()), 1)
    profile = profile[:int(w / 2 / step)]
    # 8-bit alpha saturates over a short stretch at the crest: take its middle
    crest = np.flatnonzero(profile >= profile.max() - 0.5 / 255)
    return float(crest.mean()) * step


def main():
    failures = []
    missing = sorted(set(generate.pictures()) ^ set(SIZES))
    if missing:
        failures.append('generator and size table disagree on: ' + ', '.join(missing))
    for name, (w, h) in sorted(SIZES.items()):
        path = os.path.join(generate.ASSETS, name + '.png')
        header = png_header(path) if os.path.exists(path) else None
        if header is None:
            failures.append('%s: missing or not a PNG' % name)
        elif header != (w, h, 8, 6):
            failures.append('%s: %dx%d depth %d colour type %d, want %dx%d 8-bit RGBA' % (header + (w, h)))

    def check(name, fn):
        path = os.path.join(generate.ASSETS, name + '.png')
        if os.path.exists(path):
            message = fn(alpha_of(path))
            if message:
                failures.append('%s: %s' % (name, message))

    def wave(alpha):
        peak, r = ring_peak_radius(alpha), radii(*alpha.shape)
        want = oil.WAVE_RADIUS * alpha.shape[0] / 2
        if abs(peak - want) > 1:
            return 'ring crest at radius %.2f px, want %.1f +- 1' % (peak, want)
        if alpha[r >= want + 12].max() > 0.02:
            return 'ring still visible more than 12 px outside its crest'
        return None

    check('Texture/Oil/Wave', wave)
    check('Texture/WaterMark/WaterMark', lambda a: None if a.min() == 1 else
          'must be opaque: captures mix it in without its alpha')
    for name in PER_LANGUAGE:
        english = name.replace('Balloon/', 'Balloon(Eng)/') if 'Balloon/' in name else name + '(Eng)'
        if english not in SIZES:
            failures.append('%s: no English picture beside it' % name)
    check('Texture/Oil/Oil', lambda a: None if a[0, 0] == 0 and a[256, 256] > 0.9 and a[256, 2] > 0.9
          else 'the drop must fill the picture with a transparent outside')
    check('Texture/Fade/Fade', lambda a: None if a.min() == 1 else 'must be fully opaque')
    check('Texture/Fade/FadeEdge', lambda a: None if a[0, 128] > 0.98 and a[128, 128] < 0.02
          else 'must be opaque at the border and clear in the middle')
    for failure in failures:
        print('FAIL ' + failure)
    print('%d pictures checked, %d failure(s)' % (len(SIZES), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
