#!/usr/bin/env python3
"""The web build's font: the CJK font of the resources cut down to the characters the game can show.

The shipped font holds some 30,000 glyphs (5 MB); the game's texts use a few hundred of them.
Every character of the game's own texts is kept — the resources' text files and the string
literals of its sources — with printable ASCII and the full-width punctuation, so numbers, names
and messages all still draw. Usage: subset_font.py SOURCE_DIR FONT_IN FONT_OUT
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def characters(source: pathlib.Path) -> set:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0x3000, 0x3040)} | {chr(c) for c in range(0xFF00, 0xFFF0)}
    folders = ["resources", "engine", "core", "levels", "board", "screens", "progression", "online", "ads",
               "game", "app"]
    for folder in folders:
        for f in (source / folder).rglob("*"):
            if f.suffix in (".json", ".txt", ".cpp", ".h") and f.is_file():
                chars |= set(f.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == " "}


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, font_in, font_out = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    text = "".join(sorted(characters(source)))
    font = TTCollection(font_in).fonts[0] if font_in.endswith(".ttc") else TTFont(font_in)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    font.save(font_out)
    print(f"subset_font: {len(text)} characters, {pathlib.Path(font_out).stat().st_size} bytes", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
