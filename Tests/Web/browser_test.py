#!/usr/bin/env python3
"""The browser build played in a real headless Chromium, through the DevTools protocol.

usage: browser_test.py DIST_FOLDER [--server ZELVIK_SERVER]

Serves DIST_FOLDER on 127.0.0.1, then checks, as a player on a phone would see it: the home
screen draws; a touch on planet 1 opens its level screen and the first touch starts the audio; a
touch on the play control starts the battle; touches (several fingers) fire bullets that destroy
an enemy; the page going hidden pauses the game and its return resumes it; the progress is kept
across a reload and a browser restart; the game starts offline through its service worker; a
Japanese browser's first run is in Japanese; an autoplayed level completes; and no console error
or game warning appears. With --server, it also plays on the page served by that zelvik-server
(--web): an autoplayed level's score reaches the server, the home screen's board shows it with
the player's rank, and its rename control opens a real text field over the canvas. Exits 1 if any check fails.

Then, as a phone (360 x 640 CSS px, 3 device pixels to one, touches only) on a slow link: the
precompressed files are served by encoding; the page shows its loading screen with progress
before the game's first frame; a failed download says so and its retry control starts the game;
the manifest's PNG icons are there; a phone turned sideways mid-battle holds the game under a
translated card and turning it upright plays on; offline, the level screen refuses the advert.
"""
import asyncio
import contextlib
import gzip
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.error
import urllib.request

import brotli

import png
from chromium import StaticServer, session

# The canvas fills the window; the game's 9:16 play area is the largest that fits in it, centred,
# and shows 2 x 9.6 world units from top to bottom, centred on 0,0.
VIEW_HEIGHT_UNITS = 19.2
PLAY_ASPECT = 1080 / 1920
# Where the home screen and the level screen have their controls, in play area fractions from
# its top-left corner.
PLANET_1 = (0.5, 0.838)
PLAY = (0.5, 0.759)
# Phone and window shapes in CSS pixels, drawn at three device pixels to the CSS pixel.
SHAPES = {"9:21": (360, 840), "9:16": (360, 640), "3:4": (480, 640), "16:9": (640, 360),
          "3:1": (960, 320)}
# The leaderboard board's rename control.
RENAME = (0.806, 0.236)
SCENE_TIMEOUT = 30
# A phone as a player holds it, upright and turned sideways.
PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "portraitPrimary", "angle": 0}}
SIDEWAYS = {**PHONE, "width": 640, "height": 360,
            "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
# A slow mobile link: 4 Mbit/s down with 150 ms of delay.
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 4e6 / 8,
             "uploadThroughput": 1e6 / 8}


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


def first_frame(scene):
    return f'first frame of "{scene}" presented'


class Game:
    """The game's page: its canvas, its scene and store listings, touches on it."""

    def __init__(self, page):
        self.page = page

    async def canvas(self):
        return await self.page.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    async def play_area(self):
        left, top, width, height = await self.canvas()
        play_width = min(width, height * PLAY_ASPECT)
        play_height = play_width / PLAY_ASPECT
        return [left + (width - play_width) / 2, top + (height - play_height) / 2,
                play_width, play_height]

    async def touch_at(self, fraction, finger=0):
        left, top, width, height = await self.play_area()
        await self.page.touch(left + fraction[0] * width, top + fraction[1] * height, finger)

    async def touch_world(self, x, y, finger):
        left, top, width, height = await self.play_area()
        scale = height / VIEW_HEIGHT_UNITS
        await self.page.touch(left + width / 2 + x * scale, top + height / 2 - y * scale, finger,
                              hold=0.05)

    async def scene(self):
        """(path, tag, active, (x, y)) of each live object."""
        text = await self.page.evaluate("Module.ccall('zelvik_dump_scene', 'string')")
        objects = []
        for line in text.splitlines()[1:]:
            path, tag, active, position = line.split("\t")
            x, y, _ = (float(v) for v in position.split(","))
            objects.append((path, tag, active == "1", (x, y)))
        return objects

    async def store(self):
        text = await self.page.evaluate("Module.ccall('zelvik_dump_store', 'string')")
        return dict((line.split("\t")[0], line.split("\t")[2]) for line in text.splitlines())

    async def live_enemies(self):
        return [position for _, tag, active, position in await self.scene()
                if tag == "Enemy" and active]

    async def audio_state(self):
        return await self.page.evaluate(
            "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'")

    async def set_hidden(self, hidden):
        """What a phone does when the player switches apps: the page is hidden, then shown."""
        value = "true" if hidden else "false"
        state = "hidden" if hidden else "visible"
        await self.page.evaluate(
            f"Object.defineProperty(document, 'hidden', {{value: {value}, configurable: true}});"
            f"Object.defineProperty(document, 'visibilityState', {{value: '{state}',"
            " configurable: true});"
            "document.dispatchEvent(new Event('visibilitychange')); true")


