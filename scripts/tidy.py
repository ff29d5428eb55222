#!/usr/bin/env python3
"""clang-tidy with the checks of .clang-tidy over the program's own sources (src/), as many
files at once as there are cores. The tree has no findings, so any finding fails.

  scripts/tidy.py BUILD_DIR         every file of src/
  scripts/tidy.py BUILD_DIR BASE    only what the change since the commit BASE can reach: the
                                    sources it touched and those that include a file it
                                    touched, by the build's own record of the includes

BUILD_DIR must be configured (compile_commands.json) and, for BASE, built (ninja's record of
each object's includes). TIDY_JOBS sets how many files are checked at once.
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src") + os.sep
GCC_ONLY = [" -fvect-cost-model=dynamic"]  # options clang does not know


def changed_since(base):
    diff = subprocess.run(["git", "diff", "--name-only", base, "--", "src", ".clang-tidy"],
                          cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    new = subprocess.run(["git", "ls-files", "--others", "--exclude-standard", "src"],
                         cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    return {os.path.join(ROOT, p) for p in diff + new}


def includes_by_source(build):
    """Each source's own path and every file it includes, from ninja's record."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if not line.startswith(" "):
            current = None
        elif line.strip():
            path = os.path.normpath(os.path.join(build, line.strip()))
            if current is None:
                current = path
                deps[current] = set()
            deps[current].add(path)
    return deps


def reached(files, build, base):
    changed = changed_since(base)
    if os.path.join(ROOT, ".clang-tidy") in changed:
        print(f"tidy: .clang-tidy changed since {base}: every file")
        return files
    deps = includes_by_source(build)
    # A source the build has no record of (new, or never built) is checked too.
    return [f for f in files if f not in deps or deps[f] & changed]


def check(db, file):
    run = subprocess.run(["clang-tidy", "-p", db, "--quiet", file], capture_output=True,
                         text=True)
    noise = lambda line: line.endswith(" generated.") and "warning" in line
    text = "\n".join(l for l in (run.stdout + run.stderr).splitlines() if not noise(l))
    return run.returncode, text


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    try:
        entries = json.load(open(os.path.join(build, "compile_commands.json")))
    except OSError as e:
        sys.exit(f"tidy: {e}")
    entries = [e for e in entries if e["file"].startswith(SRC)]
    files = sorted(e["file"] for e in entries)
    if len(sys.argv) == 3:
        files = reached(files, build, sys.argv[2])
        print(f"tidy: {len(files)} file(s) of src/ reached by the change since {sys.argv[2]}")
    for e in entries:
        for option in GCC_ONLY:
            e["command"] = e["command"].replace(option, "")
    failed = 0
    with tempfile.TemporaryDirectory() as db:
        with open(os.path.join(db, "compile_commands.json"), "w") as out:
            json.dump(entries, out)
        jobs = int(os.environ.get("TIDY_JOBS", os.cpu_count() or 1))
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for file, (code, text) in zip(files, pool.map(lambda f: check(db, f), files)):
                if code != 0 or text:
                    print(f"tidy: {os.path.relpath(file, ROOT)}\n{text}", flush=True)
                failed += code != 0
    if failed:
        sys.exit(f"tidy: findings in {failed} of {len(files)} file(s)")
    print(f"tidy: {len(files)} file(s), no findings")


if __name__ == "__main__":
    main()
