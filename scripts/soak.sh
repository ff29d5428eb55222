#!/usr/bin/env bash
# The soak test: the sanitizer build plays itself (--autoplay) headless for MINUTES of real
# time in a fresh data folder of its own, on a fixed step and seed, so that its game repeats.
# Once a minute it prints the frame, the game's level and score and the resident memory.
# It fails when the game crashed or stopped early, when a sanitizer reported (address, leak,
# undefined behaviour), or when memory kept growing: the average of the last ten minutes
# more than 10% above that of minutes 5 to 15 (after the warm-up; runs of 20 minutes or
# more).
# The game runs ten seconds past the last minute's line, so that it is still there to be read.
# Usage: scripts/soak.sh BUILD_DIR MINUTES
set -euo pipefail

build=$1 minutes=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
data="$build/soak-data" log="$build/soak.log"
rm -rf "$data"
mkdir -p "$data"
: >"$log"  # there before the game starts, for the reader below

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions="$source_dir/tests/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 SDL_AUDIODRIVER=dummy \
  "$build/oilpool" --headless --autoplay --fixed-dt 0.0166667 --seed 1 \
  --seconds $((minutes * 60 + 10)) --data-dir "$data" >"$log" 2>&1 &
pid=$!
echo "soak: $minutes minutes, pid $pid, log $log"

# Each minute the game prints its status line; its memory is read as the line appears.
rss=()
for ((m = 1; m <= minutes; m++)); do
  while (($(grep -c '^autoplay:' "$log") < m)) && kill -0 "$pid" 2>/dev/null; do sleep 0.5; done
  kill -0 "$pid" 2>/dev/null || break
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  status=$(grep '^autoplay:' "$log" | sed -n "${m}p" | sed 's/^autoplay: //')
  rss+=("$kb")
  printf 'minute %d: rss %d kB; %s\n' "$m" "$kb" "$status"
done

code=0
wait "$pid" || code=$?
verdict=0
if ((code != 0)); then
  echo "soak: FAILED: the game ended with exit code $code"
  verdict=1
fi
if ((${#rss[@]} < minutes)); then
  echo "soak: FAILED: the game stopped after ${#rss[@]} of $minutes minutes"
  verdict=1
fi
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
  echo "soak: FAILED: a sanitizer reported:"
  grep -E -A20 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" | head -60
  verdict=1
fi
if ((${#rss[@]} >= 20)); then
  read -r early late < <(printf '%s\n' "${rss[@]}" | awk '
    { v[NR] = $1 }
    END {
      for (i = 5; i <= 15; i++) e += v[i]
      for (i = NR - 9; i <= NR; i++) l += v[i]
      printf "%d %d\n", e / 11, l / 10
    }')
  echo "soak: memory: minutes 5-15 average $early kB, last ten minutes $late kB"
  if ((late * 10 > early * 11)); then
    echo "soak: FAILED: memory grew by more than 10%"
    verdict=1
  fi
else
  echo "soak: memory trend not judged (needs 20 minutes or more)"
fi
((verdict == 0)) && echo "soak: PASSED ($minutes minutes)"
exit "$verdict"
