#!/usr/bin/env bash
# Runs inside the virtual X server for check_package.sh: starts the unpacked PROGRAM with HOME
# as its home, run by the command given after them (empty: the caller itself), twice.
set -euo pipefail
program=$1
home=$2
shift 2
as_user=("$@")
files=$home/.config/velmora

run_unpacked() {
  env -u XDG_CONFIG_HOME HOME="$home" "${as_user[@]}" "$program" &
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

# With categories in that folder, it starts to its window and writes its settings on closing.
printf '001,給料\r\n' | iconv -f UTF-8 -t CP932 >"$files/vlmcode.ini"
chown --reference="$files" "$files/vlmcode.ini"
run_unpacked
window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
xdotool windowfocus --sync "$window"
# Sent again until it closes: a key that arrives before the window takes keys is lost.
wait_for "xdotool key --window $window ctrl+q 2>/dev/null; ! kill -0 $running 2>/dev/null"
