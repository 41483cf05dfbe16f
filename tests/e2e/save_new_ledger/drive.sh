#!/usr/bin/env bash
# Runs inside the virtual X server: drives the program in the given folder with the keyboard.
set -euo pipefail
folder=$1
cd "$folder"

./velmora &
program=$!

# Without a window manager the keyboard goes to the window that was focused last.
focus_main() {
  xdotool windowfocus --sync "$main_window"
  sleep 0.3
}
wait_for() {  # a condition, tried for up to 20 seconds
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  kill "$program" 2>/dev/null || true
  exit 1
}

main_window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
focus_main

# The list view has the focus; two tabs (past the disabled delete button) reach the date.
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 '2026/12/5'
xdotool key Tab Down Tab
# Japanese characters get keys of their own in the keyboard map first: left to itself, xdotool
# remaps one spare key per character and may restore it before a slow build has read it.
spare_keys=($(xmodmap -pke | awk '$NF == "=" { print $2 }' | tail -n 3))
xmodmap -e "keycode ${spare_keys[0]} = U30B9" -e "keycode ${spare_keys[1]} = U30FC" \
        -e "keycode ${spare_keys[2]} = U30D1"
xdotool key --delay 50 U30B9 U30FC U30D1 U30FC
xdotool key Tab
xdotool type --delay 20 '1,280'
xdotool key Return

# No file yet: Save asks for a name in the save dialog.
xdotool key ctrl+s
wait_for '[ "$(xdotool search --onlyvisible --name . | wc -l)" -gt 1 ]'
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 10 "$folder/ledger.vlm"
xdotool key Return
wait_for '[ -s "$folder/ledger.vlm" ]'

focus_main
xdotool key ctrl+q
wait_for '! kill -0 "$program" 2>/dev/null'
