#!/usr/bin/env bash
# Builds everything and runs every test:
#   native   unit tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   m32      the same unit tests as a 32-bit build, run under qemu-i386-static
#   fuzz     libFuzzer targets (clang), each for a bounded time
#   win32    the shipped 32-bit program, checked for its imports and subsystem
#   win64    the 64-bit build of the same sources and its end-to-end tests under wine64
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
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done

echo "total: ${passed} passed, ${failed} failed"
[[ ${failed} -eq 0 ]]
