#!/usr/bin/env bash
# Starts the real program on November's ledger, imports a card statement of the end of October
# and the start of November through the import window, agrees to add October's rows to their
# own ledger, saves November and compares both ledgers byte for byte.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

data=$here/import_card_statement
e2e_program_folder "$1" "$data/vlmcode.ini"
cp "$data/vlmrules.ini" "$data/card.csv" "$data/202610.vlm" "$data/202611.vlm" "$folder/"

e2e_start_display
e2e_start_window_manager
cd "$folder"
e2e_background ./velmora "$folder/202611.vlm"
program=$e2e_last_pid
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_activate "$main_window"

# ファイル(&F) > 明細の取り込み(&I)... opens the file dialog, which takes the keyboard.
xdotool key alt+f i
focus_left_main() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) && [ "$focused" != "$main_window" ]
}
e2e_wait_for "the file dialog to take the keyboard" focus_left_main
xdotool key ctrl+a
xdotool type --delay 10 "$folder/card.csv"
xdotool key Return

import_window=$(e2e_find_window '^明細の取り込み$')
e2e_activate "$import_window"
# 取り込む is the window's default button.
xdotool key Return
# The question about October's ledger; its default answer is Yes.
question_shown() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) && [ "$focused" != "$import_window" ] &&
    [ "$focused" != "$main_window" ]
}
e2e_wait_for "the question about the other month" question_shown
xdotool key Return
october_written() { ! cmp -s "$data/202610.vlm" "$folder/202610.vlm"; }
e2e_wait_for "October's ledger to be written" october_written

e2e_activate "$main_window"
xdotool key ctrl+s
november_written() { ! cmp -s "$data/202611.vlm" "$folder/202611.vlm"; }
e2e_wait_for "November's ledger to be saved" november_written
xdotool key ctrl+q
e2e_wait_for_exit "$program"

diff <(xxd "$data/expected_202610.vlm") <(xxd "$folder/202610.vlm")
diff <(xxd "$data/expected_202611.vlm") <(xxd "$folder/202611.vlm")
diff <(xxd "$data/202610.vlm") <(xxd "$folder/202610.vlm.bak")
echo "both ledgers are as expected"
