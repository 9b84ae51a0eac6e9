"""Headless Chromium driven through the DevTools protocol, and a static server for dist/.

A small client over Debian's python3-websockets: no browser is downloaded, Chromium comes from
PATH or ZELVIK_CHROMIUM.
"""
import asyncio
import base64
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import time
import urllib.request

import websockets

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "Web"))
from static_server import StaticServer  # noqa: E402,F401  (the test's server)

CHROMIUM_FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
    "--no-default-browser-check",
    "--autoplay-policy=document-user-activation-required",
    "--remote-debugging-port=0",
]


def find_chromium():
    chromium = os.environ.get("ZELVIK_CHROMIUM") or shutil.which("chromium")
    if not chromium:
        raise SystemExit("browser test: no chromium on PATH (set ZELVIK_CHROMIUM)")
    return chromium


class Browser:
    """One headless Chromium with a fresh profile; keep the profile to restart it with the same
    storage (IndexedDB), as a player's browser would."""

    def __init__(self, profile, width=540, height=960, language="en-US"):
        self.profile = pathlib.Path(profile)
        self.width, self.height = width, height
        self.language = language
        self.process = None

    def start(self):
        flags = list(CHROMIUM_FLAGS)
        # Chromium refuses to run as root with its sandbox.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        port_file = self.profile / "DevToolsActivePort"
        if port_file.exists():
            port_file.unlink()
        self.process = subprocess.Popen(
            [find_chromium(), *flags, f"--user-data-dir={self.profile}",
             f"--window-size={self.width},{self.height}", f"--lang={self.language}",
             f"--accept-lang={self.language}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not port_file.exists() or not port_file.read_text().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        port = int(port_file.read_text().split()[0])
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            pages = [t for t in json.load(answer) if t["type"] == "page"]
        return pages[0]["webSocketDebuggerUrl"]

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class Page:
    """A page's DevTools session: commands, and the console lines it logged."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.answers = {}
        self.lines = []      # (level, text)
        self.times = []      # when each line was logged, in ms since 1970
        self.exceptions = []
        self.reader = asyncio.ensure_future(self._read())

    @classmethod
    async def connect(cls, url):
        page = cls(await websockets.connect(url, max_size=64 * 1024 * 1024))
        await page.send("Runtime.enable")
        await page.send("Log.enable")
        await page.send("Page.enable")
        return page

    async def _read(self):
        async for message in self.socket:
            event = json.loads(message)
            if "id" in event:
                future = self.answers.pop(event["id"], None)
                if future and not future.done():
                    future.set_result(event)
            elif event.get("method") == "Runtime.consoleAPICalled":
                params = event["params"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                self.lines.append((params["type"], text))
                self.times.append(params["timestamp"])
            elif event.get("method") == "Runtime.exceptionThrown":
                self.exceptions.append(event["params"]["exceptionDetails"].get("text", ""))
            elif event.get("method") == "Log.entryAdded":
                entry = event["params"]["entry"]
                if entry["level"] == "error":
                    where = f" ({entry['url']})" if entry.get("url") else ""
                    self.lines.append(("browser-error", entry.get("text", "") + where))
                    self.times.append(entry["timestamp"])

    async def send(self, method, **params):
        self.next_id += 1
        future = asyncio.get_event_loop().create_future()
        self.answers[self.next_id] = future
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        answer = await asyncio.wait_for(future, 60)
        if "error" in answer:
            raise RuntimeError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                                 returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_for_line(self, text, timeout=30, start=0):
        """Waits until a console line holds `text`; returns its index."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for index in range(start, len(self.lines)):
                if text in self.lines[index][1]:
                    return index
            await asyncio.sleep(0.05)
        raise AssertionError(f"no console line with {text!r} within {timeout} s; last lines:\n"
                             + "\n".join(t for _, t in self.lines[-15:]))

    async def touch(self, x, y, finger=0, hold=0.1):
        point = {"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}
        await self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        await asyncio.sleep(hold)
        await self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    async def screenshot(self):
        data = await self.send("Page.captureScreenshot", format="png")
        return base64.b64decode(data["data"])

    async def close(self):
        await self.socket.close()
        self.reader.cancel()


@contextlib.asynccontextmanager
async def session(profile, address, language="en-US"):
    """A browser on `profile` showing `address`, and its page; both closed at the end."""
    browser = Browser(profile, language=language)
    page = None
    try:
        page = await Page.connect(browser.start())
        await page.send("Page.navigate", url=address)
        yield page
    finally:
        if page:
            await page.close()
        browser.stop()
