#!/usr/bin/env bash
# Starts the real program on this month's ledger with two earlier months beside it, opens 検索
# with Ctrl+F, types a word in half-width letters that an earlier month holds in full-width
# ones, goes down to the result and opens it with Enter: the main window then holds that month,
# which closing records as the last ledger.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

this=$(date +%Y%m)
month=$(date +%Y/%m)
earlier=$(date -d "$(date +%Y-%m-01) -2 month" +%Y%m)
earlier_month=$(date -d "$(date +%Y-%m-01) -2 month" +%Y/%m)
previous=$(date -d "$(date +%Y-%m-01) -1 month" +%Y%m)
previous_month=$(date -d "$(date +%Y-%m-01) -1 month" +%Y/%m)

e2e_program_folder "$1" "$here/quick_entry/vlmcode.ini"
printf '%s/01,102,\x93d\x8e\xd4,220\r\n' "$month" > "$folder/$this.vlm"
# ＰＩＡＮＯ教室 two months ago; 電車 last month.
printf '%s/10,101,\x82o\x82h\x82`\x82m\x82n\x8b\xb3\x8e\xba,7000\r\n' "$earlier_month" \
  > "$folder/$earlier.vlm"
printf '%s/03,102,\x93d\x8e\xd4,220\r\n' "$previous_month" > "$folder/$previous.vlm"
printf '[Setting]\r\nCheckSave=True\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s\r\n' \
  "$folder/$this.vlm" > "$folder/vlm.ini"

e2e_start_display
e2e_start_window_manager
e2e_start_program
main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"
xdotool key ctrl+f
search_window=$(e2e_find_window '^検索$')
e2e_focus "$search_window"
xdotool type --delay 20 'piano'
xdotool key Return
e2e_screenshot search
# The result is the first row; Down moves there from the words, Enter opens it, and the main
# window comes forward to show the entry.
xdotool key Down Return
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main_window" ]; }
e2e_wait_for "the main window to show the result" main_window_active

last_ledger_is() { grep -q -a "LastSaveFile=$folder/$1.vlm" "$folder/vlm.ini"; }
e2e_describe_failure() { cat -A "$folder/vlm.ini"; }
e2e_focus "$main_window"
xdotool key ctrl+q
e2e_wait_for_exit "$program"
last_ledger_is "$earlier" || e2e_fail "the result's month was not opened"
echo "the search found the entry of an earlier month and opened that month"
