#!/usr/bin/env bash
# Formats every tracked C++ file with the repository's .clang-format, except the source the
# translation import tool writes in its own fixed layout.
# With --check, changes nothing and fails if any file is not formatted.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t files < <(git ls-files -- '*.h' '*.cpp' ':!:TranslationImporter/GeneratedLanguageDictionary.cpp')
if [[ ${#files[@]} -eq 0 ]]; then
    exit 0
fi

case "${1:-}" in
    --check) clang-format --dry-run --Werror "${files[@]}" ;;
    "") clang-format -i "${files[@]}" ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
