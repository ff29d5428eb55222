// The browser build measured in Debian's headless Chromium on this machine: what a first
// visit downloads (compressed, as the server sends it), how long the page takes from opening
// to the first frame of the title, and the CPU time of the busy play frame against the
// native build's in the same run (bench/web/PlayFrame.js). Goals: at most 12 MB, within 3 s,
// at most twice the native frame.
//
//   node bench/web/WebBench.js [WEB_DIR] [BUILD_DIR]
// WEB_DIR (default build-web) holds the site and the benchmark's page, BUILD_DIR (default
// build) the native bench_play_frame; `make bench-web` builds both.
"use strict";
const path = require("path");
const { Browser } = require("../../tests/web/Browser.js");
const { serve } = require("../../tests/web/Serve.js");
const { playFrame, percentile } = require("./PlayFrame.js");

const TRANSFER_GOAL = 12e6, TITLE_GOAL_MS = 3000, FRAME_GOAL = 2;

async function firstVisit(site) {
  const server = await serve(site, { count: true });
  const browser = await Browser.launch({ width: 1080, height: 1920, scale: 2.5 });
  try {
    await browser.send("Page.navigate", { url: server.url });
    // The first frame whose dump says the title is up, timed by the page's own clock from
    // the start of the navigation.
    const titleMs = await browser.until(
      "window.oilpoolState && oilpoolState() && oilpoolState().Game.scene === 'TITLE' && performance.now()",
      60000, "the title");
    // The service worker keeps the files after the first start; its copies count too.
    await browser.until("navigator.serviceWorker && navigator.serviceWorker.controller", 30000, "the service worker");
    await new Promise((r) => setTimeout(r, 1000));
    return { titleMs, files: server.sent() };
  } finally {
    await browser.close();
    await server.close();
  }
}

function printPlayFrame(rounds) {
  const ms = (v) => `${v.toFixed(2)} ms`;
  console.log("web busy play frame (busy chain, popups, trail, 300 drops, 1080x1920, WebGL), CPU per frame" +
    " of the page's main thread against the native build's (bench_play_frame):");
  rounds.forEach((r, i) => {
    console.log(`  round ${i + 1}: median ${ms(r.median)} against ${ms(r.native.median)} (${(r.median / r.native.median).toFixed(2)}x),` +
      ` p90 ${ms(r.p90)} against ${ms(r.native.p90)} (${(r.p90 / r.native.p90).toFixed(2)}x);` +
      ` over the run, per frame: renderer process ${ms(r.web.perFrame.renderer)},` +
      ` GPU process (SwiftShader's threads drawing for the GPU) ${ms(r.web.perFrame.gpu)}` +
      `, ${r.web.drops} drops`);
  });
  for (const which of ["median", "p90"]) {
    const ratios = rounds.map((r) => r[which] / r.native[which]);
    const ratio = percentile(ratios, 0.5);
    console.log(`web busy play frame, ${which}: ${ratio.toFixed(2)}x the native frame over ${rounds.length} rounds` +
      ` (${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}; goal ${FRAME_GOAL}x: ${ratio <= FRAME_GOAL ? "met" : "MISSED"})`);
  }
}

async function main() {
  const webDir = path.resolve(process.argv[2] || "build-web");
  const buildDir = path.resolve(process.argv[3] || "build");
  const site = path.join(webDir, "site");
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push(await firstVisit(site));
  const bytes = runs[0].files.reduce((n, f) => n + f.bytes, 0);
  console.log("web first visit, compressed on the wire:");
  for (const f of runs[0].files) console.log(`  ${f.path.padEnd(24)} ${(f.bytes / 1e6).toFixed(2).padStart(6)} MB`);
  console.log(`  total ${(bytes / 1e6).toFixed(2)} MB in ${runs[0].files.length} requests` +
    ` (goal ${TRANSFER_GOAL / 1e6} MB: ${bytes <= TRANSFER_GOAL ? "met" : "MISSED"})`);
  const times = runs.map((r) => r.titleMs).sort((a, b) => a - b);
  console.log(`web first title frame: ${times.map((t) => t.toFixed(0)).join(", ")} ms from opening the page` +
    ` (median ${times[1].toFixed(0)} ms; goal ${TITLE_GOAL_MS} ms: ${times[1] <= TITLE_GOAL_MS ? "met" : "MISSED"})`);
  printPlayFrame(await playFrame(path.join(webDir, "bench"), path.join(buildDir, "bench", "bench_play_frame")));
}

main().catch((e) => {
  console.error(`WebBench: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
