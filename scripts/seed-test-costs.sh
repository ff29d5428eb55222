#!/usr/bin/env bash
# Lends a build folder that has never run its tests the test times of another one, so that its
# first parallel ctest starts the longest tests first instead of meeting them last, with one
# core left idle for each (ctest orders by the times it kept; the same names take alike).
#   scripts/seed-test-costs.sh FROM_BUILD TO_BUILD
set -euo pipefail
from="$1/Testing/Temporary/CTestCostData.txt"
to="$2/Testing/Temporary/CTestCostData.txt"
[ -f "$from" ] && [ ! -f "$to" ] || exit 0
mkdir -p "$(dirname "$to")"
# Only the times: the other folder's failures are not this one's.
sed '/^---$/,$d' "$from" >"$to"
