#!/bin/bash
# Runs every benchmark of a build and prints one table of their figures, each beside what it
# is measured against and the ratio aimed at, headed by the machine it ran on. The benchmarks'
# whole output is kept in <build>/bench-output.txt.
set -euo pipefail
build=${1:-build}
out="$build/bench-output.txt"
: >"$out"
for b in "$build"/bench/bench_*; do
  echo "running $(basename "$b")" >&2
  "$b" >>"$out" 2>&1
done
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
echo "Run $(date -u '+%Y-%m-%d %H:%M UTC') on $cpu, $(nproc) threads, $(uname -sr); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| figure | value | measured against | its value | ratio | aim |"
echo "|---|---|---|---|---|---|"
grep '^figure' "$out" | cut -f2- | awk -F'\t' '{
  aim = $6 == "" ? "reported" : ($6 ~ /^>=/ ? $6 : "<= " $6);
  printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, aim }'
