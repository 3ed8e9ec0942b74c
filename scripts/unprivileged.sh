#!/usr/bin/env bash
# Runs a command as an unprivileged user (nobody) when called as root, with a scratch home
# that user owns; as anyone else, runs it as it is. For tests of refused file permissions,
# which root passes through. The sanitizers' settings go with it.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
# A build tree inside a folder only root may enter cannot be run by anyone else: then the
# test cannot be made here, and says so as QtTest says a skip.
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -x "$1"; then
    echo "SKIP   : $1 cannot be run as nobody (its folder is closed to other users)"
    exit 0
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody:nogroup "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_STATE_HOME=$home/.local/state \
    XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home USER=nobody
cd "$home"
setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env --inh-caps=-all -- \
    env HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_STATE_HOME="$XDG_STATE_HOME" \
    XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" \
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" USER=nobody TMPDIR=/tmp \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_LOGGING_RULES="${QT_LOGGING_RULES:-}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@"
