#!/usr/bin/env bash
# The Debian package as a user meets it: built from the build tree with
# CPack, checked by lintian without an error or a warning, unpacked into a
# scratch root, its program built with Debian's hardening, its desktop entry
# and AppStream metadata validated without a single complaint, its papers
# (copyright file, changelog, manual page) read, no placeholder left in any
# file, `cmake --install` putting exactly the files its manifest lists, and
# the installed
# program run in a private X server under openbox until its main window shows
# with the icon and the window class of its desktop entry; once the
# instructions have come up, Ctrl+Q in the main window ends it. Everything
# started here is ended on every exit path.
#
#   package_test.sh <build-dir> <app-id> <command> <version> <hardened> <fortified>
#
# <hardened> and <fortified> (ON or OFF) say how the tree was configured: a
# tree built without hardening is not checked for it, and the sanitized
# trees leave out the fortified headers alone.
set -euo pipefail

build_dir=$1 app_id=$2 command=$3 version=$4 hardened=$5 fortified=$6
icon_sizes=(16 22 24 32 48 64 128 256)
largest_window_icon=128
window_timeout=30
settle_timeout=30
quit_timeout=10
instructions='^Instructions for Settings utility$'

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

# wait_for <seconds> <command...>: until the command succeeds, at most that long.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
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
# Debian package names, libjpeg's too (its security updates reach the
# program); the platform plugins are added by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libxcb1 libjpeg62-turbo libc6 qt6-qpa-plugins; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,\(] ]] || fail "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$work/root"
prefix=$work/root/usr
program=$prefix/bin/$command
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[[ -x $program ]] || fail "no program at /usr/bin/$command"

# lintian at its most thorough: any error or warning fails; the rest is shown.
lintian_report=$(lintian -EvIL +pedantic --color never "$deb" 2>&1 | grep -v '^running with root privileges') || true
echo "$lintian_report"
! grep -qE '^[EW]: ' <<<"$lintian_report" || fail "lintian reports errors or warnings"

# ---- the program's hardening ---------------------------------------------------

# Position-independent, its relocations read-only and bound at start, the
# stack protector and the fortified functions linked, and the control-flow
# protection's landing pads in its code; stripped of the compilers' notes.
if [[ $hardened == ON ]]; then
  header=$(readelf -hW "$program")
  dynamic=$(readelf -dW "$program")
  grep -qE 'Type: +DYN' <<<"$header" || fail "the program is not position-independent"
  grep -qE 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program is not marked PIE"
  grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the program is not bound at start (-z now)"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations (-z relro)"
  imports=$(readelf --dyn-syms -W "$program")
  grep -q '__stack_chk_fail' <<<"$imports" || fail "the program has no stack protector"
  if [[ $fortified == ON ]]; then
    grep -qE '__[a-z0-9_]+_chk(@|$| )' <<<"$imports" || fail "the program calls no fortified function"
  fi
  # Control-flow protection puts a landing pad (endbr64) at each function that
  # may be reached indirectly; the C library's start files bring two of their
  # own. Debian 12's start files are not marked for it, so neither is any
  # program linked with them: the pads are what shows.
  if [[ $(uname -m) == x86_64 ]]; then
    pads=$(objdump -d --no-show-raw-insn "$program" | grep -c endbr64 || true)
    ((pads >= 100)) || fail "the program has $pads landing pads: it is built without -fcf-protection"
  fi
else
  echo "package test: the tree is built without hardening, so it is not checked"
fi
! readelf -SW "$program" | grep -qE ' \.comment ' || fail "the program keeps its .comment section"
readelf -dW "$program" | grep -q 'NEEDED.*libjpeg\.so' || fail "the program does not link the system's libjpeg"

# ---- desktop entry, metadata and icon ----------------------------------------

# Both validators exit 0 on warnings and hints, so their output is read: any
# line that names an issue fails, the pedantic ones included.
desktop_report=$(desktop-file-validate "$desktop" 2>&1) || fail "the desktop entry does not validate: $desktop_report"
[[ -z $desktop_report ]] || fail "desktop-file-validate complains: $desktop_report"
metainfo_report=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1) ||
  fail "the AppStream metadata does not validate: $metainfo_report"
echo "$metainfo_report"
! grep -qE '^[EWIP]: ' <<<"$metainfo_report" || fail "appstreamcli complains about the metadata"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metadata does not give the licence MIT"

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

[[ $("$program" --version) == "$command $version" ]] || fail "--version does not print $command $version"

