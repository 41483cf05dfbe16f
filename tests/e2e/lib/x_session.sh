# Helpers for the end-to-end drivers, sourced by them: a deadline for the whole test, a virtual
# X server of the driver's own, a window manager, waiting for conditions instead of guessing
# with sleeps, and window searches that survive windows vanishing under them.
#
# A driver runs under `set -euo pipefail`. Every process started through e2e_background, the
# X server and the window manager included, is ended when the driver exits.

# How long one wait for a condition may take, in seconds; a slow or loaded machine gets there
# well within it, a fault never does.
e2e_wait_seconds=${E2E_WAIT_SECONDS:-30}
e2e_pids=()

# On a failure the driver's processes and the display's top-level windows are listed; a driver
# may define e2e_describe_failure to print more of what it sees.
e2e_fail() {
  echo "$(basename "$0"): $*" >&2
  e2e_describe_session >&2 || true
  if declare -F e2e_describe_failure >/dev/null; then e2e_describe_failure >&2 || true; fi
  exit 1
}

e2e_describe_session() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      echo "process $pid, state $(cut -d' ' -f3 "/proc/$pid/stat"): $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    else
      echo "process $pid has ended"
    fi
  done
  if [ -z "${DISPLAY:-}" ]; then return 0; fi
  local window
  for window in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ && $2 ~ /^"/ { print $1 }'); do
    echo "window $window: $(xwininfo -id "$window" 2>/dev/null | grep -E 'xwininfo:|Map State' | tr -s ' \n' ' ')"
  done
}
trap 'echo "$(basename "$0"): line $LINENO: $BASH_COMMAND failed" >&2' ERR

# e2e_deadline SECONDS "$0" "$@" at the top of a script runs the script again under `timeout`,
# which ends the script and every process it started once SECONDS have passed: they share its
# process group. The ctest TIMEOUT is only the last resort behind it.
e2e_deadline() {
  local seconds=$1
  shift
  if [ -n "${E2E_UNDER_DEADLINE:-}" ]; then return 0; fi
  local status=0
  E2E_UNDER_DEADLINE=$seconds timeout --kill-after=10 "$seconds" "$@" || status=$?
  if ((status == 124 || status == 137)); then echo "$(basename "$1"): gave up after $seconds s" >&2; fi
  exit "$status"
}

# e2e_wait_for DESCRIPTION COMMAND...: runs COMMAND until it succeeds; fails the driver with
# DESCRIPTION when it has not within e2e_wait_seconds.
e2e_wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + e2e_wait_seconds))
  until "$@"; do
    if ((SECONDS >= deadline)); then e2e_fail "timed out after $e2e_wait_seconds s waiting for $what"; fi
    sleep 0.05
  done
}

# e2e_background COMMAND...: starts COMMAND in the background and remembers it, so that the
# driver's exit ends it; its process id is in e2e_last_pid.
e2e_background() {
  "$@" &
  e2e_last_pid=$!
  e2e_pids+=("$e2e_last_pid")
}

# e2e_make_scratch: makes an empty folder, removed when the driver exits, in e2e_scratch.
e2e_make_scratch() {
  e2e_scratch=$(mktemp -d)
}

# e2e_program_folder PROGRAM CATEGORIES: makes the scratch folder the program runs in, in
# `folder`, with a copy of PROGRAM and the category file CATEGORIES as its vlmcode.ini.
e2e_program_folder() {
  e2e_make_scratch
  folder=$e2e_scratch
  cp "$1" "$folder/velmora"
  cp "$2" "$folder/vlmcode.ini"
  # Qt keeps its own dialogs' state in the user's configuration folder: the program run here
  # keeps it in the scratch folder, away from the user's.
  export XDG_CONFIG_HOME="$folder/config"
  mkdir -p "$XDG_CONFIG_HOME"
}

# e2e_start_program: starts the copy of the program in `folder`, from there, in the background;
# its process id is in `program`.
e2e_start_program() {
  cd "$folder"
  e2e_background ./velmora
  program=$e2e_last_pid
}