async def game_started(page, start=0):
    """Waits for the home screen, where the game opens, after console line `start`."""
    await page.wait_for_line(first_frame("Scene0"), SCENE_TIMEOUT, start)


def console_errors(page):
    """Console errors, uncaught exceptions and the game's warnings (a clip or sprite that did not
    load, a feature the browser lacks). A static server's 404 for the game service's health is
    the page learning that no service serves it, not an error."""
    return [text for level, text in page.lines
            if (level in ("error", "browser-error") or text.startswith("warning: "))
            and not (level == "browser-error" and text.endswith("/v1/health)"))] + \
        page.exceptions


async def play_session(server, profile, results):
    async with session(profile, server.url) as page:
        game = Game(page)

        async def home_screen_draws():
            await page.wait_for_line(first_frame("Scene0"), SCENE_TIMEOUT)
            await asyncio.sleep(0.5)
            image = png.read(await page.screenshot())
            left, top, width, height = (round(v) for v in await game.canvas())
            colours = {png.pixel(image, x, y)
                       for y in range(top + 2, top + height - 2, 7)
                       for x in range(left + 2, left + width - 2, 7)}
            check(len(colours) > 200,
                  f"expected a drawn home screen (over 200 colours), got {len(colours)} colours")
            check((left, top, width, height) == (0, 0, image[0], image[1]),
                  f"expected the canvas to fill the {image[0]} x {image[1]} window, got "
                  f"{width} x {height} at {left}, {top}")

        async def touch_on_planet_opens_level_screen():
            before = await game.audio_state()
            start = len(page.lines)
            await game.touch_at(PLANET_1, finger=0)
            await page.wait_for_line(first_frame("Level"), 10, start)
            await asyncio.sleep(0.3)
            after = await game.audio_state()
            check(before != "running" and after == "running",
                  f"expected the audio to start with the first touch, got {before} -> {after}")

        async def touch_on_play_starts_battle():
            start = len(page.lines)
            await asyncio.sleep(0.5)
            await game.touch_at(PLAY, finger=1)
            await page.wait_for_line(first_frame("Scene1"), 10, start)

        async def finger_touches_destroy_an_enemy():
            deadline = time.monotonic() + 20
            initial = None
            finger = 1
            while time.monotonic() < deadline:
                enemies = await game.live_enemies()
                if initial is None and enemies:
                    initial = len(enemies)
                if initial is not None and len(enemies) < initial:
                    return
                if enemies:
                    await game.touch_world(*enemies[0], finger=finger)
                    finger = finger % 3 + 1
                await asyncio.sleep(0.25)
            check(False, f"expected fewer than {initial} live enemies after 20 s of finger "
                         f"touches, got {len(await game.live_enemies())}")

        async def hidden_page_pauses_and_resumes():
            start = len(page.lines)
            await game.set_hidden(True)
            await page.wait_for_line("page hidden: game paused", 5, start)
            written = await page.evaluate("Module.zelvikWrittenBack || 0")
            deadline = time.monotonic() + 5
            while await page.evaluate("Module.zelvikWrittenBack || 0") == written:
                check(time.monotonic() < deadline,
                      f"expected a write-back to IndexedDB within 5 s of the page being hidden, "
                      f"got {written} write-backs before and after")
                await asyncio.sleep(0.05)
            await game.set_hidden(False)
            await page.wait_for_line("page shown: game resumed", 5, start)

        async def progress_survives_reload():
            stored = await game.store()
            check(stored.get("LevelNumber") == "1",
                  f"expected LevelNumber 1 stored by the battle, got {stored.get('LevelNumber')}")
            # The store writes half a second after a change; the write-back follows at once.
            await asyncio.sleep(1.5)
            start = len(page.lines)
            await page.send("Page.reload")
            await game_started(page, start)
            reloaded = await game.store()
            check(reloaded.get("LevelNumber") == "1",
                  f"expected LevelNumber 1 after a reload, got {reloaded.get('LevelNumber')}")
            results["store"] = reloaded

        for check_ in (home_screen_draws, touch_on_planet_opens_level_screen,
                       touch_on_play_starts_battle, finger_touches_destroy_an_enemy,
                       hidden_page_pauses_and_resumes, progress_survives_reload):
            await run_check(check_, results)
        results["errors"] = console_errors(page)


