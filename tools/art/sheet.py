"""Contact sheet of drawn pictures, to look at them together:
python3 tools/art/sheet.py OUT.png [prefix ...] (pictures whose names start with a prefix)."""
import math
import os
import sys

import numpy as np

import draw
import generate
import raster

CELL = 300


def load(path):
    import cairo
    return raster.from_surface(cairo.ImageSurface.create_from_png(path))


def shrink(img, limit):
    h, w = img.shape[:2]
    step = max(1, math.ceil(max(w, h) / limit))
    return img[::step, ::step]


def main(out, prefixes):
    names = sorted(n for n in generate.pictures() if not prefixes or n.startswith(tuple(prefixes)))
    cols = 6
    rows = math.ceil(len(names) / cols)
    sheet = raster.blank(cols * CELL, rows * (CELL + 24))
    # half teal, half light, so white art and dark art both show
    sheet[..., :3] = (0.30, 0.62, 0.66)
    sheet[..., 3] = 1
    for i, name in enumerate(names):
        x, y = (i % cols) * CELL, (i // cols) * (CELL + 24)
        pic = shrink(load(os.path.join(generate.ASSETS, name + '.png')), CELL - 12)
        raster.paste(sheet, pic, x + (CELL - pic.shape[1]) // 2, y + (CELL - pic.shape[0]) // 2)
        surface = raster.to_surface(sheet[y + CELL:y + CELL + 24, x:x + CELL].copy())
        import cairo
        ctx = cairo.Context(surface)
        draw.font(ctx, 13, bold=False)
        ctx.set_source_rgba(0, 0, 0, 1)
        ctx.move_to(4, 16)
        ctx.show_text(name.replace('Texture/', ''))
        sheet[y + CELL:y + CELL + 24, x:x + CELL] = raster.from_surface(surface)
    raster.write_png(out, sheet)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
