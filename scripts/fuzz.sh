#!/usr/bin/env bash
# Runs the libFuzzer targets, each for SECONDS (default 300), and prints one
# line per target: executions, coverage, corpus size and the result.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: e.g. fuzz_http_uri (default: every target)
#
# TAVLOX_FUZZ_PARALLEL=N runs N targets at a time (default 1); with a shared machine, run the whole
# script under "nice -n 19". Each line also gives the CPU seconds the target actually received.
# TAVLOX_FUZZ_TIMEOUT=S sets the time one input may take (default 10 s of wall time; raise it on a
# loaded machine, where a slow input is not yet a hang).
#
# Builds the sanitizer build (build/asan, clang with TAVLOX_FUZZ) when needed. Each target starts
# from its committed seeds (fuzz/corpus/<name without fuzz_>/) and from what earlier runs found
# (build/fuzz/<target>/corpus). A crash, a leak, an input that runs over the timeout or over 2 GiB
# is a finding: the input is kept as build/fuzz/<target>/crash-* (or leak-, timeout-, oom-) and
# the script exits non-zero. Reproduce one with: build/asan/fuzz/.../<target> <that file>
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

parallel=${TAVLOX_FUZZ_PARALLEL:-1}
timeout=${TAVLOX_FUZZ_TIMEOUT:-10}
for v in "$parallel" "$timeout"; do
  [[ $v =~ ^[0-9]+$ ]] && [ "$v" -gt 0 ] || { echo "TAVLOX_FUZZ_PARALLEL and TAVLOX_FUZZ_TIMEOUT take positive numbers" >&2; exit 2; }
done

# Runs one target and writes its line to build/fuzz/<target>/last-run.line; the exit status is the
# fuzzer's.
run_target() {
  local exe=$1 name work seeds log rc cpu runs status cov ft corpus artifact result
  name=$(basename "$exe")
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus"
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  local seed_dirs=()
  [ -d "$seeds" ] && seed_dirs=("$seeds")
  log="$work/last-run.log"
  rm -f "$work/last-run.line"
  # New finds go into the first directory (the build's corpus); the seeds are only read.
  cpu=$( { TIMEFORMAT='%U %S'; time ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1 "$exe" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${seed_dirs[@]}" \
    >"$log" 2>&1; echo "rc $?" >"$work/last-run.rc"; } 2>&1 )
  rc=$(sed -n 's/^rc //p' "$work/last-run.rc")
  cpu=$(awk '{ printf "%.0f", $1 + $2 }' <<<"$cpu")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  corpus=$(find "$work/corpus" -type f | wc -l)
  artifact=$(ls -t "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | head -n 1)
  if [ "$rc" = 0 ]; then
    result=ok
  else
    result="FINDING (exit $rc${artifact:+, input $artifact}; log $log)"
  fi
  printf '%-28s %10s runs in %ss (cpu %ss)  cov %-6s ft %-7s corpus %-6s %s\n' "$name" "${runs:-?}" "$seconds" \
    "${cpu:-?}" "${cov:-?}" "${ft:-?}" "$corpus" "$result" >"$work/last-run.line"
  return "$rc"
}

failed=0
report() {
  local work
  work="$build/fuzz/$(basename "$1")"
  cat "$work/last-run.line" 2>/dev/null || { echo "$(basename "$1"): no result"; failed=1; }
  [ "$(sed -n 's/^rc //p' "$work/last-run.rc" 2>/dev/null)" = 0 ] || failed=1
}
if [ "$parallel" = 1 ]; then
  # One after the other, each line as soon as its target is done.
  for exe in "${selected[@]}"; do
    run_target "$exe"
    report "$exe"
  done
else
  running=0
  for exe in "${selected[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
      wait -n
      running=$((running - 1))
    fi
    run_target "$exe" &
    running=$((running + 1))
  done
  wait
  for exe in "${selected[@]}"; do report "$exe"; done
fi
exit "$failed"
