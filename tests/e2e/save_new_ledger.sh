#!/usr/bin/env bash
# Starts the real program under a virtual X server in a fresh program folder, types one entry
# with the keyboard, saves it to a new ledger through the save dialog, closes the program and
# compares the ledger and settings files byte for byte.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$program" "$folder/velmora"
cp "$here/save_new_ledger/vlmcode.ini" "$folder/vlmcode.ini"

xvfb-run -a -s "-screen 0 1280x800x24" "$here/save_new_ledger/drive.sh" "$folder"

diff <(xxd "$here/save_new_ledger/expected.vlm") <(xxd "$folder/ledger.vlm")
sed "s|@FOLDER@|$folder|" "$here/save_new_ledger/expected_vlm.ini" | xxd > "$folder/expected.hex"
diff "$folder/expected.hex" <(xxd "$folder/vlm.ini")
echo "ledger and settings files are as expected"
