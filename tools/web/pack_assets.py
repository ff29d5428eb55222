#!/usr/bin/python3
"""Copies the content for the browser build, with its pictures in a compact format.

A first visit downloads all of the content, so the pictures go as WebP (libwebp's cwebp,
lossy at QUALITY with the alpha kept exact): a seventh of their size as PNG. The game loads
pictures by asset path without a file extension, so nothing else changes. The window icon
stays PNG for the page and its manifest. Files that are already up to date are left alone.

    pack_assets.py SRC_ASSETS OUT_DIR [--jobs N]
"""
import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

QUALITY = 85
KEEP_AS_IS = {"Texture/Icon/Icon.png"}


def fresh(out, src):
    return out.exists() and out.stat().st_mtime >= src.stat().st_mtime


def pack(src_root, out_root, rel):
    src = src_root / rel
    if rel.suffix == ".png" and rel.as_posix() not in KEEP_AS_IS:
        out = (out_root / rel).with_suffix(".webp")
        if not fresh(out, src):
            out.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["cwebp", "-quiet", "-q", str(QUALITY), "-exact", "-alpha_q", "100",
                            "-m", "4", str(src), "-o", str(out)], check=True)
        return out
    out = out_root / rel
    if not fresh(out, src):
        out.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(src, out)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("src")
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    args = ap.parse_args()
    src_root, out_root = pathlib.Path(args.src), pathlib.Path(args.out)
    if shutil.which("cwebp") is None:
        sys.exit("pack_assets: cwebp is missing (install webp)")
    rels = [p.relative_to(src_root) for p in sorted(src_root.rglob("*")) if p.is_file()]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        written = set(pool.map(lambda r: pack(src_root, out_root, r), rels))
    # A picture or file gone from the content goes from the copy too.
    for p in sorted(out_root.rglob("*")):
        if p.is_file() and p not in written:
            p.unlink()
    total = sum(p.stat().st_size for p in written)
    print(f"pack_assets: {len(written)} files, {total / 1e6:.1f} MB in {out_root}")


if __name__ == "__main__":
    main()
