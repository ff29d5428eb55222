#!/usr/bin/python3
"""Writes the browser build's page beside its module: the page files from dist/web, the icon
at the sizes a home screen asks for, and the service worker with the list of every file and a
cache name that changes whenever any file does.

    site.py PAGE_DIR ICON_PNG SITE_DIR
"""
import hashlib
import json
import pathlib
import shutil
import sys

import cairo

PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest"]
MODULE_FILES = ["oilpool.js", "oilpool.wasm", "oilpool.data"]
ICON_SIZES = [192, 512]


def scaled_icon(source, size, out):
    picture = cairo.ImageSurface.create_from_png(str(source))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.scale(size / picture.get_width(), size / picture.get_height())
    ctx.set_source_surface(picture, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    surface.write_to_png(str(out))


def main():
    page, icon, site = (pathlib.Path(a) for a in sys.argv[1:4])
    for name in PAGE_FILES:
        shutil.copyfile(page / name, site / name)
    icons = []
    for size in ICON_SIZES:
        out = site / f"icon-{size}.png"
        if not out.exists() or out.stat().st_mtime < icon.stat().st_mtime:
            scaled_icon(icon, size, out)
        icons.append(out.name)
    files = PAGE_FILES + icons + MODULE_FILES
    missing = [f for f in files if not (site / f).is_file()]
    if missing:
        sys.exit(f"site: missing {', '.join(missing)} in {site}")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    worker = (page / "sw.js").read_text()
    worker = worker.replace("@CACHE@", "oilpool-" + digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker)
    total = sum((site / f).stat().st_size for f in files + ["sw.js"])
    print(f"site: {len(files) + 1} files, {total / 1e6:.1f} MB in {site}")


if __name__ == "__main__":
    main()
