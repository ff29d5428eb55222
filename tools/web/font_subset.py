#!/usr/bin/python3
"""Cuts the interface font down to the letters the game can show, for the browser build.

The browser has no fontconfig and no system fonts to ask, so the game ships its font. The
cut keeps printable ASCII, the whole of hiragana, katakana and CJK punctuation (texts that
are put together at run time, numbers and units among them), and every other letter that
appears in the game's texts: the language files, the menus, scenes and templates, and the
string literals of the code.

    font_subset.py OUT.otf [--font FILE] [--index N] [--root DIR]
"""
import argparse
import pathlib
import subprocess
import sys

DEFAULT_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
# Noto Sans CJK JP is the first face of the collection.
DEFAULT_INDEX = 0
TEXT_SUFFIXES = {".txt", ".json", ".cpp", ".h"}
ALWAYS = [range(0x20, 0x7F), range(0x3000, 0x3040), range(0x3040, 0x30A0),
          range(0x30A0, 0x3100), range(0xFF01, 0xFF5F), [0x00D7, 0x2026, 0x2605, 0x2606]]


def letters(root):
    found = set()
    for part in ALWAYS:
        found.update(part)
    for top in ("assets", "src"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in TEXT_SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="ignore")
            found.update(ord(c) for c in text if ord(c) >= 0x80)
    # Controls and the byte-order mark are not letters.
    return sorted(c for c in found if c >= 0x20 and c != 0xFEFF and not 0x7F <= c < 0xA0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--font", default=DEFAULT_FONT)
    ap.add_argument("--index", type=int, default=DEFAULT_INDEX)
    ap.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parents[2]))
    args = ap.parse_args()
    if not pathlib.Path(args.font).is_file():
        sys.exit(f"font_subset: no font at {args.font} (install fonts-noto-cjk)")
    codes = letters(pathlib.Path(args.root))
    unicodes = ",".join(f"U+{c:04X}" for c in codes)
    subprocess.run(["pyftsubset", args.font, f"--font-number={args.index}",
                    f"--unicodes={unicodes}", f"--output-file={args.out}",
                    "--layout-features=kern,palt,vert", "--no-hinting",
                    "--name-IDs=*", "--notdef-outline"], check=True)
    print(f"font_subset: {len(codes)} letters into {args.out}")


if __name__ == "__main__":
    main()