e2e_clean_up() {
  local index
  for ((index = ${#e2e_pids[@]} - 1; index >= 0; index--)); do
    kill "${e2e_pids[index]}" 2>/dev/null || true
    wait "${e2e_pids[index]}" 2>/dev/null || true
  done
  if [ -n "${e2e_scratch:-}" ]; then rm -rf "$e2e_scratch"; fi
}
trap e2e_clean_up EXIT
# The deadline ends the driver with SIGTERM; exiting through the trap still cleans up.
trap 'exit 143' TERM

# e2e_start_display [SCREEN]: starts a virtual X server on a display number the server picks
# itself (-displayfd, no race with other servers on the machine) and exports DISPLAY. SCREEN is
# WIDTHxHEIGHTxDEPTH, 1280x800x24 unless given.
e2e_start_display() {
  local screen=${1:-1280x800x24}
  local handoff
  handoff=$(mktemp -d)
  mkfifo "$handoff/display"
  # The server writes its display number to the pipe once it accepts connections. The pipe is
  # opened in the background process: opening it here would wait for a reader that never comes.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$handoff/display" \
    2>"$handoff/log" &
  e2e_pids+=("$!")
  local number=
  read -r -t "$e2e_wait_seconds" number <"$handoff/display" || true
  if [ -z "$number" ]; then
    cat "$handoff/log" >&2
    rm -rf "$handoff"
    e2e_fail "the virtual X server did not start"
  fi
  rm -rf "$handoff"
  export DISPLAY=":$number"
}

# The window manager announces itself before it has finished starting, and a window mapped
# while it starts may never be managed. Asking it for one desktop and seeing the answer shows
# that it handles requests; the request is repeated, as one sent early may be lost too.
e2e_window_manager_answers() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || return 1
  xdotool set_num_desktops 1 2>/dev/null || return 1
  [ "$(xdotool get_num_desktops 2>/dev/null)" = 1 ]
}

# e2e_start_window_manager: starts openbox on the display and waits until it manages windows.
e2e_start_window_manager() {
  e2e_background openbox --sm-disable >/dev/null 2>&1
  e2e_wait_for "the window manager" e2e_window_manager_answers
}

# Prints the visible windows whose name matches the extended regular expression, one id a
# line; fails when there is none. xdotool gives up on an X error when a window it is looking at
# vanishes halfway, which is also a failure here, so callers try again.
e2e_visible_windows() {
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
  [ -n "$ids" ] && echo "$ids"
}

# e2e_find_window NAME-REGEX: waits for a visible window so named and prints its id.
e2e_find_window() {
  local deadline=$((SECONDS + e2e_wait_seconds)) ids
  until ids=$(e2e_visible_windows "$1"); do
    if ((SECONDS >= deadline)); then e2e_fail "timed out after $e2e_wait_seconds s waiting for a window named '$1'"; fi
    sleep 0.05
  done
  echo "${ids%%$'\n'*}"
}

e2e_has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

e2e_focus_now() {
  xdotool windowfocus "$1" 2>/dev/null && e2e_has_focus "$1"
}

# e2e_focus WINDOW: gives WINDOW the keyboard focus and waits until it has it; without a window
# manager the keyboard otherwise goes to whichever window was focused last.
e2e_focus() {
  e2e_wait_for "the keyboard focus on window $1" e2e_focus_now "$1"
}

e2e_activate_now() {
  xdotool windowactivate "$1" 2>/dev/null && [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# e2e_activate WINDOW: asks the window manager to activate WINDOW and waits until it is.
e2e_activate() {
  e2e_wait_for "window $1 to be active" e2e_activate_now "$1"
  e2e_wait_for "the keyboard focus on window $1" e2e_has_focus "$1"
}

e2e_process_ended() {
  ! kill -0 "$1" 2>/dev/null
}

# e2e_wait_for_exit PID: waits until the background process PID has ended and returns its
# exit status.
e2e_wait_for_exit() {
  e2e_wait_for "process $1 to end" e2e_process_ended "$1"
  local status=0
  wait "$1" || status=$?
  if ((status != 0)); then echo "$(basename "$0"): process $1 ended with status $status" >&2; fi
  return "$status"
}

# e2e_outer_geometry WINDOW: prints "LEFT TOP WIDTH HEIGHT" of WINDOW with the window
# manager's frame around it, in pixels; fails while the frame is not yet known.
e2e_outer_geometry() {
  local extents info
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  local left right top bottom
  IFS=', ' read -r left right top bottom <<<"${extents#*= }"
  [[ "$left$right$top$bottom" =~ ^[0-9]+$ ]] || return 1
  local x y width height
  x=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
  width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
  height=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# e2e_screenshot NAME: with E2E_SCREENSHOTS set to a folder, saves the whole screen there as
# NAME.png; without it, does nothing.
e2e_screenshot() {
  if [ -z "${E2E_SCREENSHOTS:-}" ]; then return 0; fi
  mkdir -p "$E2E_SCREENSHOTS"
  import -window root "$E2E_SCREENSHOTS/$1.png"
}
