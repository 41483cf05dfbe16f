#!/usr/bin/env bash
# Starts the real program under a virtual X server on this month's ledger of three entries and
# walks the list with the keys only: the input frame follows the highlighted entry, so that
# 修正 changes and 削除 takes out the entry the keys reached, and nothing else.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

# The ledger is of the month the program runs in, so that it makes no new ledger at start-up.
month=$(date +%Y/%m)
this=$(date +%Y%m)

e2e_program_folder "$1" "$here/quick_entry/vlmcode.ini"
printf '%s/01,101,a,100\r\n%s/02,101,b,200\r\n%s/03,101,c,300\r\n' "$month" "$month" "$month" \
  > "$folder/$this.vlm"
printf '[Setting]\r\nCheckSave=True\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s\r\n' \
  "$folder/$this.vlm" > "$folder/vlm.ini"

e2e_start_display
e2e_start_program
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"

printf '%s/01,101,a,100\r\n%s/02,101,b,200\r\n%s/03,101,c,999\r\n' "$month" "$month" "$month" \
  > "$folder/modified.vlm"
printf '%s/01,101,a,100\r\n%s/03,101,c,999\r\n' "$month" "$month" > "$folder/deleted.vlm"
ledger_is() { cmp -s "$folder/$1.vlm" "$folder/$this.vlm"; }
e2e_describe_failure() { xxd "$folder/$this.vlm"; }
save_and_expect() {
  xdotool key ctrl+s
  e2e_wait_for "the saved ledger to hold the entries of $1" ledger_is "$1"
}

# The list has the focus at start. Down three times reaches c; the frame shows it, so six Tabs
# (修正, 削除, then the frame's boxes) lead to its amount.
xdotool key Down Down Down
xdotool key Tab Tab Tab Tab Tab Tab ctrl+a
xdotool type --delay 20 '999'
e2e_screenshot modifying_by_keys
xdotool key Return
save_and_expect modified

# Back in the list from the date box; End, then Up reaches b, and 削除 takes b out.
xdotool key shift+Tab shift+Tab
xdotool key End Up
xdotool key Tab Tab space
save_and_expect deleted

xdotool key ctrl+q
e2e_wait_for_exit "$program"
echo "修正 and 削除 acted on the entries the keys reached"
