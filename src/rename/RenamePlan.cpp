#include "rename/RenamePlan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "rtl/RenameFile.h"

namespace {

constexpr uint32_t kNone = UINT32_MAX;

// Never 0, which marks a row that does not move.
uint64_t HashOf(std::string_view path) { return std::hash<std::string_view>{}(path) | 1; }

bool HoldsNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

// Length of the directory part that holds the item at path, with its final
// "/"; a trailing "/" belongs to the item (a folder), not to the directory.
size_t DirectoryLength(std::string_view path) {
  size_t end = path.size();
  while (end > 0 && path[end - 1] == '/') --end;
  const size_t slash = path.substr(0, end).rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

bool Gone(const char* path) {
  struct stat st {};
  return ::lstat(path, &st) != 0 && errno == ENOENT;
}

}  // namespace

void RenameRows::Add(std::string_view oldPath, std::string_view newPath) { Add({}, oldPath, {}, newPath); }

void RenameRows::Add(std::string_view oldDir, std::string_view oldName, std::string_view newDir,
                     std::string_view newName) {
  paths_.push_back(Store(oldDir, oldName));
  paths_.push_back(Store(newDir, newName));
}

std::string_view RenameRows::Store(std::string_view dir, std::string_view name) {
  const size_t size = dir.size() + name.size();
  if (room_ < size + 1) {
    room_ = std::max<size_t>(size + 1, 1 << 20);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(room_));
    free_ = blocks_.back().get();
  }
  char* path = free_;
  // copy() rather than memcpy: an empty view may hold no pointer at all, and
  // memcpy from a null pointer is undefined even for no bytes.
  dir.copy(path, dir.size());
  name.copy(path + dir.size(), name.size());
  path[size] = '\0';
  free_ += size + 1;
  room_ -= size + 1;
  return {path, size};
}

RenamePlan::PathTable::PathTable(const RenameRows& rows, bool newSide, size_t rowCount)
    : rows_(rows), newSide_(newSide) {
  size_t capacity = 16;
  while (capacity < 2 * rowCount) capacity <<= 1;
  mask_ = capacity - 1;
  slots_.assign(capacity, Slot{kNone, 0});
}

size_t RenamePlan::PathTable::Probe(std::string_view path, uint64_t hash) const {
  const uint32_t tag = static_cast<uint32_t>(hash);
  for (size_t slot = Home(hash);; slot = (slot + 1) & mask_) {
    const Slot& s = slots_[slot];
    if (s.row == kNone) return slot;
    if (s.hash == tag && (newSide_ ? rows_.New(s.row) : rows_.Old(s.row)) == path) return slot;
  }
}

RenamePlan::RenamePlan(const RenameRows& rows)
    : rows_(rows), sources_(rows, false, rows.Size()), targets_(rows, true, rows.Size()) {
  const size_t n = rows.Size();
  if (n >= kNone) throw std::length_error("too many rows to rename");

  // Hashes first, so that the passes below can ask for table slots ahead of
  // use: with a million rows the tables live far from the cache. A hash of 0
  // marks a row that cannot move at all.
  std::vector<uint64_t> oldHash(n, 0);
  std::vector<uint64_t> newHash(n, 0);
  for (uint32_t r = 0; r < n; ++r) {
    const std::string_view from = rows.Old(r);
    const std::string_view to = rows.New(r);
    if (from == to || HoldsNul(from) || HoldsNul(to)) continue;
    oldHash[r] = HashOf(from);
    newHash[r] = HashOf(to);
  }
  constexpr uint32_t kAhead = 8;

  // Claims, top-down: a row moves only if no upper moving row has named its
  // item or its new path.
  enum : uint8_t { kMoving = 1, kSeen = 2, kInRing = 4, kDone = 8 };
  std::vector<uint8_t> flags(n, 0);
  size_t longestOld = 0;
  for (uint32_t r = 0; r < n; ++r) {
    if (r + kAhead < n) {
      sources_.Prefetch(oldHash[r + kAhead]);
      targets_.Prefetch(newHash[r + kAhead]);
    }
    if (oldHash[r] == 0) continue;
    const std::string_view from = rows.Old(r);
    const size_t source = sources_.Probe(from, oldHash[r]);
    if (sources_.RowAt(source) != kNone) continue;
    const size_t target = targets_.Probe(rows.New(r), newHash[r]);
    if (targets_.RowAt(target) != kNone) continue;
    sources_.Put(source, r, oldHash[r]);
    targets_.Put(target, r, newHash[r]);
    flags[r] = kMoving;
    longestOld = std::max(longestOld, from.size());
  }
  oldHash = {};

  // next[r]: the row whose item stands at r's new path and must move first.
  // Each path is claimed once on either side, so every row has at most one
  // next and at most one prev: the rows fall into chains and rings.
  std::vector<uint32_t> next(n, kNone);
  std::vector<uint32_t> prev(n, kNone);
  for (uint32_t r = 0; r < n; ++r) {
    if (r + kAhead < n && flags[r + kAhead]) sources_.Prefetch(newHash[r + kAhead]);
    if (!flags[r]) continue;
    const uint32_t s = sources_.Find(rows.New(r), newHash[r]);
    next[r] = s;
    if (s != kNone) prev[s] = r;
  }
  newHash = {};

  // A walk along next from a row not yet seen comes back to that row only if
  // it went round a ring; otherwise it ends, at a row that moves to a free
  // path or at one seen on an earlier walk. It cannot run into a ring from
  // outside: a ring has no way in. Scanning top-down, each ring is first
  // walked from its topmost row.
  for (uint32_t r = 0; r < n; ++r) {
    if (flags[r] != kMoving) continue;
    uint32_t x = r;
    do {
      flags[x] |= kSeen;
      x = next[x];
    } while (x != kNone && !(flags[x] & kSeen));
    if (x == r) {
      do {
        flags[x] |= kInRing;
        x = next[x];
      } while (x != r);
    }
  }

  actions_.reserve(n);
  const auto take = [&](uint32_t row, RenameAction::Kind kind) {
    actions_.push_back({row, kind});
    flags[row] |= kDone;
  };
  for (uint32_t i = 0; i < n; ++i) {
    if (!(flags[i] & kMoving) || (flags[i] & kDone)) continue;
    if (flags[i] & kInRing) {
      actions_.push_back({i, RenameAction::Kind::Park});
      for (uint32_t x = prev[i]; x != i; x = prev[x]) take(x, RenameAction::Kind::RingMove);
      take(i, RenameAction::Kind::Unpark);
      continue;
    }
    if (next[i] != kNone && !(flags[next[i]] & kDone)) continue;  // waits; goes when next[i] has moved
    take(i, RenameAction::Kind::Move);
    // Rows above that waited for this one go now, in turn; rows below wait for the scan.
    for (uint32_t x = prev[i]; x != kNone && x < i; x = prev[x]) take(x, RenameAction::Kind::Move);
  }

  temp_.assign(longestOld + 64, '\0');
}

