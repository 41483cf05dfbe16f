#!/usr/bin/env bash
# Runs inside the virtual X server: drives the program in the given folder with the keyboard.
# Arguments: the folder, this month's number (two digits).
set -euo pipefail
folder=$1
month=$2
cd "$folder"

./velmora &
program=$!

wait_for() {  # a condition, tried for up to 20 seconds
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  kill "$program" 2>/dev/null || true
  exit 1
}
# Without a window manager the keyboard goes to the window that was focused last.
focus_main() {
  xdotool windowfocus --sync "$main_window"
}
# The suggestion list is a window of its own, mapped while it is open.
shown_windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }

main_window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
focus_main
wait_for '[ "$(shown_windows)" -eq 1 ]'

# Japanese characters get keys of their own in the keyboard map first.
spare_keys=($(xmodmap -pke | awk '$NF == "=" { print $2 }' | tail -n 2))
xmodmap -e "keycode ${spare_keys[0]} = U30B9" -e "keycode ${spare_keys[1]} = U7D66"

# A month and day only: the year is that of the date shown.
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 "$month/5"
xdotool key Tab Tab
xdotool key U30B9
wait_for '[ "$(shown_windows)" -gt 1 ]'
# A picture of the open list, when asked for.
if [ -n "${VELMORA_SCREENSHOT:-}" ]; then import -window root "$VELMORA_SCREENSHOT"; fi
# The first suggestion is スーパー, and 食費 the category last used with it.
xdotool key Down Return
wait_for '[ "$(shown_windows)" -eq 1 ]'
xdotool key Tab
xdotool type --delay 20 '1200'
xdotool key Return

# The focus is back in the date, which keeps the typed text.
xdotool key Tab Tab
xdotool key U7D66
wait_for '[ "$(shown_windows)" -gt 1 ]'
xdotool key Down Return
wait_for '[ "$(shown_windows)" -eq 1 ]'
xdotool key Tab
xdotool type --delay 20 '285000'
xdotool key Return

xdotool key ctrl+s
wait_for '[ "$(grep -c 285000 "$folder/$(date +%Y%m).vlm")" -eq 1 ]'
focus_main
xdotool key ctrl+q
wait_for '! kill -0 "$program" 2>/dev/null'
