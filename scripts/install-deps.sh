#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and the
# locales the tests format dates in. Safe to run again: it does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # A compiler cache (used when installed) and a faster linker (used when CMake finds it).
  ccache mold
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev zlib1g-dev
  libxcb1-dev  # the clipboard asks another program on the X display for its data itself
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql sqlite3
  postgresql
  locales tzdata
  # The clipboard test between two program processes and the main window's on-screen tests
  # run on a virtual X display; the pictures of the main window add a window manager.
  xvfb xauth openbox imagemagick xdotool x11-utils
  breeze-icon-theme libqt6svg6  # the toolbar's pictures (Breeze is SVG: Qt's SVG icon engine draws it)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Locales the date and number tests run under.
wanted=(en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8)
regen=0
for l in "${wanted[@]}"; do
  if ! locale -a 2>/dev/null | grep -qi "^${l%.UTF-8}.utf8$"; then
    sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" >> /etc/locale.gen
    regen=1
  fi
done
if [ $regen -eq 1 ]; then
  locale-gen >/dev/null
fi
