#include <gtest/gtest.h>

#include <random>

#include "rtl/TextTable.h"

namespace {

// The store against a plain vector of strings under a long random workload:
// sharing, compaction, row changes and splices must never alter a text.
TEST(TextTable, MatchesPlainStringsUnderRandomWrites) {
  TTextTable store(3);
  std::vector<String> plain;
  std::mt19937 rng(7);
  const String words[] = {u"", u"/dir/", u"/dir/", u"名前.txt", u"a", u"a much longer name for a file.tar.gz"};
  size_t rows = 0;
  for (int step = 0; step < 400'000; ++step) {
    const unsigned pick = rng() % 1000;
    if (pick == 0) {
      rows = rng() % 2000;
      store.SetRows(rows);
      plain.resize(rows * 3);
    } else if (pick < 20) {
      // Lines broken, joined and edited in place, as the name editor does.
      const size_t at = rows ? rng() % rows : 0, removed = rng() % 4, inserted = rng() % 4;
      const size_t gone = std::min(removed, rows - at);
      std::vector<String> texts(inserted * 3);
      for (String& text : texts) text = words[rng() % std::size(words)];
      store.SpliceRows(at, removed, std::vector<StringView>(texts.begin(), texts.end()));
      const auto where = plain.begin() + static_cast<ptrdiff_t>(at * 3);
      plain.erase(where, where + static_cast<ptrdiff_t>(gone * 3));
      plain.insert(plain.begin() + static_cast<ptrdiff_t>(at * 3), texts.begin(), texts.end());
      rows = rows - gone + inserted;
    } else if (rows > 0) {
      const size_t slot = rng() % (rows * 3);
      String text = words[rng() % std::size(words)];
      if (rng() % 3 == 0) text += IntToStr(step);
      store.Set(slot % 3, slot / 3, text);
      plain[slot] = text;
    }
  }
  ASSERT_EQ(store.Rows(), rows);
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(String(store.Get(i % 3, i / 3)), plain[i]) << i;
}

TEST(TextTable, ATextFromTheStoreItselfCanBeWrittenBack) {
  TTextTable store(2);
  store.SetRows(2);
  store.Set(0, 0, u"original text");
  store.Set(0, 1, u"another text");
  // Every write is another text than the cell holds, taken from the buffer it
  // goes into: 13 million characters written, so the buffer both grows (and
  // moves) under the text in hand and is compacted many times over.
  const size_t writes = 1'000'000;
  for (size_t i = 0; i < writes; ++i) store.Set(1, 0, store.Get(0, i % 2));
  EXPECT_EQ(store.Get(1, 0), u"another text");
  EXPECT_EQ(store.Get(0, 0), u"original text");
  EXPECT_EQ(store.Get(0, 1), u"another text");
  EXPECT_LT(store.BufferSize(), size_t{4} << 20) << "overwritten texts are reclaimed";
}

TEST(TextTable, RowsOfOneDirectoryShareItsText) {
  TTextTable store(3);
  store.SetRows(1000);
  for (size_t r = 0; r < 1000; ++r) store.Set(0, r, u"/home/someone/a directory of forty chars/");
  EXPECT_LT(store.BufferSize(), 100u);
  store.SetColumns(2, 1);
  EXPECT_EQ(store.Get(0, 999), u"/home/someone/a directory of forty chars/");
  store.SetRows(0);
  EXPECT_EQ(store.BufferSize(), 0u);
}

}  // namespace
