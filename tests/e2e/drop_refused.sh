#!/bin/bash
# Only the grid's rows (and the empty space below them) take a drop. A drag
# over a column header, the toolbar, the tab headers, the cell open for
# editing, or the editor of "2 編集" is refused there: the source hears "no
# action", and no row is added, no text inserted. A text-only drag over the
# rows is accepted and adds no row.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

dir="$E2E_DIR/files"
mkdir -p "$dir"
echo listed >"$dir/listed.txt"
echo other >"$dir/other.txt"
listed=$(e2e_file_url "$dir/listed.txt")
other=$(e2e_file_url "$dir/other.txt")

e2e_start_app

e2e_drag 200 200 -- "$listed"
[ "$DRAG_RESULT" = copy ] || e2e_fail "a drag of a file over the rows: '$DRAG_RESULT', expected copy"

expect_refused() {
  local where=$1
  shift
  e2e_drag "$@"
  [ "$DRAG_RESULT" = none ] || e2e_fail "a drag over $where: '$DRAG_RESULT', expected none"
}
expect_refused "a column header" 150 74 --text="$other" -- "$other"
expect_refused "the toolbar" 400 44 --text="$other" -- "$other"
expect_refused "the tab headers" 300 12 --text="$other" -- "$other"

# The new name cell of row 0, opened for editing. The focus is then pinned
# to the window: with no window manager it would follow the pointer to the
# drag source, and the editor would close before the drag got there.
e2e_click 400 95
xdotool key F2
xdotool windowfocus "$APP_WINDOW"
sleep 0.3
expect_refused "the cell open for editing" 400 95 --text="$other" -- "$other"
e2e_key Escape

e2e_drag 200 300 --text="just some text"
[ "$DRAG_RESULT" = copy ] || e2e_fail "a text-only drag over the rows: '$DRAG_RESULT', expected copy"

e2e_click 125 12
expect_refused "the editor of \"2 編集\"" 200 200 --text="$other" -- "$other"

# The list must still be the one row: one typed name renames the one file
# (with more rows than names, going back to the list would fail).
e2e_click 320 250
e2e_replace_lines "renamed.txt"
e2e_click 50 12
e2e_click 176 43
renamed() { [ -e "$dir/renamed.txt" ] && [ ! -e "$dir/listed.txt" ]; }
if ! e2e_wait_for renamed; then
  ls -b "$dir" >&2
  cat "$E2E_DIR/app.err" >&2
  e2e_fail "the one listed file was not renamed"
fi
[ "$(cat "$dir/other.txt")" = other ] || e2e_fail "other.txt was touched"
[ "$(ls -A "$dir" | wc -l)" = 2 ] || e2e_fail "unexpected items: $(ls -b "$dir")"
e2e_log "every refused drag left the list alone"
