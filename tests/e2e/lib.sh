# Shared steps of the end-to-end tests: the built program in a real X server,
# driven from outside with xdotool as a person would drive it.
# Usage from a test script:  source lib.sh; e2e_init "$@"
#   $1 = the built renvelo2, $2 = the e2e_drag_source program.
# Every wait is bounded; whatever was started is ended by its pid on exit.

E2E_SKIP=77
E2E_PIDS=()
E2E_DIR=""

e2e_log() { echo "[$(date +%H:%M:%S.%N | cut -c1-12)] $*"; }
e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${E2E_PIDS[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
}

e2e_init() {
  E2E_APP=$(realpath -- "${1:?path of renvelo2}")
  E2E_SOURCE=$(realpath -- "${2:?path of e2e_drag_source}")
  if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no DISPLAY (run under xvfb-run, as ./setup test does)"
    exit $E2E_SKIP
  fi
  local tool
  for tool in xdotool xclip; do
    if ! command -v $tool >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit $E2E_SKIP
    fi
  done
  if ! timeout 5 xdotool getmouselocation >/dev/null 2>&1; then
    echo "SKIP: the X server at DISPLAY=$DISPLAY does not answer"
    exit $E2E_SKIP
  fi
  [ -x "$E2E_APP" ] || e2e_fail "no program at $E2E_APP"
  [ -x "$E2E_SOURCE" ] || e2e_fail "no drag source at $E2E_SOURCE"
  # The real window system, whatever the caller's environment says.
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  E2E_DIR=$(mktemp -d /tmp/renvelo2-e2e.XXXXXX)
  trap e2e_cleanup EXIT
}

# e2e_window_of PID NAME: prints the id of PID's visible window named NAME,
# polling up to 20 s.
e2e_window_of() {
  local pid=$1 name=$2 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# e2e_start_app: starts renvelo2 in E2E_DIR and sets APP_PID, APP_X, APP_Y
# (the top left corner of its client area on the screen).
e2e_start_app() {
  (cd "$E2E_DIR" && exec "$E2E_APP") >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
  local id
  id=$(e2e_window_of "$APP_PID" '^Renvelo! 2$') || {
    cat "$E2E_DIR/app.err" >&2
    e2e_fail "the window \"Renvelo! 2\" did not show within 20 s"
  }
  APP_WINDOW=$id
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  APP_X=$X
  APP_Y=$Y
  e2e_log "renvelo2 pid $APP_PID window $id at $X,$Y size ${WIDTH}x$HEIGHT"
  [ "$WIDTH" = 640 ] && [ "$HEIGHT" = 473 ] || e2e_fail "client area ${WIDTH}x$HEIGHT, expected 640x473"
  # Let it finish its first paint before input arrives.
  sleep 0.5
}

# e2e_at CX CY: the screen point of client point (CX, CY), as "x y".
e2e_at() { echo "$((APP_X + $1)) $((APP_Y + $2))"; }

# e2e_click CX CY [N]: N left clicks (default 1, 2 for a double click) at
# client point (CX, CY).
e2e_click() {
  # Never --sync: it waits for a motion that does not come when the pointer is
  # already there.
  xdotool mousemove $(e2e_at "$1" "$2")
  sleep 0.15
  # Well inside the double-click interval between the clicks.
  xdotool click --repeat "${3:-1}" --delay 80 1
  sleep 0.3
}

# e2e_xdotool ARG...: xdotool in a UTF-8 locale whatever the caller's is: it
# turns text into keys by the locale's character set, and with none (no LANG
# at all, as on a bare machine) it cannot type Japanese.
e2e_xdotool() { LC_ALL=C.UTF-8 xdotool "$@"; }

e2e_key() {
  e2e_xdotool key --delay 60 "$@"
  sleep 0.3
}

# e2e_copied_text: selects the whole text of the control with the focus,
# copies it and prints what the X clipboard then holds.
e2e_copied_text() {
  e2e_key ctrl+a ctrl+c
  timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}

# e2e_edit_until TEXT STEP...: runs the steps in the control with the focus,
# each "type:TEXT" (typed) or keys for xdotool key, until that control reads
# back TEXT. Under load a key can go missing; then the steps run again, at
# most 3 times, so each run must select what it replaces.
e2e_edit_until() {
  local want=$1 step try got
  shift
  for try in 1 2 3; do
    for step in "$@"; do
      case "$step" in
        # Below 50 ms per key, Japanese characters get lost.
        type:*) e2e_xdotool type --delay 60 -- "${step#type:}" ;;
        *) e2e_key $step ;;
      esac
    done
    sleep 0.3
    got=$(e2e_copied_text)
    [ "$got" = "$want" ] && return 0
    e2e_log "try $try: the control holds $(printf '%q' "$got"), expected $(printf '%q' "$want")"
  done
  e2e_fail "the typed text did not arrive"
}

