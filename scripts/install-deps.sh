#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are there.
set -euo pipefail
# Extra packages a target needs besides (the benchmarks' virtual display) come as arguments.
# fonts-liberation: the faces the window's designed fonts map to (Liberation Sans Narrow, Mono).
pkgs=(cmake make g++ qt6-base-dev qt6-qpa-plugins libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
