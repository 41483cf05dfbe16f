#!/usr/bin/env bash
# Starts the real program under a virtual X server on this month's ledger, with last month's
# beside it, types the month's next entries taking descriptions from the suggestion list, saves
# and closes, and compares the ledger byte for byte.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The ledger is of the month the program runs in, so that it makes no new ledger at start-up.
month=$(date +%Y/%m)
this=$(date +%Y%m)
previous=$(date -d "$(date +%Y-%m-01) -1 month" +%Y%m)
previous_month=$(date -d "$(date +%Y-%m-01) -1 month" +%Y/%m)

cp "$program" "$folder/velmora"
cp "$here/quick_entry/vlmcode.ini" "$folder/vlmcode.ini"
# Last month: スーパー three times (食費 last), 給料 once.
printf '%s/02,101,\x83X\x81[\x83p\x81[,900\r\n%s/10,102,\x83X\x81[\x83p\x81[,700\r\n%s/20,101,\x83X\x81[\x83p\x81[,1500\r\n%s/25,001,\x8b\x8b\x97\xbf,280000\r\n' \
  "$previous_month" "$previous_month" "$previous_month" "$previous_month" > "$folder/$previous.vlm"
printf '%s/01,102,\x93d\x8e\xd4,220\r\n' "$month" > "$folder/$this.vlm"
printf '[Setting]\r\nCheckSave=True\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s\r\n' \
  "$folder/$this.vlm" > "$folder/vlm.ini"

xvfb-run -a -s "-screen 0 1280x800x24" "$here/quick_entry/drive.sh" "$folder" "$(date +%m)"

expected=$(printf '%s/01,102,\x93d\x8e\xd4,220\r\n%s/05,101,\x83X\x81[\x83p\x81[,1200\r\n%s/05,001,\x8b\x8b\x97\xbf,285000\r\n' \
  "$month" "$month" "$month" | xxd)
diff <(echo "$expected") <(xxd "$folder/$this.vlm")
echo "the ledger holds the typed entries with the suggested descriptions and categories"
