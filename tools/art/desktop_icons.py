"""Writes the desktop's icons into dist/icons/hicolor/: the program's icon at every size a
desktop asks for, and the scalable SVG of it. Run: /usr/bin/python3 tools/art/desktop_icons.py"""
import os
import zlib

import appicon
import raster

ID = 'org.oilpool.Oilpool'
SIZES = [16, 32, 48, 64, 128, 256]
HICOLOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'dist', 'icons',
                       'hicolor')


def write(folder, name, write_file):
    path = os.path.normpath(os.path.join(HICOLOR, folder, 'apps', name))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_file(path)
    print(os.path.relpath(path, os.path.join(HICOLOR, '..', '..', '..')))


def main():
    big = appicon.icon()
    for size in SIZES:
        picture = big if size == appicon.SIZE else raster.downscale(big, size, size)
        write('%dx%d' % (size, size), ID + '.png',
              lambda path: raster.write_png(path, picture, seed=zlib.crc32(ID.encode())))
    text = appicon.svg()
    write('scalable', ID + '.svg', lambda path: open(path, 'w').write(text))


if __name__ == '__main__':
    main()
