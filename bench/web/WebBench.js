// The browser build measured in Debian's headless Chromium on this machine: what a first
// visit downloads (compressed, as the server sends it) and how long the page takes from
// opening to the first frame of the title. Goals: at most 12 MB, within 3 s.
//
//   node bench/web/WebBench.js [SITE_DIR]      (default build-web/site; make web first)
"use strict";
const path = require("path");
const { Browser } = require("../../tests/web/Browser.js");
const { serve } = require("../../tests/web/Serve.js");

const TRANSFER_GOAL = 12e6, TITLE_GOAL_MS = 3000;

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

async function main() {
  const site = path.resolve(process.argv[2] || "build-web/site");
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
}

main().catch((e) => {
  console.error(`WebBench: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
