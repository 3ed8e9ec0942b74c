#!/usr/bin/env bash
# Crash recovery with the real program on a private X server: text typed into the sermon, the
# program killed (SIGKILL), started again with the same home folder: the recovery question
# comes and Yes brings the text back. Killed once more and answered No: the sermon stays in
# the recovery folder under a dated name. Then a rich text (.rtf) sermon: opened, typed into,
# killed, recovered with Yes and saved: the file is still rich text.
set -euo pipefail
program=$1
source "$(dirname "$0")/private-x.sh"
start_private_x 800x600 || { echo "FAIL: Xvfb did not start"; exit 1; }
home=$(mktemp -d)
app=
trap '[ -n "$app" ] && kill -9 $app 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$home" "${xvfb_log:-}"' EXIT
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb
unset XDG_STATE_HOME
folder=$home/.local/state/Vesperline/recovery
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "FAIL: $*"; report_private_x; exit 1; }

wait_for() { # pattern: the window name, as a regular expression
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

wait_for_file() { # glob, text: a file matching the glob that holds the text
    for _ in $(seq 600); do
        for file in $1; do
            [ -f "$file" ] && grep -q "$2" "$file" && return 0
        done
        sleep 0.1
    done
    return 1
}

start() { # starts the program and opens the main window
    "$program" &
    app=$!
    splash=$(wait_for '^Brightfold$') || fail "the splash window did not appear"
    xdotool windowfocus --sync "$splash" 2>/dev/null || true
    xdotool key Return || true
    for _ in $(seq 600); do
        main=$({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; } | head -n1)
        [ -z "$(xdotool search --onlyvisible --name '^Brightfold$' 2>/dev/null || true)" ] \
            && [ -n "$main" ] && return 0
        sleep 0.1
    done
    fail "the main window did not open"
}

answer() { # key: answers the message box titled Vesperline
    box=$(wait_for '^Vesperline$') || fail "no message box titled Vesperline"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.3
    # SMOKE_SHOT=<file.png> keeps a picture of the first box, to look at.
    if [ -n "${SMOKE_SHOT:-}" ] && [ ! -e "$SMOKE_SHOT" ]; then import -window root "$SMOKE_SHOT"; fi
    xdotool key "$1" || true
    for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name '^Vesperline$' 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
}

killed() {
    kill -9 $app
    wait $app 2>/dev/null || true
    app=
}

# 1. Type into the sermon; the recovery file follows a few seconds later. Then a crash.
start
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool mousemove 150 300 click 1
xdotool type --delay 20 'Grace and peace'
wait_for_file "$folder/sermon-*.recovery" "Grace and peace" || { [ -n "${SMOKE_SHOT:-}" ] && import -window root "$SMOKE_SHOT"; ls -laR "$home/.local" >&2 || true; fail "no recovery file was written"; }
echo "recovery file written"
killed

# 2. Started again: the question comes, Yes brings the sermon back (and it is unsaved again).
start
answer Return
wait_for '^Text Editor - Untitled$' >/dev/null || fail "the caption does not name the recovered sermon"
wait_for_file "$folder/sermon-*.recovery" 'Grace and peace' || fail "the recovered sermon is not there"
[ "$(ls "$folder"/sermon-*.recovery | wc -l)" -eq 1 ] || fail "the answered recovery file was not removed"
echo "Yes recovered the sermon"
killed

# 3. Started again and answered No: the sermon is set aside under a dated name, and the note
# says where.
start
answer alt+n
answer Return
ls "$folder"/set-aside-*.recovery >/dev/null 2>&1 || fail "No left no dated file"
grep -q 'Grace and peace' "$folder"/set-aside-*.recovery || fail "the dated file lost the sermon"
echo "No set the sermon aside"
main=$({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; } | head -n1)
exit_through_file_menu "$main" $app || fail "File > Exit did not end the program"
wait $app || true
app=
ls "$folder"/sermon-*.recovery >/dev/null 2>&1 && fail "a normal end left a recovery file"
ls "$folder"/set-aside-*.recovery >/dev/null 2>&1 || fail "the dated file is gone"
echo "program ended; the dated file stays"

# 4. A rich text sermon: opened through File > Open, typed into, killed; recovered and saved
# with File > Save, it is still rich text.
sermon=$home/shepherd.rtf
printf '{\\rtf1\\ansi {\\b The Good Shepherd}\\par}' >"$sermon"
menu_command() { # key: the File menu's item with this mnemonic (the first of those that share it)
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key alt+f || true
    sleep 0.3
    xdotool key "$1" || true
    sleep 0.2
    xdotool key Return || true
}
start
menu_command o
dialog=$(wait_for '^Open$') || fail "no Open dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.3
xdotool type --delay 10 "$sermon"
xdotool key Return
wait_for "^Text Editor - $sermon\$" >/dev/null || fail "the rich text sermon did not open"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool mousemove 150 300 click 1
xdotool key ctrl+End
xdotool type --delay 20 ' and the sheep'
wait_for_file "$folder/sermon-*.recovery" "and the sheep" || fail "no recovery file of the rich text sermon"
killed
start
answer Return
wait_for "^Text Editor - $sermon\$" >/dev/null || fail "the caption does not name the recovered rich text sermon"
main=$({ xdotool search --onlyvisible --class vesperline 2>/dev/null || true; } | head -n1)
menu_command s
for _ in $(seq 100); do grep -q 'and the sheep' "$sermon" && break; sleep 0.1; done
grep -q 'and the sheep' "$sermon" || fail "File > Save did not write the recovered sermon"
head -c 5 "$sermon" | grep -q '^{\\rtf' || fail "the recovered rich text sermon was saved as: $(head -c 40 "$sermon")"
echo "the recovered rich text sermon was saved as rich text"
exit_through_file_menu "$main" $app || fail "File > Exit did not end the program"
wait $app || true
app=
