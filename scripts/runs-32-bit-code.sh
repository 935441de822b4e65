#!/usr/bin/env bash
# Exits 0 when this kernel runs 32-bit x86 programs: builds and runs a tiny
# -m32 program (a kernel without IA-32 emulation refuses to execute it).
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT
echo 'int main(void) { return sizeof(void*) == 4 ? 0 : 1; }' > "${work}/probe.c"
gcc -m32 -static -o "${work}/probe32" "${work}/probe.c" >/dev/null 2>&1 || exit 1
"${work}/probe32" >/dev/null 2>&1
