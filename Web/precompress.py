#!/usr/bin/env python3
"""Writes FILE.br and FILE.gz beside each FILE, for servers that send a file's precompressed
copy to a browser that accepts its encoding (scripts/web-serve.py, zelvik-server --web).

usage: precompress.py FILE...

A copy is written again only when it is missing or older than its file (the Brotli copy of the
game's code takes seconds). The gzip copies carry no name or time, so a build repeats its bytes.
"""
import gzip
import pathlib
import sys

import brotli  # Debian's python3-brotli


def stale(copy, source):
    return not copy.exists() or copy.stat().st_mtime < source.stat().st_mtime


def precompress(source):
    data = source.read_bytes()
    for suffix, compress in ((".br", lambda d: brotli.compress(d, quality=11)),
                             (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
        copy = source.with_name(source.name + suffix)
        if not stale(copy, source):
            continue
        partial = copy.with_name(copy.name + ".partial")
        partial.write_bytes(compress(data))
        partial.replace(copy)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for name in sys.argv[1:]:
        precompress(pathlib.Path(name))


if __name__ == "__main__":
    main()
