// Runs inside the game's module before it starts: the command line from the page's address,
// the console as the log, and the data folder kept in IndexedDB.
// Plain ES2017 without destructuring: emscripten 3.1.6's minifier breaks some newer forms.
(function () {
  const DATA = "/data";
  // Flags a page address may pass, as ?autoplay&levels=1,2&seconds=60 or ?scene=Level.
  const URL_FLAGS = ["autoplay", "levels", "seconds", "scene", "set", "fixed-dt",
                     "dump-store", "dump-scene"];

  function argumentsFromAddress(search) {
    const args = ["--data-dir=" + DATA];
    new URLSearchParams(search).forEach((value, name) => {
      // Chosen with the game service below.
      if (name === "service") return;
      if (!URL_FLAGS.includes(name)) {
        console.warn("zelvik: page parameter '" + name + "' ignored");
        return;
      }
      args.push(value === "" ? "--" + name : "--" + name + "=" + value);
    });
    return args;
  }

  Module.arguments = argumentsFromAddress(location.search);

  // The game service: ?service=URL, else the page's own origin when the page is served by a
  // zelvik-server (its /v1/health answers), else none (the game keeps its scores on the device).
  // The game waits for the answer, at most a few seconds, before it starts. Started offline, a
  // page that found its service before keeps it, so its scores wait in the outbox rather than
  // going to the device's own boards.
  const SERVICE_PROBE_MS = 3000;
  const REMEMBERED_SERVICE = "zelvik-game-service";
  function remember(service) {
    try {
      if (service) localStorage.setItem(REMEMBERED_SERVICE, service);
      else localStorage.removeItem(REMEMBERED_SERVICE);
    } catch (error) {
      // Storage refused (a private window): the next offline start has no service.
    }
  }
  function remembered() {
    try {
      return localStorage.getItem(REMEMBERED_SERVICE);
    } catch (error) {
      return null;
    }
  }
  function chooseGameService() {
    const asked = new URLSearchParams(location.search).get("service");
    if (asked) {
      // A bad address would stop the game before it starts, so it is only warned about.
      if (/^https?:\/\/(?![/:])[\x21-\x7e]+$/.test(asked) && !/[?#\\]/.test(asked)) {
        Module.arguments.push("--game-service=" + asked);
      } else {
        console.warn("zelvik: page parameter 'service' ignored: not an http or https address");
      }
      return;
    }
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    addRunDependency("zelvik-service");
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), SERVICE_PROBE_MS);
    const use = (service) => Module.arguments.push("--game-service=" + service);
    fetch(location.origin + "/v1/health", {cache: "no-store", signal: abort.signal})
      .then((response) => (response.ok ? response.json().catch(() => null) : null))
      .then((health) => {
        const served = Boolean(health && health.ok === true);
        if (served) use(location.origin);
        remember(served ? location.origin : null);
      })
      .catch(() => {
        const kept = remembered();
        if (kept === location.origin) use(kept);
      })
      .finally(() => {
        clearTimeout(timer);
        removeRunDependency("zelvik-service");
      });
  }
  Module.canvas = document.getElementById("canvas");
  Module.print = (line) => console.log(line);
  // The log marks its error lines; everything else on standard error is information.
  Module.printErr = (line) => (line.startsWith("error: ") ? console.error : console.log)(line);

  // Writing back: IndexedDB is written from the memory file system as a whole (only changed
  // files). One write at a time; a request during a write runs one more after it; a failed
  // write is logged and tried again, later and later, until one succeeds.
  const RETRY_FIRST_MS = 500;
  const RETRY_LONGEST_MS = 30000;
  let writing = false;
  let again = false;
  let retryMs = RETRY_FIRST_MS;
  let scheduled = false;

  function writeBack() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) {
        console.error("error: data: cannot write the saved progress to IndexedDB (" + error +
                      "), trying again in " + retryMs + " ms");
        setTimeout(writeBack, retryMs);
        retryMs = Math.min(retryMs * 2, RETRY_LONGEST_MS);
        return;
      }
      if (retryMs !== RETRY_FIRST_MS) console.log("data: saved progress written after retrying");
      retryMs = RETRY_FIRST_MS;
      Module.zelvikWrittenBack = (Module.zelvikWrittenBack || 0) + 1;
      if (again) {
        again = false;
        writeBack();
      }
    });
  }

  // Many file operations in one frame make one write.
  function soon() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(() => {
      scheduled = false;
      writeBack();
    }, 0);
  }

  function inData(path) {
    return typeof path === "string" && (path === DATA || path.startsWith(DATA + "/"));
  }

  // The store flushes by renaming a finished temporary file over its file; leaderboards and
  // analytics write and close theirs. Either is a change to write back.
  function watchDataFolder() {
    const rename = FS.rename;
    FS.rename = function (oldPath, newPath) {
      const result = rename.apply(this, arguments);
      if (inData(newPath)) soon();
      return result;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const written = stream && (stream.flags & 3) !== 0 && inData(stream.path);
      const result = close.apply(this, arguments);
      if (written) soon();
      return result;
    };
  }

  Module.zelvikWriteBack = writeBack;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(chooseGameService);
  Module.preRun.push(() => {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency("zelvik-data");
    // The saved progress is read before the game starts, so the first scene sees it.
    FS.syncfs(true, (error) => {
      if (error) console.error("error: data: cannot read the saved progress from IndexedDB: " + error);
      watchDataFolder();
      removeRunDependency("zelvik-data");
    });
  });

  // Browsers start audio only from an event that counts as the user's activation: a touch's
  // end, not its start (which is all SDL listens to), a click or a key.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  ["touchend", "pointerup", "keydown"].forEach((type) =>
    window.addEventListener(type, unlockAudio, {capture: true, passive: true}));

  // A page being closed or put away may never run again: what is in memory is written now.
  window.addEventListener("pagehide", writeBack);
})();
