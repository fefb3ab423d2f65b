#!/bin/bash
# Escape in a grid cell's editor puts back the text the cell had when it
# opened, Return keeps what was typed; "実行" then renames by what the cells
# hold. Two files dropped: e2's new name is typed and confirmed with Return,
# e1's is typed and dropped with Escape; on the disk e2 takes its new name and
# e1 keeps its own.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

dir="$E2E_DIR/files"
mkdir -p "$dir"
echo one >"$dir/e1"
echo two >"$dir/e2"

e2e_start_app
e2e_drag 200 200 -- "$(e2e_file_url "$dir/e1")" "$(e2e_file_url "$dir/e2")"
[ "$DRAG_RESULT" = copy ] || e2e_fail "the grid answered '$DRAG_RESULT' to a drag of files, expected copy"

# The new name cells ("新しいファイル名") of rows 0 and 1, opened with a double
# click; each reads back what was typed before it is closed.
e2e_click 400 116 2
e2e_edit_until "e2-new" "ctrl+a" "type:e2-new"
e2e_key Return

e2e_click 400 95 2
e2e_edit_until "ESC" "ctrl+a" "type:ESC"
e2e_key Escape
e2e_click 176 43

renamed() { [ "$(cat "$dir/e2-new" 2>/dev/null)" = two ]; }
if ! e2e_wait_for renamed; then
  echo "files now:" >&2
  ls -b "$dir" >&2
  cat "$E2E_DIR/app.err" >&2
  e2e_fail "e2, confirmed with Return, was not renamed to e2-new"
fi
# The run renames row 0 before row 1: e1's fate was settled before e2-new came.
[ "$(cat "$dir/e1" 2>/dev/null)" = one ] || e2e_fail "e1 lost its name after Escape: $(ls -b "$dir")"
count=$(find "$dir" -mindepth 1 -maxdepth 1 -printf x | wc -c)
[ "$count" = 2 ] || e2e_fail "$count items in the directory, expected e1 and e2-new: $(ls -b "$dir")"
e2e_log "Escape kept e1, Return renamed e2"
