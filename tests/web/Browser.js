// A small DevTools-protocol client of our own: starts Debian's Chromium headless with the
// protocol on a pipe (no sockets, no downloads) and talks to one page through it.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

class Browser {
  // Starts Chromium with a fresh profile. Chromium refuses its sandbox as root, and only
  // there is it switched off.
  static async launch({ width = 1080, height = 1920, scale = 1, profile } = {}) {
    const dir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "oilpool-chromium-"));
    const args = [
      "--headless=new", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
      "--remote-debugging-pipe", `--user-data-dir=${dir}`, "--no-first-run",
      "--no-default-browser-check", "--disable-extensions", "--mute-audio",
      "--autoplay-policy=user-gesture-required", `--window-size=${width},${height}`,
      "about:blank",
    ];
    if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
    const child = spawn(process.env.CHROMIUM || "/usr/bin/chromium", args, {
      stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"],
    });
    let stderr = "";
    child.stderr.on("data", (d) => { stderr += d; });
    const browser = new Browser(child, dir, !profile);
    browser.stderr = () => stderr;
    await browser.attach({ width, height, scale });
    return browser;
  }

  constructor(child, profile, ownsProfile) {
    this.child = child;
    this.profile = profile;
    this.ownsProfile = ownsProfile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.buffer = "";
    this.closed = false;
    child.stdio[4].on("data", (chunk) => this.receive(chunk));
    child.on("exit", () => {
      this.closed = true;
      for (const { reject } of this.pending.values()) reject(new Error("Chromium exited"));
      this.pending.clear();
    });
  }

  receive(chunk) {
    this.buffer += chunk.toString("utf8");
    let end;
    while ((end = this.buffer.indexOf("\0")) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject, method } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const l of this.listeners) l(message.method, message.params || {}, message.sessionId);
      }
    }
  }

  // Sends one command (to the page's session unless `browserLevel`).
  send(method, params = {}, browserLevel = false) {
    if (this.closed) return Promise.reject(new Error("Chromium has exited"));
    const id = this.nextId++;
    const message = { id, method, params };
    if (!browserLevel && this.session) message.sessionId = this.session;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  on(listener) { this.listeners.push(listener); }

  async attach(metrics, targetId) {
    if (!targetId) {
      const { targetInfos } = await this.send("Target.getTargets", {}, true);
      targetId = targetInfos.find((t) => t.type === "page").targetId;
    }
    const { width, height, scale } = (this.metrics = metrics);
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true }, true);
    this.targetId = targetId;
    this.session = sessionId;
    await this.send("Page.enable");
    await this.send("Runtime.enable");
    await this.send("Log.enable");
    await this.send("Network.enable");
    await this.send("Emulation.setDeviceMetricsOverride",
      { width: Math.round(width / scale), height: Math.round(height / scale),
        deviceScaleFactor: scale, mobile: true });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  }

  async navigate(url) {
    const loaded = this.waitFor("Page.loadEventFired");
    await this.send("Page.navigate", { url });
    await loaded;
  }

  async reload() {
    const loaded = this.waitFor("Page.loadEventFired");
    await this.send("Page.reload", { ignoreCache: false });
    await loaded;
  }

  // The tab closed as a person closes it (its page hears that it is left), then a new tab of
  // the same profile, empty, in its place: the one this client talks to from then on.
  async closeTab() {
    const closed = this.waitFor("Target.detachedFromTarget", 30000, (p) => p.sessionId === this.session);
    await this.send("Target.closeTarget", { targetId: this.targetId }, true);
    await closed;
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" }, true);
    await this.attach(this.metrics, targetId);
  }

  // The browser's window minimized (the page hidden, as when a phone shows another app) or
  // shown again; returns once the page says so.
  async setHidden(hidden) {
    const { windowId } = await this.send("Browser.getWindowForTarget", { targetId: this.targetId }, true);
    await this.send("Browser.setWindowBounds",
      { windowId, bounds: { windowState: hidden ? "minimized" : "normal" } }, true);
    await this.until(`document.visibilityState === "${hidden ? "hidden" : "visible"}"`, 10000,
      hidden ? "the page hidden" : "the page shown");
  }

  waitFor(event, timeoutMs = 60000, matches = () => true) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${event} within ${timeoutMs} ms`)), timeoutMs);
      const listener = (method, params) => {
        if (method !== event || !matches(params)) return;
        clearTimeout(timer);
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        resolve(params);
      };
      this.on(listener);
    });
  }

  // Evaluates an expression in the page (awaiting a promise) and gives back its value.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
    return result.value;
  }

  // Polls `expression` until it is truthy.
  async until(expression, timeoutMs = 30000, what = expression) {
    const start = Date.now();
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Real touch events through the protocol: one finger per point, CSS pixels.
  async touch(type, points) {
    await this.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })),
    });
  }

  async drag(from, to, steps = 12, stepMs = 20) {
    await this.touch("touchStart", [from]);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await new Promise((r) => setTimeout(r, stepMs));
      await this.touch("touchMove", [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    }
    await this.touch("touchEnd", []);
  }

  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(file, Buffer.from(data, "base64"));
  }

  async offline(on) {
    await this.send("Network.emulateNetworkConditions",
      { offline: on, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }

  async close() {
    if (!this.closed) {
      const exited = new Promise((r) => this.child.once("exit", r));
      this.send("Browser.close", {}, true).catch(() => {});
      await Promise.race([exited, new Promise((r) => setTimeout(r, 5000))]);
      if (!this.closed) this.child.kill("SIGKILL");
    }
    if (this.ownsProfile) fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Browser };
