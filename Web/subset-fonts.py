#!/usr/bin/env python3
"""Cuts the fonts of Assets/Fonts/fonts.json down to the characters the game can show.

usage: subset-fonts.py FONTS_JSON CHARACTER_SET_FOLDER ASSET_FOLDER OUTPUT_FOLDER

Each font file named in the map is written to OUTPUT_FOLDER under its own file name. A face keeps
the characters of the character-set files of the languages drawn with it, plus the English and
catch-all set, plus every character of the texts typed into the scenes and templates of
ASSET_FOLDER (the language menu's own names, "Español", "日本語", are in no translation; a label
may be drawn in any face once its language switches the font). A collection (.ttc) keeps its
faces in their order, so the face numbers of the map stay true.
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


def scene_texts(asset_folder):
    """Every character of the "text" fields of the scene and template files."""
    found = set()

    def walk(value, key=None):
        if isinstance(value, dict):
            for name, item in value.items():
                walk(item, name)
        elif isinstance(value, list):
            for item in value:
                walk(item, key)
        elif key == "text" and isinstance(value, str):
            found.update(value)

    for folder in ("Scenes", "Templates"):
        for path in sorted((asset_folder / folder).rglob("*.json")):
            try:
                walk(json.loads(path.read_text(encoding="utf-8")))
            except (UnicodeDecodeError, json.JSONDecodeError) as error:
                sys.exit(f"{path}: {error}")
    return found - {"\n", "\r", "\t"}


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
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    fonts_json, charset_folder, asset_folder, output = map(pathlib.Path, sys.argv[1:5])
    fonts = json.loads(fonts_json.read_text(encoding="utf-8"))
    shown = scene_texts(asset_folder)
    wanted = {}  # (file, face) -> characters
    for name, entry in fonts.items():
        if name not in LANGUAGES_OF_FONT:
            sys.exit(f"{fonts_json}: font {name!r} has no character sets in {sys.argv[0]}")
        text = characters(charset_folder, "EnglishAndCatchAll") | shown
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
