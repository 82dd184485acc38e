#!/usr/bin/env bash
# The load check on a small test build of its own: the runs and their results are
# reported, a failing test makes it fail, the ctest arguments pass through, and no
# spinning process outlives it.
set -uo pipefail
# Run inside an outer load check, the outer settings must not reach the runs started here.
unset "${!LOAD_@}"
CHECK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/load-check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/build"
cat > "$work/build/CTestTestfile.cmake" <<EOF
add_test(passes "true")
add_test(fails "false")
add_test(counts "sh" "-c" "echo x >> $work/count")
EOF

# check NAME WANTED-EXIT [ctest arguments]: runs the check, prints its output into $work/out
check() {
  local name=$1 want=$2 tag="load-check-test-$$-$1" rc
  shift 2
  LOAD_BUILD="$work/build" LOAD_SPINNERS=1 LOAD_CHECK_TAG="$tag" bash "$CHECK" "$@" > "$work/out" 2>&1
  rc=$?
  if [ "$want" = 0 ] && [ $rc -ne 0 ]; then fail "$name: exit $rc, wanted 0: $(cat "$work/out")"; fi
  if [ "$want" != 0 ] && [ $rc -eq 0 ]; then fail "$name: exit 0, wanted a failure: $(cat "$work/out")"; fi
  if pgrep -f "fervista-load-spinner-$tag" > /dev/null; then
    fail "$name: spinning processes are left behind"
  fi
}

rm -f "$work/count"
LOAD_RUNS=2 check passing 0 -R "passes|counts" -j 1
grep -q "run 1 of 2: passed in [0-9]* s (load average" "$work/out" || fail "passing: run 1 not reported: $(cat "$work/out")"
grep -q "run 2 of 2: passed" "$work/out" || fail "passing: run 2 not reported"
grep -q "all 2 runs passed" "$work/out" || fail "passing: no summary"
[ "$(wc -l < "$work/count")" -eq 2 ] || fail "passing: the test ran $(wc -l < "$work/count") times, not 2"

# Three runs by default; every one is run and reported although the first fails.
check failing 1 -R "fails"
[ "$(grep -c "^load-check: run [123] of 3: FAILED" "$work/out")" -eq 3 ] || fail "failing: not three failed runs: $(cat "$work/out")"
grep -q "3 of 3 runs failed" "$work/out" || fail "failing: no summary"
grep -q "fails" "$work/out" || fail "failing: the failed test is not named"

# Wrong settings and a missing build stop it before any run.
LOAD_RUNS=0 check "no runs" 2
LOAD_BUILD="$work/none" LOAD_SPINNERS=1 bash "$CHECK" > "$work/out" 2>&1 && fail "missing build: exit 0"
grep -q "no test build" "$work/out" || fail "missing build: not said: $(cat "$work/out")"

if [ $failures -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "load check: all cases pass"
