#!/usr/bin/env bash
# Start-up benchmark: alternates the tool and a minimal one-window Win32
# program built with the same flags, on its own Xvfb, and prints medians and
# ratios of launch-to-visible time, peak working set and exe size: for the
# shipped i686 build where 32-bit Wine runs, and for the x86_64 build.
#
#   bash scripts/benchmark.sh [rounds]
#
# BENCH_BUILD_PREFIX names the build folders: the default "build/" builds into
# build/win32 and build/win64, "build/mine-" into build/mine-win32 and
# build/mine-win64.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
prefix=${BENCH_BUILD_PREFIX:-build/}
[[ ${prefix} == /* ]] || prefix=${PWD}/${prefix}
bash scripts/setup-machine.sh
for build in win32:i686 win64:x86_64; do
  cmake -S . -B "${prefix}${build%%:*}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-${build##*:}-w64-mingw32.cmake" >/dev/null
  cmake --build "${prefix}${build%%:*}" --target halvenmoor-quenlow minimal_window startup_benchmark >/dev/null
done

if [[ ! -e /usr/lib/wine/wine ]]; then
  skip_i686="32-bit Wine (/usr/lib/wine/wine) is not installed"
elif ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  skip_i686="32-bit Wine (/usr/lib/wine/wine) does not run here: this kernel runs no 32-bit code"
fi

work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null; kill ${xvfb:-0} 2>/dev/null; rm -rf "${work}"' EXIT
export WINELOADER=/usr/lib/wine/wine64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=${work}/prefix
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
# A display number of its own, so a benchmark never meets another Xvfb.
Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"${work}/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s ${work}/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "${work}/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w
cp /usr/share/wine/fonts/* "${WINEPREFIX}/drive_c/windows/Fonts/" 2>/dev/null || true

# Both programs side by side in the prefix, so neither pays for a slower path.
cp "${prefix}win64/gui/win32/halvenmoor-quenlow.exe" "${prefix}win64/tests/benchmark/minimal_window.exe" "${work}/"
cp "${prefix}win32/gui/win32/halvenmoor-quenlow.exe" "${work}/halvenmoor-quenlow-i686.exe"
cp "${prefix}win32/tests/benchmark/minimal_window.exe" "${work}/minimal_window-i686.exe"
benchmark=${prefix}win64/tests/benchmark/startup_benchmark.exe
cd "${work}"
# wine64 starts the 32-bit programs through the 32-bit loader beside it.
if [[ -z ${skip_i686:-} ]]; then
  echo "== i686 (shipped)"
  /usr/lib/wine/wine64 "${benchmark}" halvenmoor-quenlow-i686.exe minimal_window-i686.exe "${rounds}"
else
  echo "benchmark: i686 start-up skipped: ${skip_i686}"
fi
echo "== x86_64"
/usr/lib/wine/wine64 "${benchmark}" \
  halvenmoor-quenlow.exe minimal_window.exe "${rounds}" halvenmoor-quenlow-i686.exe minimal_window-i686.exe
