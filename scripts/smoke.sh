#!/usr/bin/env bash
# The real program on a private X server: the splash window "Brightfold" appears, ENTER opens
# the main window, File > Exit closes it and the program ends by itself.
set -euo pipefail
program=$1
# Xvfb picks a free display itself and tells us which, so parallel runs never collide.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <&"$fd" || { echo "FAIL: Xvfb did not start"; exit 1; }
display=:$number
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
# A real X window: the test presets run everything else offscreen.
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

count() { # windows shown whose name or class matches
    { xdotool search --onlyvisible "$@" 2>/dev/null || true; } | wc -l
}

wait_for() { # pattern: the window name, as a regular expression
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

"$program" &
app=$!
splash=$(wait_for '^Brightfold$') || { echo "FAIL: the splash window did not appear"; kill $app; exit 1; }
echo "splash window shown"
xdotool windowfocus --sync "$splash" 2>/dev/null || true
xdotool key Return || true
for _ in $(seq 600); do
    visible=$(count --class vesperline)
    gone=$(count --name '^Brightfold$')
    [ "$gone" -eq 0 ] && [ "$visible" -ge 1 ] && break
    sleep 0.1
done
[ "$gone" -eq 0 ] || { echo "FAIL: ENTER did not open the main window"; kill $app; exit 1; }
echo "main window shown"
main=$({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; } | head -n1)
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+f || true
sleep 0.3
xdotool key x || true
for _ in $(seq 600); do
    kill -0 $app 2>/dev/null || break
    sleep 0.1
done
if kill -0 $app 2>/dev/null; then
    echo "FAIL: File > Exit did not end the program"
    kill $app
    exit 1
fi
wait $app
echo "program ended"
