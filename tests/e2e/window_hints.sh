#!/usr/bin/env bash
# Opens every dialog and report window of the real program, and a message box, under a window
# manager and checks what each asks of the window manager through its hints: neither a
# minimise nor a maximise function or button, a fixed size (so that no window manager can
# offer to maximise it), the title that names the ledger shown, and no title-bar icon on the
# version dialog. With E2E_SCREENSHOTS set to a folder, each window is also photographed there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

e2e_make_scratch
folder=$e2e_scratch
cp "$1" "$folder/velmora"
cp "$here/../fixtures/reports/vlmcode.ini" "$folder/vlmcode.ini"
# An empty ledger: its month can never differ from today's, so no question stands in the way.
: > "$folder/202612.vlm"
printf '[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s/202612.vlm\r\n' "$folder" > "$folder/vlm.ini"

# The motif hints' flags, functions and decorations; minimise and maximise are bits 3 and 4 of
# the functions, 5 and 6 of the decorations.
expect_no_minimise_or_maximise() {
  local name=$1 window=$2 hints flags functions decorations
  hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
  IFS=', ' read -r flags functions decorations _ <<<"${hints#*= }"
  if ((functions & 0x18 || decorations & 0x60)); then
    e2e_fail "$name asks for a minimise or maximise box: $hints"
  fi
  local actions
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  if grep -q -E '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions"; then
    e2e_fail "$name can be resized or maximised: $actions"
  fi
}

# _NET_WM_ICON holds width, height, then one ARGB value per pixel; every pixel must be clear.
expect_blank_icon() {
  local name=$1 window=$2 values
  values=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
  values=${values#*= }
  local numbers
  IFS=', ' read -r -a numbers <<<"$values"
  ((${#numbers[@]} > 2)) || e2e_fail "$name has no icon data: $values"
  local value
  for value in "${numbers[@]:2}"; do
    ((value == 0)) || e2e_fail "$name shows an icon: $values"
  done
}

window_gone() {
  ! e2e_visible_windows "$1" >/dev/null
}

e2e_start_display
e2e_start_window_manager
cd "$folder"
e2e_background ./velmora
program=$e2e_last_pid
main_window=$(e2e_find_window '^Velmora$')

# name, title, keys that open it from the main window's menu
windows=(
  "summary|^月集計 - 202612\.vlm$|alt+c Return"
  "trend|^推移 - 202612\.vlm$|alt+c Down Return"
  "shares|^構成比 - 202612\.vlm$|alt+c Down Down Return"
  "categories|^区分編集$|alt+e Return"
  "settings|^設定$|alt+e Down Return"
  "version|^バージョン情報$|alt+h Return"
  "message box|^入力不足$|Return"
)
for entry in "${windows[@]}"; do
  IFS='|' read -r name title keys <<<"$entry"
  e2e_activate "$main_window"
  # shellcheck disable=SC2086
  xdotool key $keys
  window=$(e2e_find_window "$title")
  expect_no_minimise_or_maximise "$name" "$window"
  if [ "$name" = version ]; then expect_blank_icon "$name" "$window"; fi
  e2e_screenshot "$name"
  e2e_activate "$window"
  xdotool key alt+F4
  e2e_wait_for "the $name window to close" window_gone "$title"
done

e2e_activate "$main_window"
xdotool key ctrl+q
e2e_wait_for_exit "$program"
echo "every dialog and report window asks for neither minimise nor maximise"
