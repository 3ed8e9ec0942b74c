#!/usr/bin/env bash
# Runs a command as an unprivileged user (nobody) when called as root, with a scratch home
# that user owns; as anyone else, runs it as it is. For tests of refused file permissions,
# which root passes through.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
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
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$@"