async def restart_session(server, profile, results):
    async with session(profile, server.url) as page:
        game = Game(page)

        async def progress_survives_browser_restart():
            await game_started(page)
            stored = await game.store()
            check(stored.get("LevelNumber") == "1",
                  f"expected LevelNumber 1 after a browser restart, got {stored.get('LevelNumber')}")

        async def service_worker_starts_game_offline():
            await page.send("Network.enable")
            await page.send("Network.emulateNetworkConditions", offline=True, latency=0,
                            downloadThroughput=-1, uploadThroughput=-1)
            start = len(page.lines)
            await page.send("Page.reload")
            await game_started(page, start)

        async def offline_level_screen_refuses_the_advert():
            await page.wait_for_line("network: the browser is offline", 5)
            await asyncio.sleep(0.5)
            start = len(page.lines)
            await game.touch_at(PLANET_1)
            await page.wait_for_line(first_frame("Level"), 10, start)
            await asyncio.sleep(0.5)
            message = [active for path, _, active, _ in await game.scene()
                       if path == "AdCanvas/tmAdMessage"]
            check(message == [True], f"expected the advert's refusal shown offline, got {message}")

        await run_check(progress_survives_browser_restart, results)
        await run_check(service_worker_starts_game_offline, results)
        await run_check(offline_level_screen_refuses_the_advert, results)
        # Offline, the browser reports the failed fetches the service worker answered.
        results["errors"] += [e for e in console_errors(page) if "ERR_INTERNET_DISCONNECTED" not in e]


async def autoplay_session(server, results):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        # A first run in a Japanese browser: the game's language follows the browser's.
        async with session(profile, server.url + "?autoplay&levels=1", "ja-JP") as page:
            game = Game(page)

            async def browser_language_chooses_game_language():
                await page.wait_for_line("first frame of", SCENE_TIMEOUT)
                language = (await game.store()).get("Localizer_defLang")
                check(language == "Japanese", f"expected Japanese, got {language}")

            async def autoplayed_level_completes():
                await page.wait_for_line(first_frame("Scene1"), SCENE_TIMEOUT)
                deadline = time.monotonic() + 90
                while time.monotonic() < deadline:
                    stored = await game.store()
                    if stored.get("GameState") == "COMPLETED":
                        check(int(stored.get("BestGameScore_1", "0")) > 0,
                              f"expected a score for the completed level, got "
                              f"{stored.get('BestGameScore_1')}")
                        return
                    await asyncio.sleep(1)
                check(False, f"expected GameState COMPLETED within 90 s, got "
                             f"{(await game.store()).get('GameState')}")

            await run_check(browser_language_chooses_game_language, results)
            await run_check(autoplayed_level_completes, results)
            results["errors"] += console_errors(page)


def served(url, accept_encoding):
    """(Content-Encoding, Vary, decoded body, Last-Modified) of a GET with that Accept-Encoding."""
    request = urllib.request.Request(url, headers={"Accept-Encoding": accept_encoding})
    with urllib.request.urlopen(request) as answer:
        body = answer.read()
        encoding = answer.headers.get("Content-Encoding")
        vary = answer.headers.get("Vary")
        modified = answer.headers.get("Last-Modified")
    decode = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda b: b}[encoding]
    return encoding, vary, decode(body), modified


def status_since(url, modified):
    request = urllib.request.Request(url, headers={"Accept-Encoding": "br",
                                                   "If-Modified-Since": modified})
    try:
        with urllib.request.urlopen(request) as answer:
            return answer.status
    except urllib.error.HTTPError as error:
        return error.code


