#!/usr/bin/env bash
# Runs the libFuzzer targets, one after the other, each for SECONDS (default 300), and prints one
# line per target: executions, coverage, corpus size and the result.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: e.g. fuzz_http_uri (default: every target)
#
# Builds the sanitizer build (build/asan, clang with TAVLOX_FUZZ) when needed. Each target starts
# from its committed seeds (fuzz/corpus/<name without fuzz_>/) and from what earlier runs found
# (build/fuzz/<target>/corpus). A crash, a leak, an input that runs over 10 s or over 2 GiB is a
# finding: the input is kept as build/fuzz/<target>/crash-* (or leak-, timeout-, oom-) and the
# script exits non-zero. Reproduce one with: build/asan/fuzz/.../<target> <that file>
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-300}
shift || true
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2; }
build=${TAVLOX_BUILD:-$root/build}

bash scripts/deps.sh || exit 1
if [ ! -f "$build/asan/build.ninja" ]; then
  cmake -S . -B "$build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTAVLOX_SANITIZE=ON -DTAVLOX_FUZZ=ON -DTAVLOX_BENCH=OFF >/dev/null || exit 1
fi
echo "== building the fuzz targets (build/asan)"
cmake --build "$build/asan" -j "${TAVLOX_JOBS:-2}" >"$build/asan-fuzz.log" 2>&1 || { tail -n 40 "$build/asan-fuzz.log"; exit 1; }

mapfile -t all < <(find "$build/asan/fuzz" -type f -executable -name 'fuzz_*' | sort)
[ ${#all[@]} -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }
selected=()
if [ $# -gt 0 ]; then
  for want in "$@"; do
    found=""
    for t in "${all[@]}"; do [ "$(basename "$t")" = "$want" ] && { selected+=("$t"); found=1; }; done
    [ -n "$found" ] || { echo "no fuzz target named $want" >&2; exit 2; }
  done
else
  selected=("${all[@]}")
fi

failed=0
for exe in "${selected[@]}"; do
  name=$(basename "$exe")
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus"
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  seed_dirs=()
  [ -d "$seeds" ] && seed_dirs=("$seeds")
  log="$work/last-run.log"
  # New finds go into the first directory (the build's corpus); the seeds are only read.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "${seed_dirs[@]}" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  corpus=$(find "$work/corpus" -type f | wc -l)
  artifact=$(ls -t "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | head -n 1)
  if [ "$rc" = 0 ]; then
    result=ok
  else
    failed=1
    result="FINDING (exit $rc${artifact:+, input $artifact}; log $log)"
  fi
  printf '%-28s %10s runs in %ss  cov %-6s ft %-7s corpus %-6s %s\n' "$name" "${runs:-?}" "$seconds" "${cov:-?}" "${ft:-?}" \
    "$corpus" "$result"
done
exit "$failed"
