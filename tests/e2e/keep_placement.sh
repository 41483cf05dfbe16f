#!/usr/bin/env bash
# Starts the real program three times under a window manager, with the window's placement
# restored from the settings file, and checks each time that the window, frame included,
# stands at that placement and that closing writes it back unchanged: the window manager's
# frame must not make the window creep.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

e2e_program_folder "$1" "$here/save_new_ledger/vlmcode.ini"
printf '[Setting]\r\nSaveWindowSize=True\r\n[Adjust]\r\nTop=1500\r\nLeft=1500\r\nWidth=8775\r\nHeight=5475\r\nWindowState=0\r\n' > "$folder/vlm.ini"

# 1500, 1500, 8775 and 5475 twips at 15 twips a pixel.
outer_stands_restored() {
  [ "$(e2e_outer_geometry "$1")" = "100 100 585 365" ]
}

e2e_describe_failure() {
  echo "the framed window stands at: $(e2e_outer_geometry "$window" || echo unknown)"
  cat -A vlm.ini
}

e2e_start_display
e2e_start_window_manager
for run in 1 2 3; do
  e2e_start_program
  window=$(e2e_find_window '(^|- )Velmora$')
  e2e_wait_for "start $run: the framed window at 100,100 585x365" outer_stands_restored "$window"
  e2e_activate "$window"
  xdotool key ctrl+q
  e2e_wait_for_exit "$program"
  for expected in Top=1500 Left=1500 Width=8775 Height=5475 WindowState=0; do
    if ! grep -q -a -x "$expected"$'\r' vlm.ini; then
      echo "start $run: placement moved: expected $expected in"
      cat -A vlm.ini
      exit 1
    fi
  done
done
echo "placement kept over three starts"
