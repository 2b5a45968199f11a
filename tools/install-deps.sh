#!/usr/bin/env bash
# Installs the Debian packages that build, tests and CI need. Idempotent:
# apt-get update runs only when a package is actually missing.
# Among them what the program itself needs at run time: Qt's German
# translations (qt6-translations-l10n: the standard dialogs' texts) and
# Liberation Sans (fonts-liberation), the face the windows' design font
# "Segoe UI" maps to; the Excel export's library (libxlsxwriter4, with its
# -dev package for the build); the desktop's opener xdg-open (xdg-utils),
# through which help, site plan and exported files open; and openbox, the
# window manager the real-program scenarios run under, with xprop and
# xmessage (x11-utils), through which they read the stacking and stand in
# for GEOgraf's window; GNOME's style for Qt 6 (adwaita-qt6) and qt6ct, the
# desktop's Qt settings outside KDE, and Qt's GTK platform theme
# (qt6-gtk-platformtheme), through which a GNOME desktop starts every Qt
# program with GTK's colours and file dialogs, with xrdb (x11-xserver-utils),
# which sets the X resource Xft.dpi by which GNOME scales: under these the
# scenarios read the windows' contrast in light and dark.
# The program on Wayland, as GNOME's default session runs it: Qt's Wayland
# platform (qt6-wayland; with it installed Qt takes Wayland itself) and
# weston, the compositor its scenario runs headless (about 30 MB to fetch).
# clang-format, by whose layout the check format_follows_clang_format reads
# the tree.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config mold
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc qt6-svg-dev
  qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev libxlsxwriter4 unzip
  unixodbc unixodbc-dev libsqliteodbc
  xvfb xauth xdotool imagemagick python3 openbox x11-utils adwaita-qt6 qt6ct
  qt6-gtk-platformtheme x11-xserver-utils
  fonts-liberation fonts-dejavu-core
  shared-mime-info desktop-file-utils xdg-utils
  cups cups-client printer-driver-cups-pdf libcups2-dev
  locales
  qt6-wayland weston
  clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -ne 0 ]; then
  echo "install-deps: installing ${missing[*]}" >&2
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Number texts must not depend on the desktop's locale; the tests check that
# under a German locale, so one has to exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "install-deps: German locale not available" >&2
fi
