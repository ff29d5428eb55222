#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, as many at once as there are cores.
# Each grows a working corpus from its seeds under <build>/fuzz-corpus/<target>; findings go
# to <build>/fuzz-findings/<target>/ and the log to <build>/fuzz-logs/<target>.log.
# With FUZZ_MERGE=1 the seeds in fuzz/corpus/ are replaced by the minimized working corpus.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS JOBS
set -euo pipefail

build=$1 seconds=$2 jobs=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)

run_one() {
  local target=$1 name
  name=$(basename "$target")
  local corpus="$build/fuzz-corpus/$name" findings="$build/fuzz-findings/$name"
  mkdir -p "$corpus" "$findings" "$build/fuzz-logs"
  # fuzz/<target>.options: more libFuzzer flags for one target, one a line, # for comments
  local options=()
  [ -f "$source_dir/fuzz/$name.options" ] && mapfile -t options < <(grep -v '^#' "$source_dir/fuzz/$name.options")
  LSAN_OPTIONS=suppressions="$source_dir/fuzz/lsan.supp" "$target" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$findings/" "${options[@]}" \
    "$corpus" "$source_dir/fuzz/corpus/$name" >"$build/fuzz-logs/$name.log" 2>&1 || true
}
export -f run_one
export build seconds source_dir

find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort |
  xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}

status=0
for log in "$build"/fuzz-logs/*.log; do
  name=$(basename "$log" .log)
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  # -fork runs print no DONE line: their last status line, once the parent ended cleanly
  if [ -z "$done_line" ] && grep -q '^INFO: exiting: 0' "$log"; then
    done_line=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
  fi
  # slow-unit files only note slow inputs; crashes, leaks, timeouts and OOMs are findings
  crashes=$(find "$build/fuzz-findings/$name" -type f ! -name 'slow-unit-*' | wc -l)
  echo "$name: ${done_line:-did not finish} findings: $crashes"
  [ "$crashes" -eq 0 ] || status=1
  if [ "${FUZZ_MERGE:-0}" = 1 ] && [ "$crashes" -eq 0 ]; then
    merged="$build/fuzz-merged/$name"
    rm -rf "$merged" && mkdir -p "$merged"
    LSAN_OPTIONS=suppressions="$source_dir/fuzz/lsan.supp" "$build/fuzz/$name" -merge=1 "$merged" "$build/fuzz-corpus/$name" \
      "$source_dir/fuzz/corpus/$name" >>"$log" 2>&1
    rm -rf "$source_dir/fuzz/corpus/$name" && cp -r "$merged" "$source_dir/fuzz/corpus/$name"
  fi
done
exit $status