# ---- the package's papers ------------------------------------------------------

copyright=$prefix/share/doc/$command/copyright
[[ -f $copyright ]] || fail "no copyright file at /usr/share/doc/$command/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not give the program's licence"
changelog=$prefix/share/doc/$command/changelog.gz
zcat "$changelog" 2>/dev/null | head -n1 | grep -q "^$command ($version) " ||
  fail "no changelog with an entry for $version at /usr/share/doc/$command/changelog.gz"

# The manual page renders without a warning and documents every option the
# program's --help lists.
manual=$prefix/share/man/man1/$command.1.gz
gzip -t "$manual" 2>/dev/null || fail "no compressed manual page at /usr/share/man/man1/$command.1.gz"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$work/man.err") ||
  fail "man cannot read the manual page: $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "the manual page renders with warnings: $(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' ENVIRONMENT FILES EXAMPLES; do
  grep -qx "$section" <<<"$page" || fail "the manual page has no $section section"
done
# What the program reads from outside, and where it may be told to read it.
for read in /proc/ioports /proc/interrupts SETTINGS_PROC_DIR; do
  grep -q -- "$read" <<<"$page" || fail "the manual page does not name $read"
done
! grep -q 'reads no files' <<<"$page" || fail "the manual page says the program reads no files"
options=$("$program" --help | grep -oE -- '--[a-z]+' | sort -u)
[[ -n $options ]] || fail "--help lists no options"
for option in $options; do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not document $option"
done

# No placeholder address or name in any installed file, compressed or not,
# nor in the control file.
placeholder='example\.(org|com|net)|org\.example'
while IFS= read -r -d '' file; do
  reader='cat'
  [[ $file == *.gz ]] && reader='zcat'
  if grep -qaE "$placeholder" < <("$reader" "$file"); then
    fail "a placeholder in ${file#"$work/root"}"
  fi
done < <(find "$work/root" -type f -print0)
control=$(dpkg-deb -I "$deb")
if grep -qE "$placeholder" <<<"$control"; then
  fail "a placeholder in the package's control file"
fi

# ---- cmake --install -----------------------------------------------------------

# Every file installed is in the manifest under its own name, and nothing the
# manifest lists is missing: removing by the manifest removes it all. The
# manifest of the default component is written beside the build's own.
manifest=$build_dir/install_manifest_Unspecified.txt
manifest_was_there=false
[[ -e $manifest ]] && manifest_was_there=true
cmake --install "$build_dir" --prefix "$work/local" --component Unspecified >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
listed=$(sort "$manifest")
$manifest_was_there || rm -f "$manifest"
installed=$(find "$work/local" -type f -o -type l | sort)
[[ $listed == "$installed" ]] ||
  fail "the install manifest does not list what was installed: $(diff <(echo "$listed") <(echo "$installed"))"
grep -qx "$work/local/bin/$command" <<<"$listed" || fail "cmake --install does not install bin/$command"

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
# --all: a window of this process AND of this name, not either.
window=$(timeout "$window_timeout" xdotool search --sync --all --onlyvisible --pid "$program_pid" --name '^Setup$' \
  2>/dev/null | head -n1) || true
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

# The program settles once the instructions it shows by itself after the
# first activation have come up and been brought to the front: nothing moves
# the focus by itself after that. Then the main window is made active and
# Ctrl+Q pressed once.
help=$(timeout "$settle_timeout" xdotool search --sync --all --onlyvisible --pid "$program_pid" --name "$instructions" \
  2>/dev/null | head -n1) || true
active_window() { xdotool getactivewindow 2>/dev/null || echo none; }
[[ -n "$help" ]] ||
  fail "the instructions did not come up within ${settle_timeout}s (active window: $(active_window)): $(cat "$work/program.log")"
active_is() { [[ $(active_window) == "$1" ]]; }
wait_for "$settle_timeout" active_is "$help" ||
  fail "the instructions were not brought to the front within ${settle_timeout}s (active window: $(active_window))"
timeout "$settle_timeout" xdotool windowactivate --sync "$window" || fail "the main window could not be made active"
active_is "$window" || fail "the main window did not stay active (active window: $(active_window))"
xdotool key --clearmodifiers ctrl+q

ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for "$quit_timeout" ended ||
  fail "Ctrl+Q in the main window did not end the program within ${quit_timeout}s (active window: $(active_window))"
status=0
wait "$program_pid" || status=$?
program_pid=''
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "package test: passed"
