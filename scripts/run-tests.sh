#!/usr/bin/env bash
# Builds everything and runs every test:
#   native   unit tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   m32      the same unit tests as a 32-bit build, run under qemu-i386-static
#   fuzz     libFuzzer targets (clang), each for a bounded time
#   win32    the shipped 32-bit program, checked for its imports, subsystem and size
#   win64    the 64-bit build of the same sources; the end-to-end tests under Wine
#            of both programs (the 32-bit one's are skipped where 32-bit code
#            cannot run, and counted apart)
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-machine.sh || exit 1

jobs=$(nproc)
declare -A cmake_args=(
  [native]="-DSANITIZE=ON"
  [m32]="-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-linux-i386.cmake"
  [fuzz]="-DSANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
  [win32]="-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake"
  [win64]="-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake"
)
declare -A ctest_args=([fuzz]="-R ^fuzz\.")
builds=(native m32 fuzz win32 win64)

passed=0
failed=0
skipped=0
for build in "${builds[@]}"; do
  echo "=== ${build}"
  # shellcheck disable=SC2086
  if ! cmake -S . -B "build/${build}" -G Ninja ${cmake_args[$build]} >/dev/null ||
     ! cmake --build "build/${build}" -j "${jobs}"; then
    echo "build ${build} failed"
    failed=$((failed + 1))
    continue
  fi
  # shellcheck disable=SC2086
  (cd "build/${build}" && ctest --output-on-failure -j "${jobs}" ${ctest_args[$build]:-}) | tee "build/${build}.ctest.log"
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "build/${build}.ctest.log" | tail -n 1)
  if [[ -z "${summary}" ]]; then
    echo "no test ran in ${build}"
    failed=$((failed + 1))
    continue
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"${summary}")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"${summary}")
  # ctest counts a skipped test among those that did not fail.
  skips=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "build/${build}.ctest.log")
  passed=$((passed + total - bad - skips))
  failed=$((failed + bad))
  skipped=$((skipped + skips))
done

if grep -qE 'e2e\.i686\..* \(Skipped\)$' build/win64.ctest.log 2>/dev/null; then
  echo "i686 end-to-end tests skipped: $(python3 tests/e2e/run.py i686)"
fi
echo "total: ${passed} passed, ${failed} failed, ${skipped} skipped"
[[ ${failed} -eq 0 ]]
