#!/usr/bin/env python3
"""Cuts the fonts of Assets/Fonts/fonts.json down to the characters the translations use.

usage: subset-fonts.py FONTS_JSON CHARACTER_SET_FOLDER OUTPUT_FOLDER

Each font file named in the map is written to OUTPUT_FOLDER under its own file name. A face keeps
the characters of the character-set files of the languages drawn with it, plus the English and
catch-all set; a collection (.ttc) keeps its faces in their order, so the face numbers of the
map stay true.
"""
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Which character sets each font of the map draws; every face also gets the catch-all set.
LANGUAGES_OF_FONT = {
    "NotoSans-RegularSDF": [],
    "NotoSans-RegularRussianSDF": ["Russian"],
    "NotoSansCJKjp-RegularSDF": ["Japanese"],
    "NotoSansCJKkr-RegularSDF": ["Korean"],
    "NotoSansCJKsc-RegularSDF": ["ChineseSimplified"],
    "NotoSansCJKtc-RegularSDF": ["ChineseTraditional"],
}


def characters(folder, language):
    path = folder / f"_GeneratedCharacterSet{language}.txt"
    return set(path.read_text(encoding="utf-8-sig")) - {"\n", "\r"}


def cut(font, text):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(text)))
    subsetter.subset(font)
    return font


def main():
    fonts_json, charset_folder, output = map(pathlib.Path, sys.argv[1:4])
    fonts = json.loads(fonts_json.read_text(encoding="utf-8"))
    wanted = {}  # (file, face) -> characters
    for name, entry in fonts.items():
        if name not in LANGUAGES_OF_FONT:
            sys.exit(f"{fonts_json}: font {name!r} has no character sets in {sys.argv[0]}")
        text = characters(charset_folder, "EnglishAndCatchAll")
        for language in LANGUAGES_OF_FONT[name]:
            text |= characters(charset_folder, language)
        key = (entry["file"], entry.get("face", 0))
        wanted.setdefault(key, set()).update(text)
    output.mkdir(parents=True, exist_ok=True)
    for file in sorted({file for file, _ in wanted}):
        target = output / pathlib.Path(file).name
        if file.lower().endswith(".ttc"):
            count = len(TTCollection(file).fonts)
            collection = TTCollection()
            collection.fonts = [
                cut(TTFont(file, fontNumber=face), wanted.get((file, face), set()))
                for face in range(count)
            ]
            collection.save(target)
        else:
            cut(TTFont(file), wanted[(file, 0)]).save(target)
        print(f"subset-fonts: {target.name}: {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
