#!/usr/bin/env bash
# Opens every dialog and report window of the real program, and a message box, under a window
# manager and checks what each asks of the window manager through its hints: never a minimise
# function or button; for a window of fixed size no maximise either, and no way to resize it;
# for a resizable one the resizing, and a maximise box only where its window flags ask for one.
# Also the title that names the ledger shown, the program's icon on the main window and no
# title-bar icon on the version dialog. With E2E_SCREENSHOTS set to a folder, each window is
# also photographed there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
e2e_deadline 120 "$0" "$@"

e2e_program_folder "$1" "$here/../fixtures/reports/vlmcode.ini"
# An empty ledger: its month can never differ from today's, so no question stands in the way.
: > "$folder/202612.vlm"
printf '[Setting]\r\nAutoOpen=True\r\n[Path]\r\nLastSaveFile=%s/202612.vlm\r\n' "$folder" > "$folder/vlm.ini"

# The motif hints' flags, functions and decorations. The flags say that the other two are set
# (bits 0 and 1); minimise and maximise are bits 3 and 4 of the functions, 5 and 6 of the
# decorations.
motif_functions_and_decorations=0x3
motif_minimise_function=0x08
motif_maximise_function=0x10
motif_minimise_button=0x20
motif_maximise_button=0x40

# expect_hints NAME WINDOW SIZING: SIZING is fixed, resizable (without a maximise box) or
# maximisable.
expect_hints() {
  local name=$1 window=$2 sizing=$3 hints flags functions decorations
  hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
  IFS=', ' read -r flags functions decorations _ <<<"${hints#*= }"
  if (((flags & motif_functions_and_decorations) != motif_functions_and_decorations)); then
    e2e_fail "$name leaves its functions and buttons to the window manager: $hints"
  fi
  if ((functions & motif_minimise_function || decorations & motif_minimise_button)); then
    e2e_fail "$name asks for a minimise box: $hints"
  fi
  local asks_maximise=no
  if ((functions & motif_maximise_function && decorations & motif_maximise_button)); then
    asks_maximise=yes
  elif ((functions & motif_maximise_function || decorations & motif_maximise_button)); then
    e2e_fail "$name asks for maximising without a box, or for a box without maximising: $hints"
  fi
  local actions resize=no maximise=no
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  if grep -q -w _NET_WM_ACTION_RESIZE <<<"$actions"; then resize=yes; fi
  if grep -q -w -E '_NET_WM_ACTION_MAXIMIZE_(HORZ|VERT)' <<<"$actions"; then maximise=yes; fi
  case $sizing in
    fixed) [ "$asks_maximise/$resize/$maximise" = no/no/no ] ||
      e2e_fail "$name can be resized or maximised: $hints; $actions" ;;
    resizable) [ "$asks_maximise/$resize" = no/yes ] ||
      e2e_fail "$name is not resizable without a maximise box: $hints; $actions" ;;
    maximisable) [ "$asks_maximise/$resize/$maximise" = yes/yes/yes ] ||
      e2e_fail "$name cannot be resized and maximised: $hints; $actions" ;;
    *) e2e_fail "unknown sizing $sizing of $name" ;;
  esac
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

# Whether the window's _NET_WM_ICON holds the program's icon: a picture in each size the build
# renders. Width and height come before each picture's pixels. Openbox gives a window without
# an icon its own 48 x 48 one, so a picture alone proves nothing.
icon_has_the_programs_sizes() {
  local values
  values=$(xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null) || return 1
  [[ $values == *=* ]] || return 1
  values=${values#*= }
  local numbers
  IFS=', ' read -r -a numbers <<<"$values"
  local sides=() at=0
  while ((at + 1 < ${#numbers[@]})); do
    sides+=("${numbers[at]}")
    at=$((at + 2 + numbers[at] * numbers[at + 1]))
  done
  [ "$(printf '%s\n' "${sides[@]}" | sort -n | xargs)" = "16 22 24 32 48 64 128 256" ]
}

window_gone() {
  ! e2e_visible_windows "$1" >/dev/null
}

e2e_start_display
e2e_start_window_manager
e2e_start_program
main_window=$(e2e_find_window '(^|- )Velmora$')
# The program's icon reaches the title bar just after the window's first picture.
e2e_wait_for "the program's icon on the main window" icon_has_the_programs_sizes "$main_window"

# name, title, sizing, keys that open it from the main window's menu
windows=(
  "summary|^月集計 - 202612\.vlm$|maximisable|alt+c Return"
  "trend|^推移 - 202612\.vlm$|fixed|alt+c Down Return"
  "shares|^構成比 - 202612\.vlm$|maximisable|alt+c Down Down Return"
  "yearly|^年間集計$|maximisable|alt+c Down Down Down Down Return"
  "budget report|^予算と実績$|resizable|alt+c Down Down Down Down Down Return"
  "categories|^区分編集$|fixed|alt+e Return"
  "settings|^設定$|fixed|alt+e Down Return"
  "fixed entries|^定例項目の編集$|fixed|alt+e Down Down Return"
  "budgets|^予算の編集$|resizable|alt+e Down Down Down Return"
  "version|^バージョン情報$|fixed|alt+h Down Return"
  "message box|^入力不足$|fixed|Return"
)
for entry in "${windows[@]}"; do
  IFS='|' read -r name title sizing keys <<<"$entry"
  e2e_activate "$main_window"
  # shellcheck disable=SC2086
  xdotool key $keys
  window=$(e2e_find_window "$title")
  expect_hints "$name" "$window" "$sizing"
  if [ "$name" = version ]; then expect_blank_icon "$name" "$window"; fi
  e2e_screenshot "${name// /_}"
  e2e_activate "$window"
  xdotool key alt+F4
  e2e_wait_for "the $name window to close" window_gone "$title"
done

e2e_activate "$main_window"
xdotool key ctrl+q
e2e_wait_for_exit "$program"
echo "every dialog and report window asks for no minimise, and for maximise only where it may grow"