async def precompressed_session(server, dist, results):
    async def precompressed_copies_are_served_by_encoding():
        whole = (pathlib.Path(dist) / "zelvik.wasm").read_bytes()
        for accepted, expected in (("gzip, deflate, br", "br"), ("gzip", "gzip"),
                                   ("br;q=0, gzip;q=0.5", "gzip"), ("*", "br"),
                                   ("identity", None), ("", None)):
            encoding, vary, body, modified = served(server.url + "zelvik.wasm", accepted)
            check(encoding == expected,
                  f"expected {expected} for Accept-Encoding {accepted!r}, got {encoding}")
            check(vary == "Accept-Encoding", f"expected Vary: Accept-Encoding, got {vary}")
            check(body == whole, f"expected the file's own bytes for {accepted!r}")
        status = status_since(server.url + "zelvik.wasm", modified)
        check(status == 304, f"expected 304 for a copy as new as the file, got {status}")

    await run_check(precompressed_copies_are_served_by_encoding, results)


@contextlib.asynccontextmanager
async def phone(profile, server, address, language="en-US", link=SLOW_LINK, blocked=(),
                held=PHONE):
    """A phone's browser on a slow link showing `address` (below the server's root)."""
    async with session(profile, "about:blank", language) as page:
        await page.send("Emulation.setDeviceMetricsOverride", **held)
        await page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        await page.send("Network.enable")
        await page.send("Network.emulateNetworkConditions", **link)
        await page.send("Network.setBlockedURLs", urls=list(blocked))
        await page.send("Page.navigate", url=server.url + address)
        yield page


async def loader_state(page):
    """The loading screen's percentage and state, or None once it has gone."""
    return await page.evaluate(
        "(() => { const l = document.getElementById('loader');"
        " const bar = document.getElementById('progress');"
        " return l ? [Number(bar.getAttribute('aria-valuenow')), l.className] : null; })()")


def game_lines(page, start=0):
    return [text for _, text in page.lines[start:] if "first frame of" in text]


