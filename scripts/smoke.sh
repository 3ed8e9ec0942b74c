#!/usr/bin/env bash
# The real program on a private X server: the splash window "Brightfold" appears, ENTER opens
# the main window, File > Exit closes it and the program ends by itself.
#   smoke.sh <program>                   bare X server, 800x600
#   smoke.sh <program> --window-manager  under openbox on a 1280x800 screen: the main window
#       must also open maximised and fill the screen, and Exit's shrinking must run before
#       the end (the settings it writes on unload hold the shrunken window)
set -euo pipefail
program=$1
wm=${2:-}
size=800x600
[ "$wm" = --window-manager ] && size=1280x800
# Xvfb picks a free display itself and tells us which, so parallel runs never collide.
source "$(dirname "$0")/private-x.sh"
start_private_x "$size" || { echo "FAIL: Xvfb did not start"; exit 1; }
home=$(mktemp -d)
wmpid=""
trap '[ -n "$wmpid" ] && kill $wmpid 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$home" "${xvfb_log:-}"' EXIT
# A real X window: the test presets run everything else offscreen.
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

if [ "$wm" = --window-manager ]; then
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    wmpid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
        || { echo "FAIL: openbox did not start"; exit 1; }
    echo "openbox running"
fi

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
splash=$(wait_for '^Brightfold$') || { echo "FAIL: the splash window did not appear"; report_private_x; kill $app; exit 1; }
echo "splash window shown"
if [ "$wm" = --window-manager ]; then
    # Centred from its outer size: the frame openbox puts round it is part of the centring.
    centred=""
    for _ in $(seq 40); do
        # xwininfo's absolute position of the client area (xdotool's counts the frame twice).
        X=$(xwininfo -id "$splash" | sed -n 's/.*Absolute upper-left X: *//p')
        Y=$(xwininfo -id "$splash" | sed -n 's/.*Absolute upper-left Y: *//p')
        WIDTH=$(xwininfo -id "$splash" | sed -n 's/^ *Width: *//p')
        HEIGHT=$(xwininfo -id "$splash" | sed -n 's/^ *Height: *//p')
        read -r l r t b < <(xprop -id "$splash" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',') || true
        if [ -n "${b:-}" ]; then
            cx=$(( (2 * (X - l) + WIDTH + l + r) / 2 )); cy=$(( (2 * (Y - t) + HEIGHT + t + b) / 2 ))
            if [ $((cx - 640)) -ge -2 ] && [ $((cx - 640)) -le 2 ] && [ $((cy - 400)) -ge -2 ] && [ $((cy - 400)) -le 2 ]; then
                centred=1; break
            fi
        fi
        sleep 0.1
    done
    [ -n "$centred" ] || { echo "FAIL: the framed splash window is not centred (its centre: ${cx:-?},${cy:-?})"; kill $app; exit 1; }
    echo "splash window centred with its frame"
fi
xdotool windowactivate --sync "$splash" 2>/dev/null || xdotool windowfocus --sync "$splash" 2>/dev/null || true
xdotool key Return || true
for _ in $(seq 600); do
    visible=$(count --class vesperline)
    gone=$(count --name '^Brightfold$')
    [ "$gone" -eq 0 ] && [ "$visible" -ge 1 ] && break
    sleep 0.1
done
[ "$gone" -eq 0 ] || { echo "FAIL: ENTER did not open the main window"; kill $app; exit 1; }
echo "main window shown"
if [ "$wm" = --window-manager ]; then
    # The screen is not 800x600, so the resolution advice comes up over the main window.
    advice=$(wait_for '^Screen Resolution$') || { echo "FAIL: no resolution advice"; kill $app; exit 1; }
    xdotool windowactivate --sync "$advice" 2>/dev/null || true
    xdotool key Return || true
    for _ in $(seq 100); do [ "$(count --name '^Screen Resolution$')" -eq 0 ] && break; sleep 0.1; done
fi
main=""
for candidate in $({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; }); do
    [ -z "$(xdotool getwindowname "$candidate" 2>/dev/null)" ] && { main=$candidate; break; }
done
[ -n "$main" ] || main=$({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; } | head -n1)
if [ "$wm" = --window-manager ]; then
    maximised=""
    for _ in $(seq 100); do
        state=$(xprop -id "$main" _NET_WM_STATE 2>/dev/null || true)
        if [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]; then maximised=1; break; fi
        sleep 0.1
    done
    [ -n "$maximised" ] || { echo "FAIL: the main window is not maximised ($state)"; kill $app; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # Maximised on 1280x800: the window (less openbox's title bar) fills the screen.
    if [ "$WIDTH" -lt 1260 ] || [ "$HEIGHT" -lt 700 ]; then
        echo "FAIL: the maximised main window is ${WIDTH}x${HEIGHT}"; kill $app; exit 1
    fi
    echo "main window maximised, ${WIDTH}x${HEIGHT}"
    xdotool windowactivate --sync "$main" 2>/dev/null || true
fi
if ! exit_through_file_menu "$main" $app; then
    echo "FAIL: File > Exit did not end the program"
    kill $app
    exit 1
fi
wait $app
echo "program ended"
if [ "$wm" = --window-manager ]; then
    ini=$(find "$home/.config" -name '*.ini' | head -n1)
    height=$(sed -n 's/^MainHeight=//p' "$ini" 2>/dev/null | tr -d '"')
    width=$(sed -n 's/^MainWidth=//p' "$ini" 2>/dev/null | tr -d '"')
    # Maximised, the window is over 11000 twips high; Exit shrinks it before it unloads.
    if [ -z "$height" ] || [ "${height%.*}" -gt 3000 ] || [ "${width%.*}" -gt 3000 ]; then
        echo "FAIL: the window did not shrink before it closed (settings: ${width}x${height} twips)"
        exit 1
    fi
    echo "window shrank to ${width}x${height} twips before it closed"
fi
