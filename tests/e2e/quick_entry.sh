#!/usr/bin/env bash
# Starts the real program under a virtual X server on this month's ledger, with last month's
# beside it, types the month's next entries taking descriptions from the suggestion list, then
# takes entries back and brings them again with the keys and with the 編集 menu, saving after
# each step and comparing the ledger byte for byte with what the step leaves.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

# The ledger is of the month the program runs in, so that it makes no new ledger at start-up.
month=$(date +%Y/%m)
this=$(date +%Y%m)
previous=$(date -d "$(date +%Y-%m-01) -1 month" +%Y%m)
previous_month=$(date -d "$(date +%Y-%m-01) -1 month" +%Y/%m)

e2e_program_folder "$1" "$here/quick_entry/vlmcode.ini"
# Last month: スーパー three times (食費 last), 給料 once.
printf '%s/02,101,\x83X\x81[\x83p\x81[,900\r\n%s/10,102,\x83X\x81[\x83p\x81[,700\r\n%s/20,101,\x83X\x81[\x83p\x81[,1500\r\n%s/25,001,\x8b\x8b\x97\xbf,280000\r\n' \
  "$previous_month" "$previous_month" "$previous_month" "$previous_month" > "$folder/$previous.vlm"
printf '%s/01,102,\x93d\x8e\xd4,220\r\n' "$month" > "$folder/$this.vlm"
printf '[Setting]\r\nCheckSave=True\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s\r\n' \
  "$folder/$this.vlm" > "$folder/vlm.ini"

e2e_start_display
e2e_start_program

# The suggestion list is a window of its own, mapped while it is open.
shown_windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
list_closed() { [ "$(shown_windows)" -eq 1 ]; }
list_open() { [ "$(shown_windows)" -gt 1 ]; }

main_window=$(e2e_find_window '(^|- )Velmora$')
e2e_focus "$main_window"
e2e_wait_for "only the main window" list_closed

# Japanese characters get keys of their own in the keyboard map first.
spare_keys=($(xmodmap -pke | awk '$NF == "=" { print $2 }' | tail -n 2))
xmodmap -e "keycode ${spare_keys[0]} = U30B9" -e "keycode ${spare_keys[1]} = U7D66"

# A month and day only: the year is that of the date shown.
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 "$(date +%m)/5"
xdotool key Tab Tab
xdotool key U30B9
e2e_wait_for "the suggestion list" list_open
# A picture of the open list, when asked for.
e2e_screenshot suggestions
# The first suggestion is スーパー, and 食費 the category last used with it.
xdotool key Down Return
e2e_wait_for "the suggestion list to close" list_closed
xdotool key Tab
xdotool type --delay 20 '1200'
xdotool key Return

# The focus is back in the date, which keeps the typed text.
xdotool key Tab Tab
xdotool key U7D66
e2e_wait_for "the suggestion list" list_open
xdotool key Down Return
e2e_wait_for "the suggestion list to close" list_closed
xdotool key Tab
xdotool type --delay 20 '285000'
xdotool key Return

# What the ledger holds as it was loaded, with the entry for スーパー, and with the one for 給料.
printf '%s/01,102,\x93d\x8e\xd4,220\r\n' "$month" > "$folder/loaded.vlm"
printf '%s/05,101,\x83X\x81[\x83p\x81[,1200\r\n' "$month" | cat "$folder/loaded.vlm" - \
  > "$folder/with_first.vlm"
printf '%s/05,001,\x8b\x8b\x97\xbf,285000\r\n' "$month" | cat "$folder/with_first.vlm" - \
  > "$folder/with_both.vlm"

ledger_is() { cmp -s "$folder/$1.vlm" "$folder/$this.vlm"; }
e2e_describe_failure() { xxd "$folder/$this.vlm"; }
# save_and_expect STATE: saves and waits until the ledger holds STATE's entries.
save_and_expect() {
  xdotool key ctrl+s
  e2e_wait_for "the saved ledger to hold the entries of $1" ledger_is "$1"
}

save_and_expect with_both
# The date box keeps its typing to undo; the 追加 button before it takes none, so Ctrl+Z there
# is the ledger's.
xdotool key shift+Tab
xdotool key ctrl+z
save_and_expect with_first
xdotool key ctrl+y
save_and_expect with_both
# The 編集 menu opens on 元に戻す; two steps back is the ledger as it was loaded.
xdotool key alt+d Return
xdotool key alt+d Return
save_and_expect loaded
# Nothing is left to take back: Ctrl+Z changes nothing, and the menu's next item is やり直し.
xdotool key ctrl+z
xdotool key alt+d Down Return
save_and_expect with_first
xdotool key ctrl+shift+z
save_and_expect with_both

e2e_focus "$main_window"
xdotool key ctrl+q
e2e_wait_for_exit "$program"
echo "the ledger holds the typed entries, taken back and brought again step by step"
