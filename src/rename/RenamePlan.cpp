#include "rename/RenamePlan.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "rtl/RenameFile.h"

namespace {

constexpr uint32_t kNone = UINT32_MAX;

// Never 0, which marks a row that does not move.
uint64_t HashOf(std::string_view path) { return std::hash<std::string_view>{}(path) | 1; }

bool HoldsNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

std::string_view WithoutTrailingSlashes(std::string_view path) {
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return path;
}

// Length of the directory part that holds the item at path, with its final
// "/"; a trailing "/" belongs to the item (a folder), not to the directory.
size_t DirectoryLength(std::string_view path) {
  const size_t slash = WithoutTrailingSlashes(path).rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The resolved forms of the directories of one plan, each ending in "/". A
// directory is taken as realpath(3) has it; where that fails, it is its parent's
// form with its own last step read as written: an empty or "." step adds
// nothing, ".." takes off the step before (never above "/"). Where not even the
// start resolves (a working directory since removed), a directory is its own
// bytes. Each directory met, and each parent looked at on the way, is resolved
// once; the views are the callers' and must outlive the map.
class Directories {
 public:
  const std::string& Resolve(std::string_view dir) {
    if (const auto known = resolved_.find(dir); known != resolved_.end()) return known->second;
    // Up from dir to the first directory known or resolvable, then down again.
    std::vector<std::string_view> below;
    const std::string* result = nullptr;
    for (std::string_view d = dir;; d = d.substr(0, DirectoryLength(d))) {
      if (const auto known = resolved_.find(d); known != resolved_.end()) {
        result = &known->second;
        break;
      }
      const std::string_view head = WithoutTrailingSlashes(d);
      const std::string start = head.empty() ? (d.empty() ? "." : "/") : std::string(head);
      if (char* real = ::realpath(start.c_str(), nullptr)) {
        std::string form = real;
        ::free(real);
        if (form.back() != '/') form += '/';
        result = &resolved_.emplace(d, std::move(form)).first->second;
        break;
      }
      if (head.empty()) {
        for (const std::string_view b : below) resolved_.emplace(b, b);
        resolved_.emplace(d, d);
        return resolved_.find(dir)->second;
      }
      below.push_back(d);
    }
    std::string form = *result;
    for (size_t k = below.size(); k-- > 0;) {
      const std::string_view step = WithoutTrailingSlashes(below[k]).substr(DirectoryLength(below[k]));
      if (step == "..") {
        form.resize(form.rfind('/', form.size() - 2) + 1);  // never above "/"
      } else if (step != ".") {
        form.append(step).push_back('/');
      }
      result = &resolved_.emplace(below[k], form).first->second;
    }
    return *result;
  }

 private:
  std::unordered_map<std::string_view, std::string> resolved_;
};

// What the plan tells the paths of one side apart by: a path's own bytes where
// they are already in resolved form, else the resolved form, built here. Rows
// mostly share their directories, so the one met last is remembered.
class PathKey {
 public:
  explicit PathKey(Directories& directories) : directories_(directories) {}
  // False for a path that rename refuses anyway: one holding a NUL, or whose
  // last name is empty, "." or "..".
  bool Make(std::string_view path) {
    const size_t dirLength = DirectoryLength(path);
    const std::string_view dir = path.substr(0, dirLength);
    const std::string_view name = WithoutTrailingSlashes(path.substr(dirLength));
    if (HoldsNul(path) || name.empty() || name == "." || name == "..") return false;
    if (resolved_ == nullptr || dir != dir_) {
      dir_ = dir;
      resolved_ = &directories_.Resolve(dir);
      asIs_ = *resolved_ == dir;
    }
    built_ = !asIs_ || dirLength + name.size() != path.size();
    if (built_) {
      buffer_.assign(*resolved_).append(name);
      key_ = buffer_;
    } else {
      key_ = path;
    }
    return true;
  }
  std::string_view Key() const { return key_; }
  bool Built() const { return built_; }

 private:
  Directories& directories_;
  std::string_view dir_;                   // the directory met last...
  const std::string* resolved_ = nullptr;  // ...its resolved form...
  bool asIs_ = false;                      // ...and whether that is dir_ itself
  std::string buffer_;
  std::string_view key_;
  bool built_ = false;
};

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

void RenamePlan::PathTable::KeepKey(uint32_t row, std::string_view key) {
  if (keyedBits_.empty()) {
    keyedBits_.assign((rows_.Size() + 63) / 64, 0);
    keyedBefore_.assign(keyedBits_.size(), 0);
  }
  while (counted_ <= row / 64) keyedBefore_[counted_++] = static_cast<uint32_t>(keyEnds_.size());
  keyedBits_[row / 64] |= uint64_t{1} << (row % 64);
  keyBytes_.append(key);
  keyEnds_.push_back(keyBytes_.size());
}

std::string_view RenamePlan::PathTable::KeptKey(uint32_t row) const {
  const uint64_t before = keyedBits_[row / 64] & ((uint64_t{1} << (row % 64)) - 1);
  const size_t k = keyedBefore_[row / 64] + static_cast<size_t>(std::popcount(before));
  const size_t begin = k == 0 ? 0 : keyEnds_[k - 1];
  return std::string_view(keyBytes_).substr(begin, keyEnds_[k] - begin);
}

RenamePlan::PathTable::PathTable(const RenameRows& rows, bool newSide, size_t rowCount)
    : rows_(rows), newSide_(newSide) {
  size_t capacity = 16;
  while (capacity < 2 * rowCount) capacity <<= 1;
  mask_ = capacity - 1;
  slots_.assign(capacity, Slot{kNone, 0});
}

size_t RenamePlan::PathTable::Probe(std::string_view key, uint64_t hash) const {
  const uint32_t tag = static_cast<uint32_t>(hash);
  for (size_t slot = Home(hash);; slot = (slot + 1) & mask_) {
    const Slot& s = slots_[slot];
    if (s.row == kNone) return slot;
    if (s.hash == tag && Key(s.row) == key) return slot;
  }
}

RenamePlan::RenamePlan(const RenameRows& rows)
    : rows_(rows), sources_(rows, false, rows.Size()), targets_(rows, true, rows.Size()) {
  const size_t n = rows.Size();
  if (n >= kNone) throw std::length_error("too many rows to rename");

  // Keys and hashes first, so that the passes below can ask for table slots
  // ahead of use: with a million rows the tables live far from the cache. A
  // hash of 0 marks a row that cannot move at all.
  std::vector<uint64_t> oldHash(n, 0);
  std::vector<uint64_t> newHash(n, 0);
  size_t longestOldKey = 0;
  {
    Directories directories;
    PathKey oldKey(directories);
    PathKey newKey(directories);
    for (uint32_t r = 0; r < n; ++r) {
      if (!oldKey.Make(rows.Old(r)) || !newKey.Make(rows.New(r)) || oldKey.Key() == newKey.Key()) continue;
      if (oldKey.Built()) sources_.KeepKey(r, oldKey.Key());
      if (newKey.Built()) targets_.KeepKey(r, newKey.Key());
      oldHash[r] = HashOf(oldKey.Key());
      newHash[r] = HashOf(newKey.Key());
      longestOldKey = std::max(longestOldKey, oldKey.Key().size());
    }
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
    const size_t source = sources_.Probe(sources_.Key(r), oldHash[r]);
    if (sources_.RowAt(source) != kNone) continue;
    const size_t target = targets_.Probe(targets_.Key(r), newHash[r]);
    if (targets_.RowAt(target) != kNone) continue;
    sources_.Put(source, r, oldHash[r]);
    targets_.Put(target, r, newHash[r]);
    flags[r] = kMoving;
    longestOld = std::max(longestOld, rows.Old(r).size());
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
    const uint32_t s = sources_.Find(targets_.Key(r), newHash[r]);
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
  tempKey_.assign(longestOldKey + 64, '\0');
}

bool RenamePlan::Listed(std::string_view key) const {
  const uint64_t hash = HashOf(key);
  return sources_.Find(key, hash) != kNone || targets_.Find(key, hash) != kNone;
}

bool RenamePlan::ParkAside(uint32_t row) {
  const char* from = rows_.OldCStr(row);
  const size_t dir = DirectoryLength(rows_.Old(row));
  const std::string_view key = sources_.Key(row);
  const size_t keyDir = DirectoryLength(key);
  std::memcpy(temp_.data(), from, dir);
  std::memcpy(tempKey_.data(), key.data(), keyDir);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int len = std::snprintf(temp_.data() + dir, temp_.size() - dir, ".renvelo2-%ld-%u",
                                  static_cast<long>(::getpid()), tempSerial_++);
    std::memcpy(tempKey_.data() + keyDir, temp_.data() + dir, static_cast<size_t>(len));
    if (Listed(std::string_view(tempKey_.data(), keyDir + static_cast<size_t>(len)))) continue;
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
