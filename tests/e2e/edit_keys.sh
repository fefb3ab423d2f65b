#!/bin/bash
# Real keys on the name editor: keys typed right after switching to "2 編集"
# reach the editor and never the grid's hidden cell, Shift+Return starts a new
# line like Return, a name holding a line feed stays one line of its own, and
# names that really hold the mark of a line feed keep it when a line comes and
# goes beside them or their own edit is undone. Then "実行" must show exactly
# the intended renames on the disk.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

dir="$E2E_DIR/files"
mkdir -p "$dir"
lf_mark=$'\xe2\x90\x8a'  # ␊, the mark of the line feed in "c⏎d"
olds=("a" "b" $'c\nd' "lit${lf_mark}x" "e" "u${lf_mark}v")
for i in "${!olds[@]}"; do printf 'content %d\n' "$i" >"$dir/${olds[i]}"; done
entries=()
for name in "${olds[@]}"; do entries+=("$(e2e_file_url "$dir/$name")"); done

e2e_start_app
e2e_drag 200 200 -- "${entries[@]}"
[ "$DRAG_RESULT" = copy ] || e2e_fail "the grid answered '$DRAG_RESULT' to a drag of files, expected copy"

# Select the cell "b" (column 1, row 1), switch tabs and type at once: the
# keys must land in the editor's first line, not in the grid.
e2e_click 150 116
e2e_click 125 12
e2e_key z z
rest=$'\nb\nc'"$lf_mark"$'d\nlit'"$lf_mark"$'x\ne\nu'"$lf_mark"v
got=$(e2e_copied_text)
[[ "$got" == z*a"$rest" ]] || e2e_fail "keys typed after the switch did not reach the editor: $(printf '%q' "$got")"

# Lines 0 and 1 become "A" and "B", the second begun with Shift+Return; an
# empty line comes above a name holding the mark and goes again; "e" gets a
# suffix; the last line is edited and the edit undone. The lines of "c⏎d" and
# of the names holding the mark are left alone.
shown=$'A\nB\nc'"$lf_mark"$'d\nlit'"$lf_mark"$'x\ne'
e2e_edit_until "$shown"$'\nu'"$lf_mark"v "ctrl+Home shift+Down shift+End" "type:A" "shift+Return" "type:B"
e2e_edit_until "$shown"$'\nu'"$lf_mark"v "ctrl+Home Down Down End Return Delete"
shown=$'A\nB\nc'"$lf_mark"$'d\nlit'"$lf_mark"$'x\ne-new'
e2e_edit_until "$shown"$'\nu'"$lf_mark"v "ctrl+End Up End shift+Home" "type:e-new"
e2e_edit_until "$shown"$'\nu'"$lf_mark"vz "ctrl+End" "type:z"
e2e_edit_until "$shown"$'\nu'"$lf_mark"v "ctrl+z"

e2e_click 50 12
e2e_click 176 43

news=("A" "B" $'c\nd' "lit${lf_mark}x" "e-new" "u${lf_mark}v")
expect_renamed() {
  local i
  for i in "${!news[@]}"; do
    [ "$(cat "$dir/${news[i]}" 2>/dev/null)" = "content $i" ] || return 1
  done
}
if ! e2e_wait_for expect_renamed; then
  echo "files now:" >&2
  ls -b "$dir" >&2
  cat "$E2E_DIR/app.err" >&2
  e2e_fail "the files do not carry the names typed for them"
fi
count=$(find "$dir" -mindepth 1 -maxdepth 1 -printf x | wc -c)
[ "$count" = "${#news[@]}" ] || e2e_fail "$count items in the directory, expected ${#news[@]}: $(ls -b "$dir")"
e2e_log "all renames as typed"
