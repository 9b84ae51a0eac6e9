#!/usr/bin/env python3
"""Benchmarks of the browser build in headless Chromium (SwiftShader's WebGL on the processor).

usage: Bench/web-bench.py [DIST_FOLDER] [RUNS]     (defaults: build-web/dist, 5)

Serves DIST_FOLDER on 127.0.0.1 and measures, RUNS times each with a fresh browser profile (a
first visit: nothing cached, no saved progress), medians and extremes printed:
  first frame   navigation start (performance.timeOrigin) to the console line
                'first frame of "Scene0" presented', logged right after the home screen's first
                drawn frame; goal <= 2 s; and to the line 'renderer "...', logged once the
                download, compilation, IndexedDB read and canvas set-up are done;
  battle fps    animation frames a second over 10 s of an autoplayed battle of planet 1, counted
                by requestAnimationFrame in the page (the game steps one frame per animation
                frame), and the slowest whole second; goal a steady 60;
  busy share    the main thread's task time (DevTools Performance.getMetrics TaskDuration) over
                the same 10 s, divided by 10 s;
and once: the download, each file of DIST_FOLDER gzipped at level 9 as a server would send it;
goal <= 4 MB.
"""
import asyncio
import gzip
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "Tests" / "Web"))
from chromium import StaticServer, session  # noqa: E402

BATTLE_SECONDS = 10
COUNT_FRAMES = f"""new Promise((done) => {{
  const seconds = [];
  let frames = 0, start = performance.now(), second = start;
  function frame(now) {{
    frames++;
    if (now - second >= 1000) {{ seconds.push(frames); frames = 0; second = now; }}
    if (now - start < {BATTLE_SECONDS} * 1000) requestAnimationFrame(frame);
    else done(seconds);
  }}
  requestAnimationFrame(frame);
}})"""


async def metric(page, name):
    metrics = (await page.send("Performance.getMetrics"))["metrics"]
    return next(m["value"] for m in metrics if m["name"] == name)


async def first_frame_run(server):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with session(profile, server.url) as page:
            index = await page.wait_for_line('first frame of "Scene0" presented', 60)
            opened = await page.wait_for_line('renderer "', 1)
            origin = await page.evaluate("performance.timeOrigin")
            return page.times[opened] - origin, page.times[index] - origin


async def battle_run(server):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        async with session(profile, server.url + "?autoplay&levels=1") as page:
            await page.send("Performance.enable")
            await page.wait_for_line('first frame of "Scene1" presented', 60)
            await asyncio.sleep(1)
            busy_before = await metric(page, "TaskDuration")
            per_second = await page.evaluate(COUNT_FRAMES)
            busy = (await metric(page, "TaskDuration") - busy_before) / BATTLE_SECONDS
            return sum(per_second) / len(per_second), min(per_second), busy


def summary(values, unit, digits=0):
    return (f"median {statistics.median(values):.{digits}f}{unit}, "
            f"min {min(values):.{digits}f}{unit}, max {max(values):.{digits}f}{unit}")


async def main(dist, runs):
    with StaticServer(dist) as server:
        firsts = [await first_frame_run(server) for _ in range(runs)]
        battles = [await battle_run(server) for _ in range(runs)]
    print(f"canvas opened (the game's main running): {summary([f[0] for f in firsts], ' ms')}")
    print(f"first frame of the home screen: {summary([f[1] for f in firsts], ' ms')}")
    print(f"battle frames a second: {summary([b[0] for b in battles], '', 1)}; "
          f"slowest second {summary([b[1] for b in battles], '')}")
    print(f"main thread busy share in a battle: {summary([b[2] * 100 for b in battles], ' %', 1)}")
    total = 0
    for file in sorted(pathlib.Path(dist).iterdir()):
        size = len(gzip.compress(file.read_bytes(), 9))
        total += size
        print(f"  {file.name}: {file.stat().st_size} bytes, {size} gzipped")
    print(f"download gzipped: {total} bytes ({total / 1e6:.2f} MB)")


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/dist"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    asyncio.run(main(folder, count))