async def loading_session(server, results):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with phone(profile, server, "") as page:
            navigated = time.monotonic()

            async def page_is_not_black_one_second_in():
                await asyncio.sleep(max(0.0, navigated + 1.0 - time.monotonic()))
                image = png.read(await page.screenshot())
                width, height = image[0], image[1]
                black = sum(png.pixel(image, x, y) == (0, 0, 0)
                            for y in range(0, height, 9) for x in range(0, width, 9))
                total = len(range(0, height, 9)) * len(range(0, width, 9))
                check(black < total * 0.05, f"expected the loading screen 1 s after navigating, "
                                            f"got {black} of {total} pixels black")
                check(not game_lines(page), "expected the game still downloading after 1 s")

            async def progress_shows_before_the_game_starts():
                seen = set()
                deadline = time.monotonic() + 90
                while not game_lines(page):
                    check(time.monotonic() < deadline, f"no first frame within 90 s, saw {seen}")
                    state = await loader_state(page)
                    if state and not game_lines(page):
                        seen.add(state[0])
                    await asyncio.sleep(0.1)
                between = sorted(v for v in seen if 0 < v < 100)
                check(len(between) >= 3,
                      f"expected the progress seen rising before the first frame, got {sorted(seen)}")
                await asyncio.sleep(1.0)
                check(await loader_state(page) is None,
                      "expected the loading screen gone 1 s after the game's first frame")
                sizes = await page.evaluate(
                    "performance.getEntriesByType('resource')"
                    ".filter(e => /zelvik\\.(wasm|data)$/.test(e.name))"
                    ".map(e => [e.encodedBodySize, e.decodedBodySize])")
                check(len(sizes) == 2 and all(0 < sent < whole * 0.7 for sent, whole in sizes),
                      f"expected the code and data sent compressed, got (sent, whole) {sizes}")

            await run_check(page_is_not_black_one_second_in, results)
            await run_check(progress_shows_before_the_game_starts, results)
            results["errors"] += console_errors(page)

    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with phone(profile, server, "", blocked=["*zelvik.data"]) as page:

            async def failed_download_says_so_and_retries():
                deadline = time.monotonic() + 30
                while "failed" not in ((await loader_state(page)) or [0, ""])[1]:
                    check(time.monotonic() < deadline, "expected the failed download shown")
                    await asyncio.sleep(0.1)
                left, top, width, height = await page.evaluate(
                    "(() => { const r = document.getElementById('loader-retry')"
                    ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
                check(width >= 48 and height >= 48,
                      f"expected a retry control of at least 48 x 48 px, got {width} x {height}")
                message = await page.evaluate(
                    "document.getElementById('loader-error').offsetParent !== null")
                check(message, "expected the failure's message shown")
                await page.send("Network.setBlockedURLs", urls=[])
                start = len(page.lines)
                await page.touch(left + width / 2, top + height / 2)
                await game_started(page, start)

            await run_check(failed_download_says_so_and_retries, results)


async def phone_session(server, results):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with phone(profile, server, "?levels=1", "ja-JP", held=SIDEWAYS) as page:
            game = Game(page)

            async def opened_sideways_the_card_shows_after_the_first_frame():
                await page.wait_for_line("first frame of", 90)
                await page.wait_for_line("screen held sideways", 5)
                start = len(page.lines)
                await page.send("Emulation.setDeviceMetricsOverride", **PHONE)
                await page.wait_for_line("screen upright: game goes on", 5, start)

            async def manifest_icons_are_pngs_of_their_sizes():
                await page.wait_for_line(first_frame("Scene1"), 90)
                icons = await page.evaluate("""(async () => {
                    const size = (src) => new Promise((done) => {
                      const image = new Image();
                      image.onload = () => done([image.naturalWidth, image.naturalHeight]);
                      image.onerror = () => done(null);
                      image.src = src;
                    });
                    const manifest = await (await fetch('manifest.webmanifest')).json();
                    const found = [];
                    for (const icon of manifest.icons)
                      found.push([icon.src, icon.type, icon.sizes, icon.purpose, await size(icon.src)]);
                    const touch = document.querySelector('link[rel=apple-touch-icon]').href;
                    found.push([touch, 'image/png', '180x180', 'apple', await size(touch)]);
                    return found; })()""")
                pngs = [i for i in icons if i[1] == "image/png"]
                for src, _, sizes, _, real in pngs:
                    check(real and f"{real[0]}x{real[1]}" == sizes,
                          f"expected {src} to be {sizes}, got {real}")
                check({i[2] for i in pngs} >= {"192x192", "512x512", "180x180"},
                      f"expected PNG icons of 192, 512 and 180 px, got {pngs}")
                check(any(i[3] == "maskable" for i in pngs), f"expected a maskable icon: {pngs}")

            async def turned_sideways_mid_battle_the_battle_holds_under_a_card():
                await asyncio.sleep(1.0)
                start = len(page.lines)
                await page.send("Emulation.setDeviceMetricsOverride", **SIDEWAYS)
                await page.wait_for_line("screen held sideways", 5, start)
                card = await page.evaluate(
                    "[document.getElementById('upright').classList.contains('shown'),"
                    " document.getElementById('upright-text').textContent]")
                check(card == [True, "端末を縦向きにしてください"],
                      f"expected the Japanese turn-upright card shown, got {card}")
                before = await game.live_enemies()
                await asyncio.sleep(1.0)
                after = await game.live_enemies()
                check(before and before == after,
                      f"expected the enemies standing still under the card, got {before} then {after}")

            async def turned_upright_the_battle_plays_on():
                start = len(page.lines)
                await page.send("Emulation.setDeviceMetricsOverride", **PHONE)
                await page.wait_for_line("screen upright: game goes on", 5, start)
                shown = await page.evaluate(
                    "document.getElementById('upright').classList.contains('shown')")
                check(not shown, "expected the card gone once upright")
                before = await game.live_enemies()
                await asyncio.sleep(1.0)
                after = await game.live_enemies()
                check(before != after, f"expected the enemies moving again, got {before} twice")

            await run_check(opened_sideways_the_card_shows_after_the_first_frame, results)
            await run_check(manifest_icons_are_pngs_of_their_sizes, results)
            await run_check(turned_sideways_mid_battle_the_battle_holds_under_a_card, results)
            await run_check(turned_upright_the_battle_plays_on, results)
            results["errors"] += console_errors(page)


async def shapes_session(server, results):
    """The home screen on phones and windows of every shape, at three device pixels to the CSS
    pixel: the canvas fills the screen and its background art leaves no black band. Set
    ZELVIK_WEB_SHOTS to a folder to look at each screen."""
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with session(profile, server.url) as page:
            game = Game(page)

            async def every_shape_is_filled_without_black_bands():
                await game_started(page)
                folder = os.environ.get("ZELVIK_WEB_SHOTS")
                for name, (width, height) in SHAPES.items():
                    await page.send("Emulation.setDeviceMetricsOverride", width=width,
                                    height=height, deviceScaleFactor=3, mobile=True)
                    await asyncio.sleep(1.0)
                    shot = await page.screenshot()
                    if folder:
                        pathlib.Path(folder, f"web-{name.replace(':', 'x')}.png").write_bytes(shot)
                    image = png.read(shot)
                    check((image[0], image[1]) == (width * 3, height * 3),
                          f"{name}: expected a {width * 3} x {height * 3} screen, got "
                          f"{image[0]} x {image[1]}")
                    canvas = [round(v) for v in await game.canvas()]
                    check(canvas == [0, 0, width, height],
                          f"{name}: expected the canvas to fill the screen, got {canvas}")
                    black = sum(png.pixel(image, x, y) == (0, 0, 0)
                                for y in range(1, image[1] - 1, 9)
                                for x in range(1, image[0] - 1, 9))
                    check(black == 0, f"{name}: expected no black pixels, got {black} sampled")
                await page.send("Emulation.clearDeviceMetricsOverride")

            await run_check(every_shape_is_filled_without_black_bands, results)
            results["errors"] += console_errors(page)


class GameServer:
    """A zelvik-server of the test's own on a port the system picks, with an SQLite database in a
    temporary folder, also serving the browser build (--web)."""

    def __init__(self, binary, dist):
        self.folder = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        self.process = subprocess.Popen(
            [binary, "--listen", "127.0.0.1:0", "--database",
             "sqlite:" + os.path.join(self.folder.name, "boards.sqlite"), "--web", dist,
             "--no-access-log"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:\d+", line)
        if not found:
            self.process.kill()
            raise RuntimeError(f"zelvik-server did not start: {line!r}")
        self.url = found.group(0) + "/"

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(10)
        self.folder.cleanup()


async def bad_service_session(server, results):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with session(profile, server.url + "?service=ftp://elsewhere") as page:
            async def bad_service_address_is_ignored():
                await game_started(page)
                arguments = await page.evaluate("Module.arguments.join(' ')")
                check("--game-service" not in arguments,
                      f"expected no game service from a bad address, got {arguments}")

            await run_check(bad_service_address_is_ignored, results)
            results["errors"] += console_errors(page)


async def online_session(server, results):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with session(profile, server.url + "?autoplay&levels=1") as page:
            game = Game(page)

            async def text(path):
                return await page.evaluate(
                    f"Module.ccall('zelvik_text', 'string', ['string'], ['{path}'])")

            async def served_page_reports_to_its_server():
                await page.wait_for_line("Reported score successfully", 120)

            async def board_shows_score_and_rank():
                start = len(page.lines)
                await page.send("Page.navigate", url=server.url)
                await game_started(page, start)
                await page.wait_for_line("Android Authentication successful", 20, start)
                best = (await game.store()).get("BestGameScore_1")
                rating = [position for path, _, _, position in await game.scene()
                          if path == "pfRating"]
                check(rating, "expected the home screen's leaderboard control")
                await asyncio.sleep(0.5)
                await game.touch_world(*rating[0], finger=0)
                section = "LeaderboardCanvas/Panel/Scores/Content/Section01/"
                deadline = time.monotonic() + 20
                while not (await text(section + "Me")).startswith("Your rank:"):
                    check(time.monotonic() < deadline,
                          f"expected the player's rank on the board, got "
                          f"'{await text(section + 'Me')}'")
                    await asyncio.sleep(0.2)
                check(await text(section + "Me") == f"Your rank: 1   Best: {best}",
                      f"expected rank 1 with {best}, got '{await text(section + 'Me')}'")
                name = await text(section + "Row01/Name")
                score = await text(section + "Row01/Score")
                check(re.fullmatch(r"Pilot\d{4}", name) and score == best,
                      f"expected Pilot and four digits with {best} at the top, got {name} {score}")

            async def rename_opens_a_text_field_over_the_canvas():
                await game.touch_at(RENAME)
                field = "document.getElementById('zelvik-text-field')"
                deadline = time.monotonic() + 5
                while not await page.evaluate(f"!!{field} && {field}.style.display === 'block'"):
                    check(time.monotonic() < deadline, "expected a text field over the canvas")
                    await asyncio.sleep(0.1)
                check(await page.evaluate(f"document.activeElement === {field}"),
                      "expected the field to have the keyboard's focus")
                # Typed as a keyboard types: the old name erased key by key, the new one
                # entered, then Enter; the game's own key handling must not swallow any of it.
                async def key(name, code):
                    for kind in ("rawKeyDown", "keyUp"):
                        await page.send("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                                        windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)
                for _ in range(len(await page.evaluate(f"{field}.value"))):
                    await key("Backspace", 8)
                await page.send("Input.insertText", text="Comet")
                await page.send("Input.dispatchKeyEvent", type="keyDown", key="Enter",
                                code="Enter", windowsVirtualKeyCode=13, text="\r")
                await page.send("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter",
                                windowsVirtualKeyCode=13)
                player = "LeaderboardCanvas/Panel/tmPlayer"
                deadline = time.monotonic() + 10
                while await text(player) != "Player: Comet":
                    check(time.monotonic() < deadline,
                          f"expected the new name on the board, got '{await text(player)}'")
                    await asyncio.sleep(0.2)
                check(not await page.evaluate(f"{field}.style.display === 'block'"),
                      "expected the field gone once the name was sent")

            async def offline_start_keeps_its_service():
                await page.send("Network.enable")
                await page.send("Network.emulateNetworkConditions", offline=True, latency=0,
                                downloadThroughput=-1, uploadThroughput=-1)
                start = len(page.lines)
                await page.send("Page.navigate", url=server.url)
                await game_started(page, start)
                arguments = await page.evaluate("Module.arguments.join(' ')")
                check(f"--game-service={server.url.rstrip('/')}" in arguments,
                      f"expected the service found before, got the arguments {arguments}")
                await page.wait_for_line("Android Authentication failed", 20, start)
                await page.send("Network.emulateNetworkConditions", offline=False, latency=0,
                                downloadThroughput=-1, uploadThroughput=-1)

            await run_check(served_page_reports_to_its_server, results)
            await run_check(board_shows_score_and_rank, results)
            await run_check(rename_opens_a_text_field_over_the_canvas, results)
            await run_check(offline_start_keeps_its_service, results)
            # Offline, the browser reports the requests that found no network.
            results["errors"] += [e for e in console_errors(page)
                                  if "ERR_INTERNET_DISCONNECTED" not in e]


async def run_check(check_, results):
    name = check_.__name__.replace("_", " ")
    began = time.monotonic()
    try:
        await check_()
        results["passed"].append(name)
        print(f"PASS {name} ({time.monotonic() - began:.1f} s)", flush=True)
    except (Failed, AssertionError, RuntimeError, asyncio.TimeoutError) as error:
        results["failed"].append(name)
        print(f"FAIL {name}: {error}", flush=True)
    except Exception:
        results["failed"].append(name)
        print(f"FAIL {name}:\n{traceback.format_exc()}", flush=True)


async def main(dist, server_binary):
    results = {"passed": [], "failed": [], "errors": []}
    with StaticServer(dist) as server, tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        print(f"browser test: serving {dist} at {server.url}", flush=True)
        await play_session(server, profile, results)
        await restart_session(server, profile, results)
        await autoplay_session(server, results)
        await precompressed_session(server, dist, results)
        await loading_session(server, results)
        await phone_session(server, results)
        await shapes_session(server, results)
        await bad_service_session(server, results)
    if server_binary:
        with GameServer(server_binary, dist) as game_server:
            print(f"browser test: zelvik-server serving {dist} at {game_server.url}", flush=True)
            await online_session(game_server, results)
    name = "no console error or warning"
    if results["errors"]:
        results["failed"].append(name)
        print(f"FAIL {name}: expected none, got {len(results['errors'])}:")
        for error in results["errors"]:
            print(f"  {error}")
    else:
        print(f"PASS {name}")
    print(f"browser test: {len(results['passed']) + (0 if results['errors'] else 1)} passed, "
          f"{len(results['failed'])} failed")
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    if len(sys.argv) == 2:
        sys.exit(asyncio.run(main(sys.argv[1], None)))
    if len(sys.argv) == 4 and sys.argv[2] == "--server":
        sys.exit(asyncio.run(main(sys.argv[1], sys.argv[3])))
    sys.exit(__doc__)
