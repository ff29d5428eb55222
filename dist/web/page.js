// The page around the game: it mounts the persistent folder before the game starts, writes
// it through when the game saves or the page is hidden or left, starts the sound with the
// first tap, keeps the page's own gestures (scroll, zoom, long-press menu) away from the game,
// shares through the browser and keeps the files for offline play.
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  var toast = document.getElementById("toast");
  var japanese = /^ja/i.test(navigator.language || "");
  var say = {
    loading: japanese ? "読み込み中…" : "Loading…",
    failed: japanese ? "ゲームを始められませんでした" : "The game could not start",
    shared: japanese ? "共有しました" : "Shared",
    saved: japanese ? "画像を保存しました" : "Picture saved",
    savedCopied: japanese ? "画像を保存し、メッセージをコピーしました" : "Picture saved and message copied",
    copied: japanese ? "メッセージをコピーしました" : "Message copied",
    notCopied: japanese ? "メッセージをコピーできませんでした" : "The message could not be copied",
    ended: japanese ? "タップしてもう一度遊ぶ" : "Tap to play again",
  };
  status.textContent = say.loading;

  // Browsers start sound suspended until the user acts: every audio context the game makes
  // is resumed by the first tap, click or key.
  var contexts = [];
  var BaseContext = window.AudioContext || window.webkitAudioContext;
  if (BaseContext) {
    var TrackedContext = function (options) {
      var context = new BaseContext(options);
      contexts.push(context);
      return context;
    };
    TrackedContext.prototype = BaseContext.prototype;
    window.AudioContext = window.webkitAudioContext = TrackedContext;
  }
  // For tests: the state of each audio context ("suspended", "running").
  window.oilpoolSoundStates = function () { return contexts.map(function (c) { return c.state; }); };
  function resumeSound() {
    contexts.forEach(function (c) { if (c.state === "suspended") c.resume(); });
  }
  ["pointerup", "touchend", "mousedown", "keydown"].forEach(function (type) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  });

  // The game owns every gesture on the page.
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
  document.addEventListener("dblclick", function (e) { e.preventDefault(); });
  window.addEventListener("wheel", function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

  var shownAt = 0;
  function show(text) {
    toast.textContent = text;
    toast.classList.add("shown");
    var at = (shownAt = Date.now());
    setTimeout(function () { if (at === shownAt) toast.classList.remove("shown"); }, 2500);
  }

  // The store lives in the browser's database; writes are queued one at a time.
  var syncing = false, again = false;
  window.oilpoolPersistIdle = function () { return !syncing && !again; };
  window.oilpoolPersist = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    var covers = keptCount; // files are read after this, so a kept copy before it is in too
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("the saved game could not be kept: " + error);
      else if (covers === keptCount) forgetKept();
      if (again) { again = false; window.oilpoolPersist(); }
    });
  };

  // A page being left (a navigation, a closed tab) does not live to finish a write to the
  // database, so the settings store (settings.db with its log; SQLite remakes the -shm index)
  // as the last frame left it is also kept in the page's local storage, which the browser
  // writes at once. The next start takes it where it is newer than the database's copy; the
  // next write to the database that follows it makes it redundant.
  var DATA = "/persistent/", KEPT = "oilpool-left-store", STORE = /^settings\.db(-wal)?$/;
  var keptCount = 0;
  function storeFiles() {
    return FS.readdir(DATA).filter(function (name) { return STORE.test(name); });
  }
  function newestOf(names) {
    return names.reduce(function (t, name) { return Math.max(t, FS.stat(DATA + name).mtime.getTime()); }, 0);
  }
  function toBase64(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  function keepStore() {
    var names = storeFiles(), files = {};
    if (!names.length) return;
    names.forEach(function (name) { files[name] = toBase64(FS.readFile(DATA + name)); });
    try {
      localStorage.setItem(KEPT, JSON.stringify({ newest: newestOf(names), files: files }));
      ++keptCount;
    } catch (e) {
      console.warn("the game left now may lose its last moments: " + e);
    }
  }
  function forgetKept() {
    try { localStorage.removeItem(KEPT); } catch (e) { /* storage off: nothing was kept */ }
  }
  // At the start, after the database's files are in: a kept store newer than theirs replaces
  // them and goes to the database.
  function takeKept() {
    var kept = null;
    try { kept = JSON.parse(localStorage.getItem(KEPT) || "null"); } catch (e) { kept = null; }
    if (!kept || !kept.files) return;
    if (kept.newest <= newestOf(storeFiles())) { forgetKept(); return; }
    storeFiles().forEach(function (name) { FS.unlink(DATA + name); });
    if (FS.analyzePath(DATA + "settings.db-shm").exists) FS.unlink(DATA + "settings.db-shm");
    Object.keys(kept.files).forEach(function (name) {
      if (STORE.test(name)) FS.writeFile(DATA + name, fromBase64(kept.files[name]));
    });
    ++keptCount;
    window.oilpoolPersist();
  }

  // The clipboard API where the page may use it, else the older copy command.
  function copyText(text) {
    var byCommand = function () {
      var area = document.createElement("textarea");
      area.value = text;
      area.style.position = "fixed";
      area.style.opacity = "0";
      document.body.appendChild(area);
      area.select();
      var copied = false;
      try { copied = document.execCommand("copy"); } catch (e) { copied = false; }
      area.remove();
      return copied;
    };
    if (navigator.clipboard && window.isSecureContext)
      return navigator.clipboard.writeText(text).then(function () { return true; }, byCommand);
    return Promise.resolve(byCommand());
  }
  function download(file) {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }
  // The share sheet where the browser has one (with the picture where it can share files),
  // else the picture downloaded and the message copied. Either way the page says what happened.
  window.oilpoolShare = function (text, bytes) {
    var file = bytes ? new File([bytes], "Oilpool.png", { type: "image/png" }) : null;
    var data = file ? { text: text, files: [file] } : { text: text };
    var fallback = function () {
      if (file) download(file);
      copyText(text).then(function (copied) {
        show(file ? (copied ? say.savedCopied : say.saved) : (copied ? say.copied : say.notCopied));
      });
    };
    if (navigator.share && (!file || (navigator.canShare && navigator.canShare(data)))) {
      navigator.share(data).then(function () { show(say.shared); }, function (e) {
        if (!e || e.name !== "AbortError") fallback();
      });
      return;
    }
    fallback();
  };
  window.oilpoolEnded = function () {
    status.textContent = say.ended;
    status.classList.remove("gone");
    status.addEventListener("click", function () { location.reload(); });
  };
  // The state dump of --dump-state, for tests and the curious.
  var running = false;
  window.oilpoolState = function () {
    return running ? JSON.parse(Module.ccall("oilpool_dump_state", "string", [], [])) : null;
  };

  function pageHidden() {
    if (!Module._oilpool_page_hidden) return;
    Module._oilpool_page_hidden();
    keepStore();
    window.oilpoolPersist(); // where the page lives on, the database catches up
  }

  window.Module = {
    canvas: canvas,
    // Flags of the command line, as ?arg=--lang&arg=Japanese
    arguments: new URLSearchParams(location.search).getAll("arg"),
    preRun: [function () {
      FS.mkdir("/persistent");
      FS.mount(IDBFS, {}, "/persistent");
      addRunDependency("persistent");
      FS.syncfs(true, function (error) {
        if (error) console.error("the saved game could not be read: " + error);
        takeKept();
        removeRunDependency("persistent");
      });
    }],
    postRun: [function () {
      running = true;
      status.classList.add("gone");
      // After the game's own listeners, so that the frame run here already sees the page
      // hidden.
      document.addEventListener("visibilitychange", function () {
        if (document.visibilityState === "hidden") pageHidden();
      });
      window.addEventListener("pagehide", pageHidden);
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (/^\[error\]/.test(text)) console.error(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.info(text);
    },
    onAbort: function (what) {
      status.textContent = say.failed;
      status.classList.remove("gone");
      console.error("the game stopped: " + what);
    },
  };

  // Every file kept for the next visit, which then starts without the network.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (e) {
        console.warn("no offline copy: " + e);
      });
    });
  }
})();
