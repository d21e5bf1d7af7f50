#!/usr/bin/env bash
# Runs a Windows program under wine64 in a private prefix (never the user's), creating the prefix on first
# use with Wine's null graphics driver so windows can be created without a display. Passes the exit status back.
# Every Wine process it starts sees the same fonts whatever the machine has installed: Wine's own faces in the
# prefix's Fonts folder and, through fontconfig, only the family scripts/fonts/wine-fonts.conf names.
# Usage: wine-run.sh --prefix DIR program.exe [args...]
#        wine-run.sh --prefix DIR --prepare   (makes the prefix, running nothing in it)
set -uo pipefail

if [ "${1:-}" != "--prefix" ] || [ $# -lt 3 ]; then
  echo "usage: $0 --prefix DIR program.exe [args...] | --prefix DIR --prepare" >&2
  exit 2
fi
prefix=$(realpath -m "$2")  # Wine wants an absolute prefix
shift 2
prepare=false
if [ "$1" = "--prepare" ] && [ $# -eq 1 ]; then
  prepare=true
fi

scripts=$(cd "$(dirname "$0")" && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEARCH=win64
# The fonts: the project's own fontconfig configuration in place of the system's and the user's.
export FONTCONFIG_FILE=$scripts/fonts/wine-fonts.conf
unset FONTCONFIG_PATH FONTCONFIG_SYSROOT
# No Mono or Gecko installation prompts; no menu entries or file associations written to the user's desktop
# (Wine's menu builder, otherwise run by each session's desktop).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Starts the prefix's session (a server kept for a while after its last program); status 2 when it is running
# already. The server must not keep the lock's descriptor (9), or the lock would be held for as long as the
# session lasts.
start_session() {
  "$wineserver" -p"${TRELVIK_WINE_SESSION_SECONDS:-15}" </dev/null >/dev/null 2>&1 9>&-
}

# Creates the prefix; the ready mark is set only when every step succeeded, so a failed set-up is tried
# again next time instead of leaving a half-made prefix in use. Wine's own output is shown on failure.
# The mark names the set-up's version: a prefix made by an older set-up is made again.
ready_mark=.trelvik-ready-4
set_up_prefix() {
  local log=$prefix.setup.log
  rm -rf "$prefix"
  if ! "$wine" wineboot --init >"$log" 2>&1 9>&- || ! "$wineserver" -w >>"$log" 2>&1; then
    echo "wine-run: creating the Wine prefix $prefix failed:" >&2
    cat "$log" >&2
    return 1
  fi
  # Headless: windows are created on Wine's null graphics driver. A program that crashes gets Wine's
  # debugger, which prints the backtrace and ends it; its crash dialog would wait for a click nobody makes.
  # A session starts only the services the programs use (scripts/wine-services.reg): the others cost each
  # session two seconds of processor time.
  if ! "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >>"$log" 2>&1 9>&- ||
     ! "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$log" 2>&1 9>&- ||
     ! "$wine" reg import "Z:${scripts//\//\\}\\wine-services.reg" >>"$log" 2>&1 9>&- ||
     ! "$wineserver" -w >>"$log" 2>&1; then
    echo "wine-run: setting up Wine's graphics driver, debugger and services in $prefix failed:" >&2
    cat "$log" >&2
    return 1
  fi
  # Wine's own faces (Tahoma, MS Sans Serif, Marlett), so that windows asking for them get them.
  "$scripts/wine-fonts.sh" "$prefix" || return 1
  rm -f "$log"
  touch "$prefix/$ready_mark"
}

# The prefixes of one build folder are all made alike: the first is set up by Wine as a template beside them
# (a minute or more of processor time), and each prefix is a copy of it (seconds). Wine's installed libraries
# (drive_c/windows/system32, syswow64 and winsxs: 670 of the prefix's 700 MB, only ever read) are hard links to
# the template's, so that a build folder's twenty prefixes do not fill the disk; every other file (the registry
# and the INI files, which Wine writes, some in place) is a copy of its own. A copy that fails falls back to
# setting the prefix up itself.
set_up_prefix_from_template() {
  local template
  template="$(dirname "$prefix")/.wineprefix-template"
  (
    flock 8
    if [ ! -f "$template/$ready_mark" ]; then
      prefix=$template
      export WINEPREFIX=$template
      set_up_prefix || exit 1
    fi
  ) 8>"$template.lock" || return 1
  rm -rf "$prefix" "$prefix.copy"
  cp -a --link "$template" "$prefix.copy" || return 1
  # The other files copied over their links by one cp (a process each cost the copy ten times as much).
  (cd "$template" &&
   find . \( -path ./drive_c/windows/system32 -o -path ./drive_c/windows/syswow64 -o \
             -path ./drive_c/windows/winsxs \) -prune -o -type f -print0 |
     xargs -0 -r cp -a --parents --remove-destination -t "$prefix.copy") || return 1
  mv "$prefix.copy" "$prefix" && [ -f "$prefix/$ready_mark" ]
}

# One Wine session per prefix, kept for a while after its last program so that programs run one after another
# share it instead of each starting Wine's service processes again.
# Preparing makes the prefix and starts no session: the prefix's first program starts one when it comes. A test
# run prepares every prefix first and its suites start minutes later, long after a session started ahead of them
# had ended by itself (it would have cost a second start); had it lasted until then, its server would have cost
# a hundredth of a processor all the while (it wakes every 16 ms).
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/$ready_mark" ]; then
    set_up_prefix_from_template || set_up_prefix || exit 1
  fi
  $prepare && exit 0
  # Status 3 here: a new session.
  start_session && exit 3
  exit 0
) 9>"$prefix.lock"
session=$?
if [ "$session" -eq 1 ]; then
  exit 1
elif $prepare; then
  exit 0
fi

# The processes Wine starts for a program (services.exe, explorer.exe, ...) live on with the session and keep
# the program's output open, so whoever reads it (CTest) would wait for the session's end. The program writes
# to a file instead, which is passed on as it grows until the program ends.
output=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$output"' EXIT

# A new session first runs only Wine's own programs: the session's services and an empty command. Wine has been
# seen to crash there under heavy load (a page fault in one of its processes as eight sessions started at once,
# in prefixes set up long before), which is none of the program's business: the session is ended and started
# again, three tries at most, each failure shown. A try is bounded: after such a crash Wine's debugger has held
# the crashed process for five minutes before it ended.
if [ "$session" -eq 3 ]; then
  for attempt in 1 2 3; do
    # The command by its path: by its name alone Wine starts a launcher process to find it.
    timeout 60 "$wine" 'C:\windows\system32\cmd.exe' /c exit >"$output" 2>&1
    status=$?
    if [ "$status" -eq 0 ] && ! grep -q '^wine: Unhandled' "$output"; then
      break
    fi
    cat "$output" >&2
    echo "wine-run: Wine failed while starting the session in $prefix (try $attempt of 3)" >&2
    [ "$attempt" -eq 3 ] && exit 1
    "$wineserver" -k >/dev/null 2>&1
    timeout 60 "$wineserver" -w >/dev/null 2>&1
    start_session || true
  done
fi
# A program of ours prints before it ends (GoogleTest its first line at once). A run that fails having printed
# nothing never reached it: seen under heavy load when the session's server was ending as the program started
# (exit status 1 in a fifth of a second, no output). Such a run, ended within two seconds, is tried again in
# a new session, three tries at most, each such failure shown; a program that ran longer is never run twice.
# So is a test program that found at its start that its session cannot make windows (Wine's desktop process
# failed to start, also seen under heavy load: tests/support/session_desktop.h); it ran nothing yet.
no_desktop_line='the Wine session cannot make windows (no desktop)'
for attempt in 1 2 3; do
  : >"$output"
  started=$(date +%s%N)
  "$wine" "$@" >"$output" 2>&1 &
  program=$!
  tail -q -n +1 -s 0.1 -f --pid="$program" "$output"
  wait "$program"
  status=$?
  if [ "$status" -eq 75 ] && grep -qF "$no_desktop_line" "$output"; then
    echo "wine-run: the program's Wine session could not make windows in $prefix (try $attempt of 3)" >&2
  elif [ "$status" -eq 0 ] || [ -s "$output" ] || [ $(( $(date +%s%N) - started )) -gt 2000000000 ]; then
    break
  else
    echo "wine-run: Wine ended with status $status before the program printed anything" \
      "in $prefix (try $attempt of 3)" >&2
  fi
  # The session ends when its last program has (a minute at most here); one that will not is ended.
  timeout 60 "$wineserver" -w >/dev/null 2>&1 || "$wineserver" -k >/dev/null 2>&1
  start_session || true
done
# Wine's debugger ends a crashed program with exit code 0: the crash report is what tells.
if [ "$status" -eq 0 ] && grep -q '^wine: Unhandled' "$output"; then
  echo "wine-run: the program crashed" >&2
  status=1
fi
exit "$status"