bool RenamePlan::Listed(std::string_view path) const {
  const uint64_t hash = HashOf(path);
  return sources_.Find(path, hash) != kNone || targets_.Find(path, hash) != kNone;
}

bool RenamePlan::ParkAside(uint32_t row) {
  const char* from = rows_.OldCStr(row);
  const size_t dir = DirectoryLength(rows_.Old(row));
  std::memcpy(temp_.data(), from, dir);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int len = std::snprintf(temp_.data() + dir, temp_.size() - dir, ".renvelo2-%ld-%u",
                                  static_cast<long>(::getpid()), tempSerial_++);
    if (Listed(std::string_view(temp_.data(), dir + static_cast<size_t>(len)))) continue;
    const int error = RenamePathNoReplace(from, temp_.c_str());
    if (error == 0) return true;
    if (error != EEXIST) return false;
  }
  return false;
}

void RenamePlan::PerformRing(size_t park, size_t unpark, std::vector<uint8_t>& moved) {
  const uint32_t head = actions_[park].row;
  const auto move = [&](size_t k) {
    return RenamePathNoReplace(rows_.OldCStr(actions_[k].row), rows_.NewCStr(actions_[k].row));
  };
  if (!ParkAside(head)) {
    // The head's item is gone, or cannot be moved and keeps the ring from turning:
    // the others go as a chain, each refused where its new path is still taken.
    for (size_t k = park + 1; k < unpark; ++k) move(k);
    return;
  }
  bool complete = true;
  for (size_t k = park + 1; k < unpark && complete; ++k) {
    if (move(k) == 0) {
      moved[k] = 1;
    } else if (!Gone(rows_.OldCStr(actions_[k].row))) {
      complete = false;
    }
  }
  if (complete && RenamePathNoReplace(temp_.c_str(), rows_.NewCStr(head)) == 0) return;
  // Undone from the last move back, so each item finds its old path free again.
  for (size_t k = unpark; k-- > park + 1;) {
    if (moved[k]) RenamePathNoReplace(rows_.NewCStr(actions_[k].row), rows_.OldCStr(actions_[k].row));
  }
  RenamePathNoReplace(temp_.c_str(), rows_.OldCStr(head));
}

void RenamePlan::Perform() {
  std::vector<uint8_t> moved(actions_.size(), 0);
  for (size_t k = 0; k < actions_.size(); ++k) {
    const RenameAction& a = actions_[k];
    if (a.kind == RenameAction::Kind::Park) {
      size_t end = k + 1;
      while (actions_[end].kind != RenameAction::Kind::Unpark) ++end;
      PerformRing(k, end, moved);
      k = end;
      continue;
    }
    RenamePathNoReplace(rows_.OldCStr(a.row), rows_.NewCStr(a.row));
  }
}
