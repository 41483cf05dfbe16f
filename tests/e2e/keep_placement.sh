#!/usr/bin/env bash
# Starts the real program three times under a virtual X server with a window manager, with the
# window's placement restored from the settings file, and checks that each close writes back
# the placement it started with: the window manager's frame must not make the window creep.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$program" "$folder/velmora"
cp "$here/save_new_ledger/vlmcode.ini" "$folder/vlmcode.ini"
printf '[Setting]\r\nSaveWindowSize=True\r\n[Adjust]\r\nTop=1500\r\nLeft=1500\r\nWidth=8775\r\nHeight=5475\r\nWindowState=0\r\n' > "$folder/vlm.ini"

cat > "$folder/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
openbox >/dev/null 2>&1 &
sleep 1
for run in 1 2 3; do
  ./velmora &
  program=$!
  window=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
  sleep 0.5
  xdotool windowactivate --sync "$window"
  xdotool key ctrl+q
  wait "$program"
done
DRIVE
chmod +x "$folder/drive.sh"
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$folder/drive.sh" "$folder"

for expected in Top=1500 Left=1500 Width=8775 Height=5475 WindowState=0; do
  if ! grep -q -a -x "$expected"$'\r' "$folder/vlm.ini"; then
    echo "placement moved: expected $expected in"; cat -A "$folder/vlm.ini"
    exit 1
  fi
done
echo "placement kept over three starts"
