// Plays the game in the page as a person would, by touch, choosing where to tap from what the
// state dump shows: the shown buttons with their screen rectangles, the drops with their
// places and sizes, and the game's own tap limits.
"use strict";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Pool {
  constructor(browser, { width, height, scale, log = () => {} }) {
    this.browser = browser;
    this.log = log;
    this.width = width;
    this.height = height;
    this.scale = scale;
  }

  // The dump; null while the game has not started.
  state() { return this.browser.evaluate("window.oilpoolState ? oilpoolState() : null"); }

  // Polls the dump until `test` gives something truthy; returns the dump.
  async until(test, timeoutMs, what = "the game") {
    const start = Date.now();
    for (;;) {
      const s = await this.state();
      if (s && (await test(s))) return s;
      if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}`);
      await sleep(100);
    }
  }

  // The drops in the pool: world x, z and diameter (centimetres).
  static dropsOf(s) {
    const found = [];
    const walk = (objects) => {
      for (const o of objects || []) {
        if (o.tag === "Oil" && o.name === "Ball" && o.active)
          found.push({ x: o.position[0], z: o.position[2], size: o.scale[0] });
        walk(o.children);
      }
    };
    walk(s.scene);
    return found;
  }

  async drops() { return Pool.dropsOf(await this.state()); }

  // A world point of the pool as a CSS pixel of the page.
  toPage(s, x, z) {
    const [left, bottom, w, h] = s.Game.screenArea;
    const px = ((x - left) / w) * this.width;
    const fromBottom = ((z - bottom) / h) * this.height;
    return { x: px / this.scale, y: (this.height - fromBottom) / this.scale };
  }

  // A button that is shown and takes presses now (its canvas waits for input).
  static button(s, name) {
    const waiting = new Set(s.menus.filter((m) => m.mode === "INPUT").map((m) => m.name));
    for (const canvas of s.canvases)
      for (const b of canvas.buttons)
        if (b.name === name && b.interactable && waiting.has(canvas.name)) return b;
    return null;
  }

  untilButton(name, timeoutMs) {
    return this.until((s) => Pool.button(s, name), timeoutMs, `the button ${name}`);
  }

  untilScene(scene, timeoutMs) {
    return this.until((s) => s.Game.scene === scene, timeoutMs, `the ${scene} scene`);
  }

  // A finger down at a CSS pixel for a tap's time and until the game has run a frame with it
  // down, then lifted: on a slow machine a tap may otherwise start and end between two
  // frames, and what reads the touch's start would not see it.
  async tap(x, y) {
    await this.browser.touch("touchStart", [{ x, y }]);
    const down = await this.browser.evaluate("Module._oilpool_frame_count()");
    await sleep(60);
    await this.browser.until(`Module._oilpool_frame_count() > ${down}`, 10000, "a frame with the finger down");
    await this.browser.touch("touchEnd", []);
  }

  async tapButton(name) {
    const s = await this.untilButton(name, 10000);
    const [x, y, w, h] = Pool.button(s, name).rect; // screen pixels from the bottom left
    await this.tap((x + w / 2) / this.scale, (this.height - (y + h / 2)) / this.scale);
  }

  async tapWorld(s, x, z) {
    const p = this.toPage(s, x, z);
    await this.tap(p.x, p.y);
  }

  // A finger drawn across the spawning area, through the lane with the fewest drops.
  async stir() {
    const s = await this.state();
    const [x, z, w, h] = s.Game.rectSpawn;
    const drops = Pool.dropsOf(s);
    let lane = z + h / 2, fewest = Infinity;
    for (let k = 1; k <= 5; ++k) {
      const lz = z + (h * k) / 6;
      const near = drops.filter((d) => Math.abs(d.z - lz) < d.size / 2 + 0.3).length;
      if (near < fewest) { fewest = near; lane = lz; }
    }
    const from = this.toPage(s, x + w * 0.08, lane), to = this.toPage(s, x + w * 0.92, lane);
    await this.browser.drag(from, to, 30, 30);
  }

  // Where a tap merges drops i and j: on the line between them, halfway across the gap
  // between their edges, where no third drop's edge is as near (the game takes the two
  // nearest edges within its reach).
  static mergePoint(s, drops, i, j) {
    const a = drops[i], b = drops[j];
    const g = s.Game;
    if (Math.abs(a.size - b.size) > g.limitDifferenceSize * 0.8) return null;
    const dx = b.x - a.x, dz = b.z - a.z, d = Math.hypot(dx, dz);
    const gap = d - a.size / 2 - b.size / 2;
    if (d === 0 || gap > g.limitCombineDistance * 1.6) return null;
    const along = a.size / 2 + gap / 2;
    const q = { x: a.x + (dx / d) * along, z: a.z + (dz / d) * along };
    const edges = drops.map((o) => Math.hypot(o.x - q.x, o.z - q.z) - o.size / 2);
    const mine = Math.max(edges[i], edges[j]);
    if (edges.some((e, k) => k !== i && k !== j && e <= mine + 0.02)) return null;
    return q;
  }

  // The mergeable pair of the largest drops, or none.
  static bestMerge(s) {
    const drops = Pool.dropsOf(s);
    let best = null;
    for (let i = 0; i < drops.length; ++i)
      for (let j = i + 1; j < drops.length; ++j) {
        const q = Pool.mergePoint(s, drops, i, j);
        const value = drops[i].size + drops[j].size;
        if (q && (!best || value > best.value)) best = { q, value, a: drops[i], b: drops[j] };
      }
    return best;
  }

  // Taps a pair until one merges (a drop of about their joint area appears where they were);
  // stirs more drops in while no pair is near enough.
  async mergeOnce(timeoutMs) {
    const start = Date.now();
    while (Date.now() - start < timeoutMs) {
      const s = await this.state();
      const pick = Pool.bestMerge(s);
      if (!pick) {
        await this.stir();
        await sleep(1500);
        continue;
      }
      await this.tapWorld(s, pick.q.x, pick.q.z);
      const joint = Math.hypot(pick.a.size, pick.b.size);
      const grown = await this.until((t) => Pool.dropsOf(t).some((d) =>
        d.size >= 0.95 * joint && Math.hypot(d.x - pick.q.x, d.z - pick.q.z) < joint), 3000, "a merge")
        .catch(() => null);
      if (grown) return { sizes: [pick.a.size, pick.b.size], into: joint };
      await sleep(300);
    }
    throw new Error("no two drops merged");
  }

  // The drops a burst of drop i sets off, as the game's ring waves spread: each burst drop's
  // wave reaches the big drops whose edge lies within 0.7 of its size.
  static chain(s, drops, i) {
    const chain = [i];
    const burst = new Set([i]);
    for (let k = 0; k < chain.length; ++k) {
      const wave = drops[chain[k]];
      drops.forEach((d, j) => {
        if (burst.has(j) || d.size < s.Game.burstPossibleSize) return;
        if (Math.hypot(d.x - wave.x, d.z - wave.z) - d.size / 2 <= wave.size * 0.7) {
          burst.add(j);
          chain.push(j);
        }
      });
    }
    return chain;
  }

  // A drop above the level tapped at its centre, the one that sets off the longest chain;
  // drops are merged into bigger ones until some chain is two long (or time runs short).
  // Waits for the chain's points.
  async burstForPoints(timeoutMs) {
    const start = Date.now();
    while (Date.now() - start < timeoutMs) {
      const s = await this.state();
      const g = s.Game;
      const drops = Pool.dropsOf(s);
      let best = null;
      drops.forEach((d, i) => {
        if (d.size < Math.max(g.level, g.startLevel) * 1.02) return;
        const edges = drops.map((o, k) => (k === i ? Infinity : Math.hypot(o.x - d.x, o.z - d.z) - o.size / 2));
        if (edges.some((e) => e <= g.limitCombineDistance * 1.5)) return;
        const length = Pool.chain(s, drops, i).length;
        if (!best || length > best.length) best = { d, length };
      });
      if (g.scene !== "PLAY") {
        await this.backToPlay(15000);
        continue;
      }
      if (!best || (best.length < 2 && Date.now() - start < timeoutMs / 2)) {
        const merged = await this.mergeOnce(timeoutMs / 8).catch(() => null);
        if (merged) this.log(`merged ${merged.sizes.map((v) => v.toFixed(2)).join(" + ")} for a bigger drop`);
        continue;
      }
      this.log(`tapping a ${best.d.size.toFixed(2)} cm drop (level ${g.level.toFixed(2)}) for a chain of ${best.length}`);
      await this.tapWorld(s, best.d.x, best.d.z);
      let combo = 0;
      const scored = await this.until((t) => {
        combo = Math.max(combo, t.Game.combo || 0);
        return !t.Game.NowBurst && t.Game.score > g.score;
      }, 8000, "the chain's points").catch(() => null);
      if (scored) return { score: scored.Game.score, combo, expected: best.length };
    }
    throw new Error("no burst scored");
  }

  // Back to play from a screen a tap dismisses (a new record) or that goes on with Next (a
  // level-up).
  async backToPlay(timeoutMs) {
    const start = Date.now();
    for (;;) {
      const s = await this.state();
      if (s.Game.scene === "PLAY") return s;
      if (Date.now() - start > timeoutMs) throw new Error(`still in ${s.Game.scene}, not PLAY`);
      if (Pool.button(s, "Next")) {
        await this.tapButton("Next");
      } else if (s.Game.scene === "RECORD") {
        const [x, z, w, h] = s.Game.rectSpawn;
        await this.tapWorld(s, x + w / 2, z + h / 4);
      }
      await sleep(700);
    }
  }

  // From the title's Continue into play; the game-start screen may come first, as for a new
  // game. Returns the dump in play.
  async continueGame() {
    await this.tapButton("Button_Continue");
    const next = await this.until((s) => s.Game.scene === "PLAY" || Pool.button(s, "Next"), 20000, "play or Next");
    if (next.Game.scene !== "PLAY") await this.tapButton("Next");
    return this.untilScene("PLAY", 20000);
  }

  // Play goes on until its clock has moved `seconds` past `since` (a dump).
  playOn(since, seconds) {
    return this.until((s) => s.Game.scene === "PLAY" && s.Game.playTime >= since.Game.playTime + seconds,
      30000, `${seconds} s more of play`);
  }

  // Pause, Save, then the dialog's `answer` (0 "Yes", 1 "Share"): the game is saved and the
  // title shown (then shared). Returns the saved record.
  async saveFromPause(answer = 0) {
    // Half a second of play first: a tap on the menu corner at once after Continue is not taken.
    await this.playOn(await this.backToPlay(15000), 0.5);
    await this.tapButton("MenuDL");
    await this.untilScene("PAUSE", 10000);
    await this.tapButton("Save");
    const dialog = await this.until((s) => Pool.dialogButton(s, answer), 10000, "the save dialog");
    await this.tapButton(Pool.dialogButton(dialog, answer).name);
    const title = await this.untilScene("TITLE", 15000);
    return { score: title.Game.score, level: title.Game.level };
  }

  // A button of the shown dialog, in the order the dialog lists them.
  static dialogButton(s, index) {
    const dialog = s.canvases.find((c) => /Dialog/.test(c.name) && c.buttons.length >= 3);
    const ready = dialog ? dialog.buttons.filter((b) => /^Button_\d+$/.test(b.name) && Pool.button(s, b.name)) : [];
    return ready.length >= 3 ? ready[index] : null;
  }
}

module.exports = { Pool };
