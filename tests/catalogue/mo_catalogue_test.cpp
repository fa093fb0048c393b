// The compiled catalogues the front ends read: a file as msgfmt writes it
// gives its translations; one cut short or with any length or offset out of
// its bounds gives nothing, and the game stays in English.

#include "catalogue/mo_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace morvo::catalogue {
namespace {

using Bytes = std::vector<std::uint8_t>;

void putWord(Bytes& bytes, std::uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A catalogue of (English, translation) pairs laid out as msgfmt does: the
// header of seven words, the two tables, then the texts, each NUL-ended.
Bytes moFile(const std::vector<std::pair<std::string, std::string>>& texts,
             bool bigEndian = false) {
  const auto count = static_cast<std::uint32_t>(texts.size());
  const std::uint32_t englishTable = 28;
  const std::uint32_t translationTable = englishTable + 8 * count;
  std::uint32_t offset = translationTable + 8 * count;
  Bytes bytes;
  for (std::uint32_t word : {0x950412deu, 0u, count, englishTable, translationTable, 0u, 0u}) {
    putWord(bytes, word, bigEndian);
  }
  std::string strings;
  Bytes translationEntries;
  for (int column : {0, 1}) {
    Bytes& entries = column == 0 ? bytes : translationEntries;
    for (const auto& pair : texts) {
      const std::string& text = column == 0 ? pair.first : pair.second;
      putWord(entries, static_cast<std::uint32_t>(text.size()), bigEndian);
      putWord(entries, offset, bigEndian);
      strings += text + '\0';
      offset += static_cast<std::uint32_t>(text.size()) + 1;
    }
  }
  bytes.insert(bytes.end(), translationEntries.begin(), translationEntries.end());
  bytes.insert(bytes.end(), strings.begin(), strings.end());
  return bytes;
}

const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Game", "Spiel"},
    {"Grand Master", "Großmeister"},
    {"Pass", ""},
    {"You: %d", "Du: %d"},
};

const Translations kRead = {
    {"Game", "Spiel"}, {"Grand Master", "Großmeister"}, {"You: %d", "Du: %d"}};

TEST(MoCatalogue, ReadsTheTranslationsInEitherByteOrder) {
  EXPECT_EQ(parseMoCatalogue(moFile(kTexts)), kRead);
  EXPECT_EQ(parseMoCatalogue(moFile(kTexts, true)), kRead);
}

TEST(MoCatalogue, EveryCutOfTheFileGivesNothing) {
  const Bytes whole = moFile(kTexts);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(parseMoCatalogue({whole.data(), size}), std::nullopt) << size;
  }
}

TEST(MoCatalogue, LengthsAndOffsetsOutOfBoundsGiveNothing) {
  struct Case {
    std::size_t at;  // a byte of the file, changed to 0xff
    const char* what;
  };
  const Case cases[] = {
      {0, "magic"},
      {6, "major revision"},
      {11, "count"},
      {15, "English table"},
      {19, "translation table"},
      {31, "length of an English text"},
      {35, "offset of an English text"},
      {28 + 8 * 5 + 11, "length of a translation"},
      {28 + 8 * 5 + 15, "offset of a translation"},
  };
  for (const Case& c : cases) {
    Bytes broken = moFile(kTexts);
    broken[c.at] = 0xff;
    EXPECT_EQ(parseMoCatalogue(broken), std::nullopt) << c.what;
  }
}

// A catalogue of `count` entries whose English and translation are windows
// of `window` bytes into one blob of printable text, entry i's English at
// offset i and its translation at offset i + 1: every text is distinct, and
// they share their bytes.
Bytes overlappingWindows(std::uint32_t count, std::uint32_t window) {
  const std::uint32_t englishTable = 28;
  const std::uint32_t translationTable = englishTable + 8 * count;
  const std::uint32_t blob = translationTable + 8 * count;
  Bytes bytes;
  for (std::uint32_t word : {0x950412deu, 0u, count, englishTable, translationTable, 0u, 0u}) {
    putWord(bytes, word, false);
  }
  for (std::uint32_t shift : {0u, 1u}) {
    for (std::uint32_t i = 0; i < count; ++i) {
      putWord(bytes, window, false);
      putWord(bytes, blob + i + shift, false);
    }
  }
  for (std::uint32_t i = 0; i < count + window + 1; ++i) {
    bytes.push_back(static_cast<std::uint8_t>('a' + (i * 7) % 26));
  }
  bytes.push_back(0);
  return bytes;
}

TEST(MoCatalogue, TextsThatShareTheirBytesGiveNothing) {
  // Read as they point, these would make a catalogue hundreds of times the
  // file's size.
  EXPECT_EQ(parseMoCatalogue(overlappingWindows(512, 2048)), std::nullopt);
  EXPECT_EQ(parseMoCatalogue(overlappingWindows(2, 40)), std::nullopt);
  // One entry alone has nothing to share with.
  EXPECT_EQ(parseMoCatalogue(overlappingWindows(1, 40))->size(), 1u);
}

TEST(MoCatalogue, AFileOverTheBoundGivesNothing) {
  Bytes padded = moFile(kTexts);
  padded.resize(kMaxCatalogueBytes, 0);
  EXPECT_EQ(parseMoCatalogue(padded), kRead);
  padded.push_back(0);
  EXPECT_EQ(parseMoCatalogue(padded), std::nullopt);
}

TEST(MoCatalogue, PairsThatAreNotUtf8AreLeftOut) {
  struct Case {
    std::string text;
    bool kept;
  };
  const Case cases[] = {
      {"Gro\xc3\x9fmeister", true},
      {"\xe6\x97\xa5\xe6\x9c\xac", true},
      {"\xf0\x9f\x82\xa1", true},
      {"Gro\xdfmeister", false},    // Latin-1
      {"\xc0\xaf", false},          // overlong
      {"\xe0\x80\xaf", false},      // overlong
      {"\xed\xa0\x80", false},      // surrogate
      {"\xe6\x97", false},          // cut short
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\x9f", false},              // stray continuation
  };
  for (const Case& c : cases) {
    for (bool inEnglish : {false, true}) {
      const auto pair = inEnglish ? std::pair{c.text, std::string("Spiel")}
                                  : std::pair{std::string("Game"), c.text};
      const std::optional<Translations> read = parseMoCatalogue(moFile({pair, {"Pass", "Passe"}}));
      ASSERT_TRUE(read) << c.text;
      EXPECT_EQ(read->size(), c.kept ? 2u : 1u) << c.text << (inEnglish ? " in English" : "");
      EXPECT_EQ(read->count("Pass"), 1u);
    }
  }
}

}  // namespace
}  // namespace morvo::catalogue
