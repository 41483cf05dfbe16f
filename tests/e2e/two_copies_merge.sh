#!/usr/bin/env bash
# Two copies of the program on one ledger in one folder, as two computers sharing it through
# a synchronised folder: each adds entries and saves in turn, and each save that finds the
# other's version on disk takes the answer 読み込み直して変更を重ねる. No entry of either is lost.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 150 "$0" "$@"

e2e_program_folder "$1" "$here/save_new_ledger/vlmcode.ini"
ledger=$folder/ledger.vlm
printf '2026/12/01,001,base,1000\r\n' >"$ledger"

e2e_describe_failure() { xxd "$ledger"; }
e2e_start_display
e2e_start_window_manager
cd "$folder"
e2e_background ./velmora "$ledger"
first=$e2e_last_pid
e2e_background ./velmora "$ledger"
second=$e2e_last_pid

# The window named NAME of the copy PID, once it is shown.
copy_window() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1; }
find_copy_window() { # pid, name
  local deadline=$((SECONDS + e2e_wait_seconds)) id
  until id=$(copy_window "$1" "$2") && [ -n "$id" ]; do
    if ((SECONDS >= deadline)); then e2e_fail "timed out waiting for window '$2' of process $1"; fi
    sleep 0.05
  done
  echo "$id"
}
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
first_window=$(find_copy_window "$first" '(^|- )Velmora$')
second_window=$(find_copy_window "$second" '(^|- )Velmora$')
# Each copy keeps its own journal, so neither tells of changes it cannot record.
e2e_wait_for "the second copy's journal" test -e "$folder/vlm-2.journal"

# A point inside the date box: it starts 456 pixels from the window's left edge and 24 below
# its menu bar. Clicked before each entry, whatever had the focus before.
date_box_x=490
date_box_y=51

add_and_save() { # window, pid, date, description, amount
  e2e_activate "$1"
  xdotool mousemove --window "$1" "$date_box_x" "$date_box_y" click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Tab Down Tab
  xdotool type --delay 20 "$4"
  xdotool key Tab
  xdotool type --delay 20 "$5"
  xdotool key Return ctrl+s
}
on_disk() { grep -q -a ",$1," "$ledger"; }
# The question of a copy that finds the other's version on disk: Return takes its default,
# reading the file again with this copy's changes put onto it; the next save writes them.
merge_and_save() { # window, pid
  local question
  question=$(find_copy_window "$2" '^確認$')
  e2e_activate "$question"
  e2e_screenshot "question-$2"
  xdotool key Return
  e2e_wait_for "the question to close" eval '! shown "$question"'
  e2e_activate "$1"
  xdotool key ctrl+s
}

add_and_save "$first_window" "$first" 2026/12/02 first-a 200
e2e_wait_for "the first copy's entry on disk" on_disk first-a
add_and_save "$second_window" "$second" 2026/12/03 second-a 300
merge_and_save "$second_window" "$second"
e2e_wait_for "the second copy's entry on disk" on_disk second-a
add_and_save "$first_window" "$first" 2026/12/04 first-b 400
merge_and_save "$first_window" "$first"
e2e_wait_for "the first copy's second entry on disk" on_disk first-b
add_and_save "$second_window" "$second" 2026/12/05 second-b 500
merge_and_save "$second_window" "$second"
e2e_wait_for "the second copy's second entry on disk" on_disk second-b
e2e_screenshot two_copies_merged

expected() {
  printf '2026/12/01,001,base,1000\r\n2026/12/02,101,first-a,200\r\n2026/12/03,101,second-a,300\r\n'
  printf '2026/12/04,101,first-b,400\r\n2026/12/05,101,second-b,500\r\n'
}
diff <(expected | xxd) <(xxd "$ledger")
echo "both copies' entries are in the ledger"
