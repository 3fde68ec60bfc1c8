#!/usr/bin/env bash
# Installs, on Debian 12, the packages that building and testing need; quick when all are there.
#   setup.sh            the Linux build and its tests
#   setup.sh windows    also the Windows build (mingw-w64) and what runs it here (Wine), and
#                       what builds and checks the Debian packages (the test command does all)
#   setup.sh package    the Linux build and what builds and checks the Debian packages
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales python3
  # The system calls of a save, traced to show the order in which it reaches the disk.
  strace
  # JPEG captures; ImageMagick writes and reads the test's image files.
  libjpeg62-turbo-dev imagemagick
  # The X11 desktop, its Qt dialogs and their end-to-end tests on a private X server.
  xvfb x11-utils x11-xkb-utils x11-xserver-utils xdotool xinput xclip jwm fonts-ipafont-gothic
  libx11-dev libx11-xcb-dev libxtst-dev libxext-dev libxi-dev libxfixes-dev qt6-base-dev
  # The editors' syntax files are tried in Vim; the manual pages are rendered by man and groff.
  vim man-db groff-base
)
case "${1:-}" in
  windows) packages+=(g++-mingw-w64-x86-64-posix wine64 zip dpkg-dev lintian) ;;
  # The Debian packages: dpkg-shlibdeps works out their dependencies, lintian checks them.
  package) packages+=(dpkg-dev lintian) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The date tests read a Japanese locale's names.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP.utf8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
