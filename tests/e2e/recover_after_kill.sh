#!/usr/bin/env bash
# Starts the real program under a virtual X server, types three entries, kills the program with
# SIGKILL, starts it again and answers Yes to the recovery question: the three entries must be
# back and unsaved, so that closing asks to save them; saving them gives the expected ledger.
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
xdotool key Tab Tab
type_entry() { # date, downs in the category list, description, amount
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab
  local down
  for ((down = 0; down < $2; down++)); do xdotool key Down; done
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
journalled() { grep -q -a bread vlm.journal 2>/dev/null; }
e2e_wait_for "the last entry in the journal" journalled
kill -9 "$program"
# Reaped here, quietly, and forgotten, so that the clean-up never signals a reused process id.
wait "$program" 2>/dev/null || true
remaining=()
for pid in "${e2e_pids[@]}"; do if [ "$pid" != "$program" ]; then remaining+=("$pid"); fi; done
e2e_pids=("${remaining[@]}")

e2e_start_program
no_question() { ! e2e_visible_windows '^確認$' >/dev/null; }
# The recovery question comes before the main window; Return answers its default, Yes.
question=$(e2e_find_window '^確認$')
e2e_focus "$question"
xdotool key Return
e2e_wait_for "the recovery question to close" no_question
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"

# Unsaved: closing asks whether to save; Yes (its default) runs the save dialog.
xdotool key ctrl+q
question=$(e2e_find_window '^確認$')
e2e_focus "$question"
xdotool key Return
e2e_wait_for "the save question to close" no_question
# The save dialog is the program's one visible window besides the main window.
other_window() {
  xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -v -x "$main_window" | head -n 1
}
dialog_shown() { [ -n "$(other_window)" ]; }
e2e_wait_for "the save dialog" dialog_shown
e2e_focus "$(other_window)"
xdotool key ctrl+a
xdotool type --delay 10 "$folder/ledger.vlm"
xdotool key Return
ledger_written() { [ -s "$folder/ledger.vlm" ]; }
e2e_wait_for "the ledger file" ledger_written
e2e_wait_for_exit "$program"

diff <(xxd "$here/recover_after_kill/expected.vlm") <(xxd "$folder/ledger.vlm")
echo "the three entries typed before the kill were recovered and saved"
