#!/bin/bash
# The whole journey: files dropped from another program onto the grid, new
# names typed in "2 編集", back to "1 ファイル一覧", "実行"; then the disk must
# show every file under its new name with its content, and nothing else.
# Names with spaces, Japanese, "%", "#", "?" and bytes that are not UTF-8
# (Shift_JIS) travel through the drop, the editor and the rename unchanged.
set -u
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

dir="$E2E_DIR/files"
mkdir -p "$dir"
sjis=$'\x83\x65\x83\x58\x83\x67.txt'  # "テスト.txt" in Shift_JIS
# old name, new name (typed into the editor), in the drag's order
olds=("plain.txt" "with space.txt" "日本語.txt" "$sjis" "100%.txt" "hash#and?.txt" "folder")
news=("renamed.txt" "名前 変更.txt" "japanese.txt" "sjis.txt" "percent.txt" "hash.txt" "folder2")
for i in "${!olds[@]}"; do
  if [ "${olds[i]}" = folder ]; then
    mkdir "$dir/folder" && echo "in folder" >"$dir/folder/inside.txt"
  else
    printf 'content %d\n' "$i" >"$dir/${olds[i]}"
  fi
done

entries=("# dragged by the end-to-end test")
for i in "${!olds[@]}"; do
  entries+=("$(e2e_file_url "$dir/${olds[i]}")")
  # Entries that name no local file must not become rows (they would shift
  # every typed name below them onto the wrong file).
  [ "$i" = 1 ] && entries+=("http://localhost$dir/plain.txt")
  [ "$i" = 3 ] && entries+=("file://otherhost.invalid$dir/plain.txt")
done

e2e_start_app

# Drop onto the rows area of the grid (empty space below the last row).
e2e_drag 200 200 -- "${entries[@]}"
[ "$DRAG_RESULT" = copy ] || e2e_fail "the grid answered '$DRAG_RESULT' to a drag of files, expected copy"

# "2 編集": the editor shows the current names; replace them all.
e2e_click 125 12
e2e_click 320 250
e2e_replace_lines "${news[@]}"

# Back to "1 ファイル一覧" and run the renames with "実行".
e2e_click 50 12
e2e_click 176 43

expect_renamed() {
  local i
  for i in "${!olds[@]}"; do
    [ -e "$dir/${news[i]}" ] && [ ! -e "$dir/${olds[i]}" ] || return 1
  done
}
if ! e2e_wait_for expect_renamed; then
  echo "files now:" >&2
  ls -b "$dir" >&2
  cat "$E2E_DIR/app.err" >&2
  e2e_fail "not every file was renamed"
fi
for i in "${!olds[@]}"; do
  if [ "${olds[i]}" = folder ]; then
    [ "$(cat "$dir/${news[i]}/inside.txt")" = "in folder" ] || e2e_fail "the folder lost its content"
  else
    [ "$(cat "$dir/${news[i]}")" = "content $i" ] || e2e_fail "${news[i]} does not hold the content of row $i"
  fi
done
count=$(ls -A "$dir" | wc -l)
[ "$count" = "${#olds[@]}" ] || e2e_fail "$count items in the directory, expected ${#olds[@]}: $(ls -b "$dir")"
e2e_log "all ${#olds[@]} items renamed"
