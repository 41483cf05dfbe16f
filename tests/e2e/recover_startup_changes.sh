#!/usr/bin/env bash
# The start-up's own changes survive a crash: the automatic load finds last month's ledger,
# the program starts a new one with the three fixed entries, two entries are typed, the program
# is killed with SIGKILL. At the next start the recovery question comes first; Yes brings back
# all five entries, which are then saved.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

e2e_program_folder "$1" "$here/save_new_ledger/vlmcode.ini"
month=$(date +%Y/%m)
# Any month but this one, so that the automatic load starts a new ledger.
other=$(printf '%02d' $((10#$(date +%m) % 12 + 1)))
printf '2000/%s/15,101,old,1\r\n' "$other" >"$folder/last.vlm"
printf '[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s\r\n' "$folder/last.vlm" >"$folder/vlm.ini"
printf '1,102,train,990\r\n10,101,rent,80000\r\n25,001,pay,285000\r\n' >"$folder/vlmfixed.ini"

e2e_start_display
e2e_start_program
# Questions follow each other at once; each is waited for until it is no longer shown.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
answer_question() {
  local question
  question=$(e2e_find_window '^確認$')
  e2e_focus "$question"
  xdotool key Return
  e2e_wait_for "the question to close" eval '! shown "$question"'
}
answer_question # 月が変わったので新しいデータを作成します: OK
answer_question # 定例項目を追加しますか？: Yes
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"

type_entry() { # day, downs in the category list, description, amount
  xdotool key ctrl+a
  xdotool type --delay 20 "$month/$1"
  xdotool key Tab
  local down
  for ((down = 0; down < $2; down++)); do xdotool key Down; done
  xdotool key Tab
  xdotool type --delay 20 "$3"
  xdotool key Tab
  xdotool type --delay 20 "$4"
  xdotool key Return
}
# The list view has the focus; two tabs (past the disabled delete button) reach the date.
xdotool key Tab Tab
type_entry 05 1 milk 180
type_entry 20 1 bread 320
journalled() { grep -q -a bread vlm.journal 2>/dev/null; }
e2e_wait_for "the last entry in the journal" journalled
kill -9 "$program"
wait "$program" 2>/dev/null || true
remaining=()
for pid in "${e2e_pids[@]}"; do if [ "$pid" != "$program" ]; then remaining+=("$pid"); fi; done
e2e_pids=("${remaining[@]}")

e2e_start_program
# The recovery question comes first; Return answers its default, Yes. No question about a new
# month follows: the recovered ledger is the one open.
answer_question
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"

xdotool key ctrl+q
answer_question # 保存していません。保存しますか？: Yes
other_window() {
  xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -v -x "$main_window" | head -n 1
}
dialog_shown() { [ -n "$(other_window)" ]; }
e2e_wait_for "the save dialog" dialog_shown
e2e_focus "$(other_window)"
xdotool key ctrl+a
xdotool type --delay 10 "$folder/saved.vlm"
xdotool key Return
ledger_written() { [ -s "$folder/saved.vlm" ]; }
e2e_wait_for "the ledger file" ledger_written
e2e_wait_for_exit "$program"

expected() {
  printf '%s/01,102,train,990\r\n%s/05,101,milk,180\r\n%s/10,101,rent,80000\r\n' "$month" "$month" "$month"
  printf '%s/20,101,bread,320\r\n%s/25,001,pay,285000\r\n' "$month" "$month"
}
diff <(expected | xxd) <(xxd "$folder/saved.vlm")
echo "the new month's fixed entries and the two typed entries were recovered and saved"
