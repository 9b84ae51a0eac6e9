"""A static file server bound to 127.0.0.1, for dist/ (scripts/web-serve.py, the browser test).

A file with a precompressed copy beside it (FILE.br, FILE.gz) is sent as that copy to a browser
that accepts its encoding, Brotli first, with the file's own type and `Content-Encoding`; such
answers say `Vary: Accept-Encoding`, so that no cache hands one browser's answer to another.
They carry the file's `Last-Modified`, and a request whose `If-Modified-Since` is not older gets
304 (the service worker's copy, made after the game's own download, is then mostly answered by
the browser's cache).
"""
import datetime
import email.utils
import functools
import http.server
import os
import threading

# Preferred first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q above 0)."""
    allowed = set()
    refused = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        name = name.strip().lower()
        quality = 1.0
        for parameter in parameters.split(";"):
            key, _, value = parameter.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        (allowed if quality > 0 else refused).add(name)
    if "*" in allowed:
        allowed |= {name for name, _ in ENCODINGS} - refused
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            # A folder's address without its slash is redirected by the standard answer.
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        copies = [(name, path + suffix) for name, suffix in ENCODINGS
                  if os.path.isfile(path + suffix)]
        if not copies:
            return super().send_head()
        modified = os.stat(path).st_mtime
        if self.unchanged_since(modified):
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        encoding, chosen = next(((name, copy) for name, copy in copies if name in allowed),
                                (None, path))
        try:
            file = open(chosen, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        size = os.fstat(file.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file

    def unchanged_since(self, modified):
        """The request's If-Modified-Since is not older than `modified` (and no ETag is asked)."""
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            asked = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        if asked.tzinfo is None:
            asked = asked.replace(tzinfo=datetime.timezone.utc)
        return int(modified) <= asked.timestamp()

    def end_headers(self):
        # Every visit sees the newest build; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class StaticServer:
    """Serves a folder on 127.0.0.1 (port 0: a free one), in a thread of its own."""

    def __init__(self, folder, port=0):
        handler = functools.partial(Handler, directory=str(folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
