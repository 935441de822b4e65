#!/usr/bin/env bash
# Builds the program (32-bit, as shipped, and 64-bit) and runs it under Wine.
# On a machine without a display it runs on its own Xvfb, saves a screenshot
# to build/screenshots/run-tool.png and ends the program again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-machine.sh

for build in win32:i686 win64:x86_64; do
  dir=${build%%:*}
  arch=${build##*:}
  cmake -S . -B "build/${dir}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-${arch}-w64-mingw32.cmake" >/dev/null
  cmake --build "build/${dir}" --target halvenmoor-quenlow
done

# The shipped 32-bit build where 32-bit Wine runs here; else the 64-bit build
# of the same sources.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  exe=build/win32/gui/win32/halvenmoor-quenlow.exe
  arch=i686
else
  exe=build/win64/gui/win32/halvenmoor-quenlow.exe
  arch=x86_64
  echo "run-tool: 32-bit Wine does not run on this machine; running the x86_64 build instead of the shipped i686 one"
fi
echo "run-tool: running the ${arch} build (${exe})"
# wine64 starts 32-bit programs itself, through the 32-bit loader beside it.
wine=/usr/lib/wine/wine64

export WINELOADER=${wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-run-tool-${arch}}
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

if [[ -n "${DISPLAY:-}" ]]; then
  exec "${wine}" "${exe}"
fi

mkdir -p build/screenshots
Xvfb :93 -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${xvfb} 2>/dev/null' EXIT
export DISPLAY=:93
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [[ ! -f "${WINEPREFIX}/system.reg" ]]; then
  "${wine}" wineboot -i >/dev/null 2>&1
  # Debian keeps Wine's own fonts apart; without Marlett the frame buttons show letters.
  cp /usr/share/wine/fonts/* "${WINEPREFIX}/drive_c/windows/Fonts/" 2>/dev/null || true
  # Without a window manager only a Wine desktop draws window frames.
  "${wine}" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  "${wine}" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi
"${wine}" "${exe}" &
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Wine desktop' && break
  sleep 0.3
done
sleep 3
import -window root build/screenshots/run-tool.png
echo "No display: the program ran on Xvfb; screenshot in build/screenshots/run-tool.png"
/usr/lib/wine/wineserver -k
