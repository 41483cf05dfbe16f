#!/usr/bin/env bash
# Runs inside the virtual X server for check_package.sh: starts the unpacked PROGRAM twice with
# HOME as its home, run through the command given after them (none: as the caller).
set -euo pipefail
program=$1
home=$2
shift 2
as_user=("$@")
files=$home/.config/velmora

run_unpacked() {
  env -u XDG_CONFIG_HOME HOME="$home" "${as_user[@]}" "$program" "$@" &
  running=$!
}
wait_for() {  # a condition, tried for up to 30 seconds
  for _ in $(seq 300); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  kill "$running" 2>/dev/null || true
  exit 1
}

# First start: the files folder is made, and the program asks for categories first.
run_unpacked
wait_for 'xdotool search --onlyvisible --name "^注意$" >/dev/null'
test -d "$files"
kill "$running"
wait "$running" || true

# With categories in that folder, a ledger named on the command line relative to the working
# folder opens without a message (one would come before the window); closing writes the
# settings there, with the ledger's full path.
printf '001,給料\r\n' | iconv -f UTF-8 -t CP932 >"$files/vlmcode.ini"
printf '2026/12/01,001,pay,250000\r\n' >"$home/202612.vlm"
chown --reference="$files" "$files/vlmcode.ini" "$home/202612.vlm"
cd "$home"
run_unpacked 202612.vlm
wait_for 'window=$(xdotool search --onlyvisible --name "(^|- )Velmora$" | head -n 1); [ -n "$window" ]'
xdotool windowfocus --sync "$window"
# Sent again until it closes: a key that arrives before the window takes keys is lost.
wait_for "xdotool key --window $window ctrl+q 2>/dev/null; ! kill -0 $running 2>/dev/null"
