#pragma once
// A directory of real files for rename tests, removed with all it holds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

class TempTree {
 public:
  explicit TempTree(const std::string& base = "/tmp") {
    std::string pattern = base + "/renvelo2-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed under " + base);
    root_ = pattern;
  }
  ~TempTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The root, without a final "/".
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // "x/" makes a directory, anything else a file holding content.
  void Make(const std::string& relative, const std::string& content = "") const {
    if (!relative.empty() && relative.back() == '/') {
      std::filesystem::create_directories(Path(relative));
      return;
    }
    std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << content;
  }
  void Make(const std::map<std::string, std::string>& entries) const {
    for (const auto& [relative, content] : entries) Make(relative, content);
  }

  // Every entry below the root, named as Make takes it: a directory as "x/"
  // with no content, a file with its content, anything else marked "?".
  std::map<std::string, std::string> Snapshot() const {
    const std::string other = "?";
    std::map<std::string, std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      std::string relative = e.path().native().substr(root_.size() + 1);
      if (e.is_symlink()) {
        entries[relative] = other;
      } else if (e.is_directory()) {
        relative.push_back('/');
        entries[relative].clear();
      } else if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        entries[relative] = content.str();
      } else {
        entries[relative] = other;
      }
    }
    return entries;
  }

 private:
  std::string root_;
};
