#!/usr/bin/env bash
# Runs a Windows program under Wine and forwards its exit code:
#   wine_run.sh program.exe [arguments...]
#
# The Wine environment (a fresh prefix in a temporary folder, a private Xvfb display, a temporary
# HOME whose ALSA default device is a null sink, Japanese font replacements) is a "session" made
# on first use and shared by every call that names the same session folder:
#   MARROWICK_WINE_SESSION=<folder>  shared by the calls of one test run (made if missing);
#                                    without it, each call makes and removes its own session.
#   MARROWICK_WINE_AUDIO=none        this call sees no audio device.
#   MARROWICK_WINE_DISPLAY=:N        this call uses that X display instead of the session's.
#   MARROWICK_WINE_WORKDIR=<folder>  this call runs there (default: the caller's folder).
# A shared session ends by itself (server, display and prefix removed) once no call has run for
# MARROWICK_WINE_IDLE seconds (default 20), so a build or test run leaves nothing behind.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 program.exe [arguments...]" >&2
  exit 2
fi

idle_limit=${MARROWICK_WINE_IDLE:-20}
wine_loader=$(command -v wine64 || true)
[ -n "$wine_loader" ] || { [ -x /usr/lib/wine/wine64 ] && wine_loader=/usr/lib/wine/wine64; } || wine_loader=wine
wine_server=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

if [ -n "${MARROWICK_WINE_SESSION:-}" ]; then
  session=$MARROWICK_WINE_SESSION
  shared=1
else
  session=$(mktemp -d "${TMPDIR:-/tmp}/marrowick-wine-call.XXXXXX")
  shared=0
fi
mkdir -p "$session/calls"
session=$(cd "$session" && pwd)

# The environment of every Wine process of a session, read from its state file.
session_environment() {
  # shellcheck disable=SC1091
  . "$session/state"
  export WINEPREFIX=$prefix HOME=$home DISPLAY=$display
  export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
  unset WAYLAND_DISPLAY
}

alive() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }

# Font replacements: the player's face and the dialog faces drawn with IPA Gothic. Written as a
# UTF-16 .reg file because the face names are Japanese.
font_replacements() {
  local reg=$home/fonts.reg
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in "ＭＳ ゴシック" "MS Gothic" "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"="IPAGothic"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 > "$reg"
  "$wine_loader" regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
}

winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

# Makes the session: prefix, HOME, display, server. Called under the session's lock, whose
# descriptor the long-lived processes it starts must not inherit (they would hold the lock).
create_session() {
  local prefix home display xvfb_pid display_number
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/marrowick-wine-prefix.XXXXXX")
  home=$prefix/home
  mkdir -p "$home"
  printf 'pcm.!default { type null }\n' > "$home/.asoundrc"

  # A display of its own; -displayfd picks a free number, -noreset keeps it from refusing a client
  # that connects just as the last one leaves.
  local fifo=$prefix/displayfd
  mkfifo "$fifo"
  setsid Xvfb -displayfd 7 -screen 0 1600x1200x24 -nolisten tcp -noreset 7>"$fifo" </dev/null >/dev/null 2>&1 9>&- &
  xvfb_pid=$!
  read -r display_number < "$fifo"
  display=:$display_number
  rm -f "$fifo"

  printf 'prefix=%q\nhome=%q\ndisplay=%q\nxvfb_pid=%q\n' "$prefix" "$home" "$display" "$xvfb_pid" > "$session/state"
  session_environment
  # The server starts first with its output closed, so no test runner waits on its pipes.
  setsid "$wine_server" -p </dev/null >/dev/null 2>&1 9>&-
  "$wine_loader" wineboot -i </dev/null >"$session/wineboot.log" 2>&1 9>&-
  font_replacements 9>&-
}

# Ends the session: server, display, prefix. Called under the session's lock.
remove_session() {
  [ -f "$session/state" ] || return 0
  (
    session_environment
    "$wine_server" -k >/dev/null 2>&1 8>&- 9>&- || true
    if alive "$xvfb_pid"; then kill "$xvfb_pid"; fi
    rm -rf "$prefix"
  )
  rm -f "$session/state"
}

# Watches a shared session and removes it once no call has been alive for the idle limit.
watch_session() {
  local idle=0
  while sleep 1; do
    exec 8>"$session/lock"
    flock 8
    local busy=0 call
    for call in "$session"/calls/*; do
      [ -e "$call" ] || continue
      if alive "${call##*/}"; then busy=1; else rm -f "$call"; fi
    done
    if [ "$busy" = 1 ]; then idle=0; else idle=$((idle + 1)); fi
    if [ "$idle" -ge "$idle_limit" ] || [ ! -f "$session/state" ]; then
      remove_session
      rm -f "$session/watcher"
      exit 0
    fi
    exec 8>&-
  done
}

if [ "$1" = --watch-session ]; then
  watch_session
fi

# Under the lock: make the session if needed, start its watcher, register this call.
exec 9>"$session/lock"
flock 9
if [ -f "$session/state" ]; then
  (. "$session/state"; alive "$xvfb_pid") || remove_session
fi
[ -f "$session/state" ] || create_session
if [ "$shared" = 1 ] && ! alive "$(cat "$session/watcher" 2>/dev/null)"; then
  # In a session of its own, so that a signal to the caller's process group leaves it running.
  MARROWICK_WINE_SESSION=$session setsid "$0" --watch-session </dev/null >/dev/null 2>&1 9>&- &
  echo $! > "$session/watcher"
fi
touch "$session/calls/$$"
exec 9>&-

session_environment
[ -z "${MARROWICK_WINE_DISPLAY:-}" ] || export DISPLAY=$MARROWICK_WINE_DISPLAY
[ "${MARROWICK_WINE_AUDIO:-}" != none ] || export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv,wineoss.drv="
[ -z "${MARROWICK_WINE_WORKDIR:-}" ] || cd "$MARROWICK_WINE_WORKDIR"

status=0
"$wine_loader" "$@" || status=$?

rm -f "$session/calls/$$"
if [ "$shared" = 0 ]; then
  exec 9>"$session/lock"
  flock 9
  remove_session
  rm -rf "$session"
fi
exit "$status"
