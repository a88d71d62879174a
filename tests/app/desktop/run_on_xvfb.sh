#!/usr/bin/env bash
# Runs the window suite (the test program given) on an X display of its own
# with a window manager: Xvfb on the first free display of KELVOR_TEST_DISPLAYS
# (":60" to ":69" unless set), openbox on it, the suite with DISPLAY set and
# Qt's xcb platform. Either server failing to start ends the run at once with
# the reason; the suite itself is stopped after ten minutes (it takes well
# under one on an idle machine, a few in the sanitizer build on a machine
# whose cores each run several other programs). Both servers are stopped when
# the run ends, however it ends.
set -uo pipefail
suite=${1:?the window suite to run}
shift

fail() {
  echo "window suite: $*" >&2
  exit 1
}
for tool in Xvfb openbox xprop xdotool wmctrl timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh installs it)"
done

logs=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$logs"
}
trap cleanup EXIT

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_for() {
  local tries=$2
  while [ "$tries" -gt 0 ]; do
    eval "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

display=""
for n in ${KELVOR_TEST_DISPLAYS:-$(seq 60 69)}; do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$logs/xvfb.log" 2>&1 &
  xvfb=$!
  # Ready once its socket is there; gone at once when another server took the display.
  if wait_for "[ -S /tmp/.X11-unix/X$n ] || ! kill -0 $xvfb 2>/dev/null" 100 &&
     kill -0 "$xvfb" 2>/dev/null && [ -S "/tmp/.X11-unix/X$n" ]; then
    display=":$n"
    break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
done
if [ -z "$display" ]; then
  [ -s "$logs/xvfb.log" ] || echo "every display is in use" >"$logs/xvfb.log"
  fail "no X display could be started (tried ${KELVOR_TEST_DISPLAYS:-:60 to :69}): $(cat "$logs/xvfb.log")"
fi
export DISPLAY=$display

openbox --sm-disable >"$logs/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has named its check window on the root;
# one that has ended is not waited for.
wm_up="xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
wait_for "$wm_up || ! kill -0 $wm 2>/dev/null" 100
kill -0 "$wm" 2>/dev/null && eval "$wm_up" || fail "openbox did not start on $display: $(cat "$logs/openbox.log")"

export QT_QPA_PLATFORM=xcb
timeout -k 5 600 "$suite" "$@"
status=$?
[ "$status" -eq 124 ] && echo "window suite: stopped after ten minutes" >&2
exit "$status"
