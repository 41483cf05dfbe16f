#!/usr/bin/env bash
# Starts the real program under a virtual X server, types three entries, kills the program with
# SIGKILL, starts it again and answers Yes to the recovery question: the three entries must be
# back and unsaved, so that closing asks to save them; saving them gives the expected ledger.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$program" "$folder/velmora"
cp "$here/save_new_ledger/vlmcode.ini" "$folder/vlmcode.ini"

timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$here/recover_after_kill/drive.sh" "$folder"

diff <(xxd "$here/recover_after_kill/expected.vlm") <(xxd "$folder/ledger.vlm")
echo "the three entries typed before the kill were recovered and saved"
