// Starts the site's server (tools/web/serve.py) on a free port of 127.0.0.1 for a test.
"use strict";
const { spawn } = require("child_process");
const path = require("path");

// With `count`, the bytes each file took on the wire add up in sent().
function serve(site, { count = false } = {}) {
  const script = path.join(__dirname, "..", "..", "tools", "web", "serve.py");
  const env = Object.assign({}, process.env, count ? { OILPOOL_SERVE_COUNT: "1" } : {});
  const child = spawn("/usr/bin/python3", [script, site, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"], env });
  const files = [];
  let rest = "";
  child.stdout.on("data", (d) => {
    rest += d;
    let end;
    while ((end = rest.indexOf("\n")) >= 0) {
      const m = /^sent (\S+) (\d+)$/.exec(rest.slice(0, end));
      if (m) files.push({ path: m[1], bytes: Number(m[2]) });
      rest = rest.slice(end + 1);
    }
  });
  return new Promise((resolve, reject) => {
    let out = "";
    child.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
    child.stdout.on("data", (d) => {
      out += d;
      const m = /served at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (!m) return;
      let closed = false;
      resolve({
        url: m[1],
        sent: () => files.slice(),
        close: () => {
          if (closed) return Promise.resolve();
          closed = true;
          const ended = new Promise((r) => child.once("exit", r));
          child.kill();
          return ended;
        },
      });
    });
  });
}

module.exports = { serve };
