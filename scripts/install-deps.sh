#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing, and
# generates the locales the tests run under.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev libsodium-dev libbenchmark-dev
  libxcb-damage0-dev
  fonts-liberation poppler-utils xvfb xauth locales
  clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian diffoscope-minimal
  shared-mime-info xdg-utils libglib2.0-bin
  xdotool imagemagick
)
# The regional settings the tests are run under, as users' desktops have them.
test_locales=(en_US de_DE fr_FR es_ES de_CH en_IN ar_EG fa_IR bn_BD)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
missing_locales=()
for name in "${test_locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${name}.utf-\?8" || missing_locales+=("$name")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing: ${missing[*]} ${missing_locales[*]/%/.UTF-8}" >&2
    echo "Run this script as root (for example: su -c 'bash scripts/install-deps.sh'), or install sudo." >&2
    exit 1
  fi
  as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
for name in "${missing_locales[@]}"; do
  "${as_root[@]}" localedef -i "$name" -f UTF-8 "${name}.UTF-8"
done
