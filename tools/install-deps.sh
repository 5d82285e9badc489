#!/usr/bin/env bash
# Installs what building, running and testing Settings needs on Debian 12,
# touching apt only when something is actually missing so that repeated
# `make` runs stay fast and quiet.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  # translations: lupdate and lrelease with their CMake functions, and Qt's
  # own translations of its dialogs and buttons
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  # the end-to-end tests' own X connection (manager selection, state requests)
  libxcb1-dev
  # headless runs and end-to-end tests: X server, window manager, input,
  # screenshots, window properties, process tools used by the scripts
  xvfb xauth openbox xdotool imagemagick x11-utils procps
  # the settings sheet's tests: page count, text and pictures of the PDF
  poppler-utils
  # the screen-reader test: a session bus, the accessibility bus with its
  # registry, and a reader that reads the program over it (the session bus
  # also serves the test of start-up beside a stuck accessibility bus)
  dbus-daemon at-spi2-core python3 python3-pyatspi
  # the screen-reader test heard through a real reader: Orca, and the speech
  # server it speaks to (its dummy output plays into libao's null driver)
  orca speech-dispatcher
  # the Debian package (`make package`): its dependencies read from the
  # binary, and the package test's checks of the desktop entry, the metadata
  # and the manual page
  dpkg-dev file desktop-file-utils appstream man-db
  # the package test's check of the package as Debian checks its own
  lintian
  # printing: the print service's library (the program talks to CUPS with
  # bounded waits itself); the print test's own print service and its
  # cups-pdf queue
  libcups2-dev cups cups-client cups-bsd cups-daemon printer-driver-cups-pdf
  # stand-ins for the fonts the program names
  fonts-dejavu-core fonts-liberation2
  # make bench: the repaint probe counts instructions under callgrind
  valgrind
  # the fuzz targets: clang with libFuzzer and its sanitizer run-times (the
  # sanitized test run uses g++'s own, which come with it)
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
