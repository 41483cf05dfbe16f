#!/usr/bin/env bash
# Starts the real program under a virtual X server in a fresh program folder, types one entry
# with the keyboard, saves it to a new ledger through the save dialog, closes the program and
# compares the ledger and settings files byte for byte.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

e2e_program_folder "$1" "$here/save_new_ledger/vlmcode.ini"

e2e_start_display
e2e_start_program
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"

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

# No file yet: Save asks for a name in the save dialog, which takes the keyboard.
xdotool key ctrl+s
focus_left_main() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) && [ "$focused" != "$main_window" ]
}
e2e_wait_for "the save dialog to take the keyboard" focus_left_main
xdotool key ctrl+a
xdotool type --delay 10 "$folder/ledger.vlm"
xdotool key Return
ledger_written() { [ -s "$folder/ledger.vlm" ]; }
e2e_wait_for "the ledger file" ledger_written

e2e_focus "$main_window"
xdotool key ctrl+q
e2e_wait_for_exit "$program"

diff <(xxd "$here/save_new_ledger/expected.vlm") <(xxd "$folder/ledger.vlm")
sed "s|@FOLDER@|$folder|" "$here/save_new_ledger/expected_vlm.ini" | xxd > "$folder/expected.hex"
diff "$folder/expected.hex" <(xxd "$folder/vlm.ini")
echo "ledger and settings files are as expected"
