#!/usr/bin/env bash
# Start-up benchmark: alternates the tool and a minimal one-window Win32
# program built with the same flags, under wine64 on its own Xvfb, and prints
# medians and ratios of launch-to-visible time, peak working set and exe size.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
bash scripts/setup-machine.sh
for build in win32:i686 win64:x86_64; do
  cmake -S . -B "build/${build%%:*}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-${build##*:}-w64-mingw32.cmake" >/dev/null
  cmake --build "build/${build%%:*}" --target halvenmoor-quenlow minimal_window startup_benchmark >/dev/null
done

work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null; kill ${xvfb:-0} 2>/dev/null; rm -rf "${work}"' EXIT
export WINELOADER=/usr/lib/wine/wine64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=${work}/prefix
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
Xvfb :94 -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:94
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w
cp /usr/share/wine/fonts/* "${WINEPREFIX}/drive_c/windows/Fonts/" 2>/dev/null || true

# Both programs side by side in the prefix, so neither pays for a slower path.
cp build/win64/gui/win32/halvenmoor-quenlow.exe build/win64/tests/benchmark/minimal_window.exe "${work}/"
cp build/win32/gui/win32/halvenmoor-quenlow.exe "${work}/halvenmoor-quenlow-i686.exe"
cp build/win32/tests/benchmark/minimal_window.exe "${work}/minimal_window-i686.exe"
cd "${work}"
/usr/lib/wine/wine64 "$OLDPWD/build/win64/tests/benchmark/startup_benchmark.exe" \
  halvenmoor-quenlow.exe minimal_window.exe "${rounds}" halvenmoor-quenlow-i686.exe minimal_window-i686.exe
