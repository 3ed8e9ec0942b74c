#!/usr/bin/env bash
# Starts the program under a private Xvfb, presses ENTER on the splash screen and saves
# screenshots of both windows: scripts/screenshot.sh <program> <out-dir> [WxH]
set -euo pipefail
program=$1
out=$2
size=${3:-1024x768}
mkdir -p "$out"
display=:$((90 + RANDOM % 50))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$program" &
app=$!
splash=""
for _ in $(seq 100); do
    splash=$(xdotool search --name '^Brightfold$' 2>/dev/null | head -n1 || true)
    [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || { echo "the splash window did not appear" >&2; kill $app; exit 1; }
sleep 0.5
import -window root "$out/splash.png"
xdotool key --window "$splash" Return
sleep 1.5
import -window root "$out/main.png"
xdotool key Return   # dismisses the resolution advice when it is shown
sleep 0.3
if [ "${KEEP_RUNNING:-}" = "" ]; then
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
fi
