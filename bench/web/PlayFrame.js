// The busy play frame of bench_play_frame (300 drops, a scoring chain with size popups and a
// finger's trail) in the browser, drawn through WebGL, against the native build's CPU time
// for the same frame. The page bench/web/play_frame.html runs bench/web/PlayFrame.cpp.
//
// The browser's figure is the CPU time of the renderer's main thread in the task that runs
// each animation frame, read from the browser's own trace (thread time, so neither the
// machine's other load nor waits on the GPU process count): the game's whole frame in
// WebAssembly, its WebGL calls and the page's commit of the frame. Where the pixels are
// drawn, the GPU process (SwiftShader here, the phone's GPU there), is reported beside it as
// CPU per frame of each process over the run, from /proc.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { Browser } = require("../../tests/web/Browser.js");
const { serve } = require("../../tests/web/Serve.js");

const FRAMES = 300, WARM_FRAMES = 60;
const SCREENSHOT = "busy-frame-1080x1920.png"; // kept beside the page, from the first round
const NATIVE_CASE = "ScreenFrame/busy_chain_300";
const TICK_MS = 1000 / Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim() || 100);

function percentile(values, share) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// The native build's median and 90th percentile CPU time of the frame, in ms.
function nativeFrame(program) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "oilpool-bench-")), "frame.json");
  try {
    try {
      execFileSync(program, [`--benchmark_filter=^${NATIVE_CASE}/`, `--benchmark_out=${out}`,
        "--benchmark_out_format=json"], { stdio: ["ignore", "ignore", "pipe"] });
    } catch (e) {
      throw new Error(`${program} failed: ${e.stderr || e.message}`);
    }
    const run = JSON.parse(fs.readFileSync(out, "utf8")).benchmarks.find((b) => b.name.startsWith(NATIVE_CASE));
    if (!run || run.error_occurred) throw new Error(`${program}: ${run ? run.error_message : "no " + NATIVE_CASE}`);
    return { median: run.frame_cpu_us / 1e3, p90: run.p90_cpu_us / 1e3, drops: run.drops_alive };
  } finally {
    fs.rmSync(path.dirname(out), { recursive: true, force: true });
  }
}

// The browser's processes below `root`, by kind ("renderer", "gpu-process"), with the CPU
// time each has spent, in ms.
function processTimes(root) {
  const parents = new Map();
  for (const pid of fs.readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(pid), { ppid: Number(fields[1]), ms: (Number(fields[11]) + Number(fields[12])) * TICK_MS });
    } catch { /* gone meanwhile */ }
  }
  const below = (pid) => { for (let p = pid; p; p = parents.get(p)?.ppid) if (p === root) return true; return false; };
  const found = [];
  for (const [pid, { ms }] of parents) {
    if (pid === root || !below(pid)) continue;
    const type = /--type=([\w-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").replace(/\0/g, " "));
    found.push({ pid, type: type ? type[1] : "browser", ms });
  }
  return found;
}

// One run of the page: the frames' thread CPU times (ms) and what the renderer and the GPU
// process spent per frame over the run (ms); the page at the end of the run into `screenshot`.
async function browserFrame(site, screenshot) {
  const server = await serve(site);
  const browser = await Browser.launch({ width: 1080, height: 1920, scale: 1 });
  const problems = [];
  const events = [];
  browser.on((method, p) => {
    if (method === "Runtime.consoleAPICalled" && p.type === "error")
      problems.push(p.args.map((a) => a.value ?? a.description).join(" "));
    if (method === "Tracing.dataCollected") events.push(...p.value);
  });
  const run = async (frames) => {
    await browser.evaluate(`oilpoolBenchRun(${frames})`);
    const result = await browser.until("oilpoolBenchResult()", 120000, `${frames} frames of the pool`);
    if (!result.inPlay) throw new Error("the game left play during the run");
    return result;
  };
  try {
    await browser.navigate(server.url);
    await browser.until("window.oilpoolBenchReady || " + (problems.length ? "true" : "false"), 120000, "the pool in play")
      .catch((e) => { throw new Error(problems.length ? problems.join("; ") : e.message); });
    if (problems.length) throw new Error(problems.join("; "));
    await run(WARM_FRAMES);
    await browser.send("Tracing.start", {
      traceConfig: { includedCategories: ["devtools.timeline", "blink.user_timing", "toplevel"] },
      transferMode: "ReportEvents",
    }, true);
    const before = processTimes(browser.child.pid);
    const result = await run(FRAMES);
    const after = processTimes(browser.child.pid);
    const complete = browser.waitFor("Tracing.tracingComplete");
    await browser.send("Tracing.end", {}, true);
    await complete;
    if (problems.length) throw new Error(problems.join("; "));
    if (screenshot) await browser.screenshot(screenshot);
    return Object.assign(framesInTrace(events), { perFrame: spentPerFrame(before, after, FRAMES), drops: result.drops });
  } finally {
    await browser.close();
    await server.close();
  }
}

// The thread CPU time of each task on the page's main thread that ran an animation frame
// between the run's marks.
function framesInTrace(events) {
  const mark = (name) => events.find((e) => e.name === name);
  const start = mark("oilpool-run-start"), end = mark("oilpool-run-end");
  if (!start || !end) throw new Error("the trace holds no run");
  const onMain = events.filter((e) => e.pid === start.pid && e.tid === start.tid && e.ph === "X");
  const tasks = onMain.filter((e) => e.name === "ThreadControllerImpl::RunTask");
  const frames = onMain.filter((e) => e.name === "FireAnimationFrame" && e.ts <= end.ts && e.ts + e.dur >= start.ts);
  const taskMs = frames.map((f) => {
    const task = tasks.find((t) => t.ts <= f.ts && t.ts + t.dur >= f.ts + f.dur);
    return (task || f).tdur / 1e3;
  });
  if (taskMs.length !== FRAMES) throw new Error(`the trace holds ${taskMs.length} frames of the run, not ${FRAMES}`);
  return { taskMs };
}

function spentPerFrame(before, after, frames) {
  const sum = (list, type) => list.filter((p) => p.type === type).reduce((n, p) => n + p.ms, 0);
  const per = (type) => {
    const pids = new Set(after.filter((p) => p.type === type).map((p) => p.pid));
    const earlier = before.filter((p) => pids.has(p.pid));
    return (sum(after, type) - sum(earlier, type)) / frames;
  };
  return { renderer: per("renderer"), gpu: per("gpu-process") };
}

// Rounds of the native frame and the browser's, one after the other, so that both meet the
// machine's load alike; the ratio of each round, and their spread.
async function playFrame(benchSite, nativeProgram, rounds = 3) {
  const results = [];
  for (let i = 0; i < rounds; ++i) {
    const native = nativeFrame(nativeProgram);
    const web = await browserFrame(benchSite, i === 0 ? path.join(benchSite, SCREENSHOT) : null);
    results.push({ native, web, median: percentile(web.taskMs, 0.5), p90: percentile(web.taskMs, 0.9) });
  }
  return results;
}

module.exports = { playFrame, percentile };
