# Sourced by the desktop tests: start_private_x SIZE starts a private Xvfb on a display it
# picks itself (so parallel runs never collide) and returns once a client can connect,
# setting `xvfb` (its pid) and `display` (":N"). An X server that reports its display but
# takes no connection is stopped and another one started, up to three times. The server never
# resets: by default an X server resets when its last client goes (a program killed, between
# two starts), and a program that connects during the reset is refused.
start_private_x() {
    local size=$1 attempt fd number
    for attempt in 1 2 3; do
        exec {fd}<> <(:)
        xvfb_log=$(mktemp)
        Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$xvfb_log" 2>&1 &
        xvfb=$!
        if read -r -t 20 number <&"$fd"; then
            display=:$number
            for _ in $(seq 100); do
                DISPLAY=$display xdpyinfo >/dev/null 2>&1 && { exec {fd}>&-; return 0; }
                sleep 0.1
            done
        fi
        exec {fd}>&-
        echo "Xvfb attempt $attempt gave no usable display; trying again"
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    return 1
}

# File > Exit through the keyboard in window $1 of the program with process id $2; true once
# the program has ended, false when it still runs a minute later.
exit_through_file_menu() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key alt+f || true
    sleep 0.3
    xdotool key x || true
    for _ in $(seq 600); do
        kill -0 "$2" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# What a failing test prints about its X server: whether it still runs, and what it said.
report_private_x() {
    if kill -0 "$xvfb" 2>/dev/null; then
        echo "the X server $display (pid $xvfb) still runs"
    else
        wait "$xvfb" 2>/dev/null
        echo "the X server $display (pid $xvfb) has ended with status $?"
    fi
    tail -n 20 "$xvfb_log" 2>/dev/null || true
}
