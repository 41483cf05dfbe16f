#!/usr/bin/env bash
# Runs inside the virtual X server: drives the program in the given folder with the keyboard.
set -euo pipefail
folder=$1
cd "$folder"

wait_for() {  # a condition, tried for up to 20 seconds
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  kill -9 "$program" 2>/dev/null || true
  exit 1
}
visible_windows() { xdotool search --onlyvisible --name . 2>/dev/null | wc -l; }
# Without a window manager the keyboard goes to the window that was focused last.
focus() { xdotool windowfocus --sync "$1"; }

./velmora &
program=$!
main_window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
focus "$main_window"
wait_for '[ "$(xdotool getwindowfocus)" = "$main_window" ]'

# The list view has the focus; two tabs (past the disabled delete button) reach the date.
xdotool key Tab Tab
type_entry() {  # date, downs in the category list, description, amount
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Tab
  xdotool type --delay 20 "$3"
  xdotool key Tab
  xdotool type --delay 20 "$4"
  xdotool key Return
}
type_entry 2026/12/5 1 milk 180
type_entry 2026/12/3 0 salary 250000
type_entry 2026/12/7 1 bread 320
# Each entry reaches the journal before the list shows it.
wait_for 'grep -q -a bread vlm.journal'
kill -9 "$program"
wait "$program" 2>/dev/null || true

./velmora &
program=$!
# The recovery question comes before the main window; Return answers its default, Yes.
question=$(xdotool search --sync --onlyvisible --name . | head -n 1)
focus "$question"
xdotool key Return
main_window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
focus "$main_window"

# The first visible window other than the main window, once there is one.
other_window() { xdotool search --onlyvisible --name . 2>/dev/null | grep -v -x "$main_window" | head -n 1; }

# Unsaved: closing asks whether to save; Yes (its default) runs the save dialog.
xdotool key ctrl+q
wait_for '[ -n "$(other_window)" ]'
box=$(other_window)
focus "$box"
xdotool key Return
wait_for '[ -n "$(other_window)" ] && [ "$(other_window)" != "$box" ]'
dialog=$(other_window)
focus "$dialog"
wait_for '[ "$(xdotool getwindowfocus)" = "$dialog" ]'
xdotool key ctrl+a
xdotool type --delay 10 "$folder/ledger.vlm"
xdotool key Return
wait_for '[ -s "$folder/ledger.vlm" ]'
wait_for '! kill -0 "$program" 2>/dev/null'
