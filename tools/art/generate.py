"""Draws every picture of the game into assets/; run: python3 tools/art/generate.py [name ...]."""
import os
import sys
import zlib

import ads
import appicon
import buttons
import captions
import demo
import effects
import fade
import icons
import indicator
import oil
import panels
import tutorial
import pool
import raster
import ui

GROUPS = [pool, oil, effects, indicator, fade, demo, ui, icons, ads, buttons, panels, captions, tutorial, appicon]
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')


def pictures():
    table = {}
    for group in GROUPS:
        table.update(group.PICTURES)
    return table


# Large pictures decoded before the game's first frame: stored uncompressed, since inflating
# them was most of the start-up's time.
STORED = {'Texture/Pool/Water'}


def main(names):
    table = pictures()
    unknown = [n for n in names if n not in table]
    if unknown:
        sys.exit('unknown picture(s): ' + ', '.join(unknown))
    for name, make in sorted(table.items()):
        if names and name not in names:
            continue
        path = os.path.normpath(os.path.join(ASSETS, name + '.png'))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # the dither seed follows the name, so adding a picture leaves the others' bytes alone
        level = 0 if name in STORED else 9
        raster.write_png(path, make(), seed=zlib.crc32(name.encode()), level=level)
        print(os.path.relpath(path, os.path.join(ASSETS, '..')))


if __name__ == '__main__':
    main(sys.argv[1:])
