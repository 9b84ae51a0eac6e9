#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 and prints its address; Ctrl-C stops it.

usage: web-serve.py FOLDER [PORT]   (no port: a free one is picked)
"""
import pathlib
import sys
import threading

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "Web"))
from static_server import StaticServer  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    with StaticServer(sys.argv[1], port) as server:
        print(server.url, flush=True)
        try:
            threading.Event().wait()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