# e2e_replace_lines LINE...: replaces the whole text of the editor with the
# focus by the lines, Return between them (a newline in typed text would not
# reach the window as Return), and reads it back.
e2e_replace_lines() {
  local steps=("ctrl+a") line first=1
  for line in "$@"; do
    [ $first = 1 ] || steps+=("Return")
    first=0
    steps+=("type:$line")
  done
  e2e_edit_until "$(printf '%s\n' "$@")" "${steps[@]}"
}

# e2e_drag CX CY [--text=TEXT] [--] ENTRY...: starts a drag source carrying
# the entries as its uri-list, drags from it with the mouse to client point
# (CX, CY) of renvelo2 and releases. Sets DRAG_RESULT to the action the
# target answered (copy, move, link or none).
e2e_drag() {
  local cx=$1 cy=$2
  shift 2
  # The source sits over the lower right of the grid, away from the target
  # point, so the test needs no more screen than the window itself.
  local sx=$((APP_X + 470)) sy=$((APP_Y + 340))
  local out="$E2E_DIR/source.out"
  : >"$out"
  "$E2E_SOURCE" --at=$sx,$sy "$@" >"$out" 2>"$E2E_DIR/source.err" &
  local pid=$!
  E2E_PIDS+=("$pid")
  for _ in $(seq 200); do
    grep -q ready "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q ready "$out" || e2e_fail "the drag source did not show"
  e2e_window_of "$pid" '^e2e drag source$' >/dev/null || e2e_fail "no window of the drag source"
  sleep 0.3
  # Press on the source: it starts the drag.
  xdotool mousemove $((sx + 80)) $((sy + 60))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  # Then move in steps onto the target, as a hand would.
  local tx ty
  read -r tx ty <<<"$(e2e_at "$cx" "$cy")"
  local i x y
  for i in 1 2 3 4 5 6; do
    x=$(((sx + 80) + (tx - sx - 80) * i / 6))
    y=$(((sy + 60) + (ty - sy - 60) * i / 6))
    xdotool mousemove "$x" "$y"
    sleep 0.12
  done
  # A last small move over the target so that its answer is in before the release.
  xdotool mousemove "$((tx + 1))" "$((ty + 1))"
  sleep 0.3
  xdotool mousemove "$tx" "$ty"
  sleep 0.3
  xdotool mouseup 1
  # The source quits once the target is done with the data.
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && e2e_log "the drag source is still running after 15 s"
  DRAG_RESULT=$(grep -v '^ready$' "$out" | head -n1)
  e2e_log "drag onto client ($cx,$cy): $DRAG_RESULT"
  sleep 0.3
}

# e2e_file_url PATH: the file URL of PATH, every byte but [A-Za-z0-9/._-]
# percent-encoded, as file managers write it.
e2e_file_url() {
  local LC_ALL=C
  local path=$1 out="file://" i c
  for ((i = 0; i < ${#path}; i++)); do
    c=${path:i:1}
    case "$c" in
      [A-Za-z0-9/._-]) out+=$c ;;
      *) out+=$(printf '%%%02X' "'$c") ;;
    esac
  done
  echo "$out"
}

# e2e_wait_for TEST...: polls the command until it succeeds, up to 10 s.
e2e_wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
