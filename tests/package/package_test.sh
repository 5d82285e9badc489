#!/usr/bin/env bash
# The Debian package as a user meets it: built from the build tree with
# CPack, unpacked into a scratch root, its desktop entry and AppStream
# metadata validated, and the installed program run in a private X server
# under openbox until its main window shows with the icon and the window class
# of its desktop entry; Ctrl+Q then ends it. Everything started here is ended
# on every exit path.
#
#   package_test.sh <build-dir> <app-id> <command> <version>
set -euo pipefail

build_dir=$1 app_id=$2 command=$3 version=$4
icon_sizes=(16 22 24 32 48 64 128 256)
largest_window_icon=128
window_timeout=30
quit_tries=5

work=$(mktemp -d)
xvfb_pid='' wm_pid='' program_pid=''

stop() {
  local pid=$1
  [[ -n "$pid" ]] || return 0
  kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop "$program_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package test: $*" >&2
  exit 1
}

# ---- the package ------------------------------------------------------------

if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

[[ $(dpkg-deb -f "$deb" Package) == "$command" ]] || fail "package name is not $command"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"
# Computed from the binary, so the libraries it links are there by their
# Debian package names; the platform plugins are added by hand. libjpeg is
# linked into the program.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libxcb1 libc6 qt6-qpa-plugins; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,\(] ]] || fail "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$work/root"
prefix=$work/root/usr
program=$prefix/bin/$command
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[[ -x $program ]] || fail "no program at /usr/bin/$command"

# ---- desktop entry, metadata and icon ----------------------------------------

desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --explain "$metainfo" || fail "the AppStream metadata does not validate"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == "$command" ]] || fail "the desktop entry does not start $command"
[[ $(entry Icon) == "$app_id" ]] || fail "the desktop entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not list release $version"
for size in "${icon_sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x${size}" ]] ||
    fail "no ${size}x${size} icon at ${icon#"$work/root"}"
done

[[ $("$program" --version) == "Settings $version" ]] || fail "--version does not print Settings $version"

# ---- the installed program on a desktop ---------------------------------------

# Xvfb picks a free display number and reports it once it takes connections.
exec {display_fd}>"$work/display"
setsid Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "the X server did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work"

setsid openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

setsid "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout "$window_timeout" xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Setup$' 2>/dev/null |
  head -n1) || true
[[ -n "$window" ]] || fail "no window \"Setup\" within ${window_timeout}s: $(cat "$work/program.log")"
echo "main window: $window"

# The icon in every size drawn for the theme up to the largest that Qt puts
# on a window, and the class that ties the window to its desktop entry.
icons=$(xprop -id "$window" _NET_WM_ICON)
for size in "${icon_sizes[@]}"; do
  ((size <= largest_window_icon)) || continue
  grep -q "Icon ($size x $size)" <<<"$icons" || fail "_NET_WM_ICON lacks the ${size}x${size} icon"
done
# WM_CLASS holds the instance name and then the class, which the entry names.
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
[[ $wm_class == *", \"$(entry StartupWMClass)\"" ]] || fail "the window's class is not the entry's StartupWMClass"

# Ctrl+Q in the main window ends the program. The instructions window comes
# up by itself after the first activation and may take the focus from the
# main window meanwhile, so the main window is activated again before each try.
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
for _ in $(seq "$quit_tries"); do
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 30); do
    ended && break
    sleep 0.1
  done
  ended && break
done
ended || fail "Ctrl+Q did not end the program in $quit_tries tries"
status=0
wait "$program_pid" || status=$?
program_pid=''
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "package test: passed"
