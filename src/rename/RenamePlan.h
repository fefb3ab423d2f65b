#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The (old path, new path) rows of one run, in list order, as the bytes the file
// system sees. Every rename is made with these bytes as they are spelled; only the
// plan looks through the spelling to tell which paths name the same item.
class RenameRows {
 public:
  void Add(std::string_view oldPath, std::string_view newPath);
  // The same, each path given as its directory and its name.
  void Add(std::string_view oldDir, std::string_view oldName, std::string_view newDir, std::string_view newName);
  size_t Size() const { return paths_.size() / 2; }
  std::string_view Old(size_t row) const { return paths_[2 * row]; }
  std::string_view New(size_t row) const { return paths_[2 * row + 1]; }
  // The same, NUL-terminated (cut short if the path itself holds a NUL).
  const char* OldCStr(size_t row) const { return paths_[2 * row].data(); }
  const char* NewCStr(size_t row) const { return paths_[2 * row + 1].data(); }

 private:
  std::string_view Store(std::string_view dir, std::string_view name);

  // Paths are kept in blocks that never move, so that a million rows are
  // taken down without copying them over again as the store grows.
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  size_t room_ = 0;
  std::vector<std::string_view> paths_;  // old, new, old, new, ...; each followed by a NUL
};

struct RenameAction {
  enum class Kind : uint8_t {
    Move,      // old path to new path
    Park,      // opens a ring: old path to a free temporary name beside it
    RingMove,  // old path to new path, which the step before has just freed
    Unpark,    // closes the ring: temporary name to new path
  };
  uint32_t row;
  Kind kind;
  bool operator==(const RenameAction&) const = default;
};

// Looks at all rows before the first rename, so that no rename ever has to
// take the place of an item, yet names shifted or swapped between rows work:
//  - Paths are told apart by the item they name, not by their bytes: a path's
//    directory part (all before its last name; trailing "/"s belong to the name)
//    is taken as realpath(3) has it, "." and ".." steps, repeated "/" and
//    symlinked directories resolved the way the kernel resolves them; where a
//    directory does not exist, the part that does is resolved and the rest read
//    as written, "." and ".." lexically. The last name itself is never resolved:
//    rename moves a symlink, not what it points to. Each distinct directory is
//    resolved once per plan, and only a path whose resolved form differs from
//    its bytes keeps a copy of that form.
//  - Each item moves at most once and each new path takes at most one item: the
//    upper row wins. A lower row naming an old path or a new path that an upper
//    moving row already named is refused, and so are rows whose two paths name
//    the same item (nothing to do), paths holding a NUL and paths whose last
//    name is empty, "." or "..", which rename refuses anyway.
//  - A row whose new path is the old path of another row waits until that row
//    has moved, then goes at once. Rows that wait for nothing keep list order.
//  - Rows that wait for each other in a ring go when the scan reaches the
//    topmost of them: its item steps aside under a temporary name in its own
//    directory, the others follow round the ring, and it takes its new path
//    last. A ring that cannot complete is undone, each item back at its old
//    path; an item whose old path has been taken meanwhile keeps the temporary
//    name. An item already gone leaves its name free, in a ring as in a chain.
// Time and memory are linear in the rows; resolving costs a few system calls
// per distinct directory.
class RenamePlan {
 public:
  explicit RenamePlan(const RenameRows& rows);

  const std::vector<RenameAction>& Actions() const { return actions_; }

  // Does the renames, each refused rather than replacing an item; a refusal
  // stops nothing. Allocates nothing once the first item has moved, so no
  // exception can leave an item under its temporary name.
  void Perform();

 private:
  // Open addressing over row numbers; the key of a row is one of its paths,
  // resolved: its bytes, or the resolved form kept for the few that differ.
  class PathTable {
   public:
    PathTable(const RenameRows& rows, bool newSide, size_t rowCount);
    // The slot holding key, or the free slot where it would go.
    size_t Probe(std::string_view key, uint64_t hash) const;
    uint32_t RowAt(size_t slot) const { return slots_[slot].row; }
    void Put(size_t slot, uint32_t row, uint64_t hash) { slots_[slot] = {row, static_cast<uint32_t>(hash)}; }
    uint32_t Find(std::string_view key, uint64_t hash) const { return RowAt(Probe(key, hash)); }
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[Home(hash)]); }
    // Keeps key for a row whose path it is not; rows in ascending order.
    void KeepKey(uint32_t row, std::string_view key);
    std::string_view Key(uint32_t row) const {
      if (!keyedBits_.empty() && (keyedBits_[row / 64] >> (row % 64) & 1)) return KeptKey(row);
      return newSide_ ? rows_.New(row) : rows_.Old(row);
    }

   private:
    std::string_view KeptKey(uint32_t row) const;
    size_t Home(uint64_t hash) const { return (hash ^ (hash >> 32)) & mask_; }
    struct Slot {
      uint32_t row;
      uint32_t hash;
    };
    const RenameRows& rows_;
    bool newSide_;
    size_t mask_;
    std::vector<Slot> slots_;
    // Once a row keeps a key: a bit for each row that does, the count of such
    // rows before each run of 64, and their keys in row order.
    std::vector<uint64_t> keyedBits_;
    std::vector<uint32_t> keyedBefore_;
    size_t counted_ = 0;           // runs of 64 whose count is in keyedBefore_
    std::vector<size_t> keyEnds_;  // where each key ends in keyBytes_
    std::string keyBytes_;
  };

  void PerformRing(size_t park, size_t unpark, std::vector<uint8_t>& moved);
  bool ParkAside(uint32_t row);
  bool Listed(std::string_view key) const;

  const RenameRows& rows_;
  PathTable sources_;  // moving rows by old path
  PathTable targets_;  // moving rows by new path
  std::vector<RenameAction> actions_;
  // The parked item's path, as spelled and as its key; room made before the first rename.
  std::string temp_;
  std::string tempKey_;
  unsigned tempSerial_ = 0;
};
