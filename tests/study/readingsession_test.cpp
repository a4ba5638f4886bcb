// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/jamocomposer.h"
#include "study/readingsession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Tests the path from a pasted text to study material: ReadingSession::read splits it into words
// with said form, kana and syllables, and returns a message that is empty when nothing had to be
// changed. The cursor, syllable sheets and practice items are then checked against the words of
// the latest read. A second group drives JamoComposer key by key and unwinds it with backspace.
// Both classes hold state between calls, so the order of calls within a test matters.
std::vector<std::string> texts(const study::ReadingSession& session)
{
    std::vector<std::string> got;
    for (const auto& word : session.words())
        got.push_back(word.text);
    return got;
}

TEST(ReadingSession, GivesEachWordItsSaidFormGuideAndRules)
{
    study::ReadingSession session;
    EXPECT_EQ(session.read("국물이 맛있어요."), "");
    ASSERT_EQ(session.words().size(), 2u);
    const study::Word& soup = session.words()[0];
    EXPECT_EQ(soup.said, "궁무리");
    EXPECT_EQ(soup.kana, "クンムリ");
    EXPECT_TRUE(soup.saidDiffers());
    std::vector<std::string> rules;
    // The steps are searched for one rule name, not compared as a list, because other sound
    // changes may be recorded too: 국물이 becomes 궁무리 both by ㄱ turning to ㅇ before ㅁ and by ㄹ moving
    // into the next syllable.
    for (const auto& step : soup.steps)
        rules.push_back(step.rule);
    EXPECT_NE(std::find(rules.begin(), rules.end(), "鼻音化"), rules.end());
    EXPECT_EQ(soup.description(), "発音 [궁무리]、カナ クンムリ");
    ASSERT_EQ(soup.syllables.size(), 3u);
    EXPECT_EQ(soup.syllables[0].said, "궁");
    EXPECT_EQ(soup.syllables[0].kana, "クン");
    EXPECT_EQ(soup.syllables[2].said, "리");
    const study::Word& tasty = session.words()[1];
    // The full stop stays in the text and the said form but is dropped from the practice item, so
    // a word counts as the same item with or without punctuation.
    EXPECT_EQ(tasty.text, "맛있어요.");
    EXPECT_EQ(tasty.said, "마시써요.");
    EXPECT_EQ(tasty.item(), (practice::Item { practice::ItemKind::Word, "맛있어요" }));
}

// Every text is read as words that spaces separate; what is not Hangul is kept
// in its word and passed over by the cursor.
struct TextCase
{
    const char* name;
    const char* text;
    std::vector<std::string> words;
    std::vector<std::string> said;
    // True only for a word that follows a line break; the first word of the text has false.
    std::vector<bool> startsLine;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ReadText, IntoWordsWithTheirSaidForms)
{
    study::ReadingSession session;
    EXPECT_EQ(session.read(GetParam().text), "");
    EXPECT_EQ(texts(session), GetParam().words);
    std::vector<std::string> said;
    std::vector<bool> startsLine;
    for (const auto& word : session.words()) {
        said.push_back(word.said);
        startsLine.push_back(word.startsLine);
    }
    EXPECT_EQ(said, GetParam().said);
    EXPECT_EQ(startsLine, GetParam().startsLine);
}

// Only spaces and line breaks separate words here: the 。 in "타요。ソウル駅" leaves one word. A word
// without Hangul still gets an entry, its said form equal to its text.
const TextCase TextCases[] = {
    { "Menu", "김치찌개 8,000원\n된장찌개 7,500원\n국밥 9,000원",
        { "김치찌개", "8,000원", "된장찌개", "7,500원", "국밥", "9,000원" },
        { "김치찌개", "8,000원", "된장찌개", "7,500원", "국빱", "9,000원" },
        { false, false, true, false, true, false } },
    // A song-like text written for this test: a refrain that comes back.
    { "SongLike", "하늘에 별이 빛나요\n하늘에 별이 빛나요 밤에 노래해요",
        { "하늘에", "별이", "빛나요", "하늘에", "별이", "빛나요", "밤에", "노래해요" },
        { "하느레", "벼리", "빈나요", "하느레", "벼리", "빈나요", "바메", "노래해요" },
        { false, false, false, true, false, false, false, false } },
    { "MixedScripts", "東京에서 KTX를 타요。ソウル駅", { "東京에서", "KTX를", "타요。ソウル駅" },
        { "東京에서", "KTX를", "타요。ソウル駅" }, { false, false, false } },
    { "NoHangulAtAll", "Hello, 世界 123", { "Hello,", "世界", "123" }, { "Hello,", "世界", "123" },
        { false, false, false } },
};
INSTANTIATE_TEST_SUITE_P(Cases, ReadText, testing::ValuesIn(TextCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingSession, CutsALongTextAtTenThousandCharactersAndSaysSo)
{
    std::string text;
    // Both pieces are one character of three bytes, so the text has 10,001 characters. The first
    // 10,000 make 2,000 groups of 가가가가 and a space; the last character is a 가 that would begin
    // word 2,001 if it were not cut.
    for (int i = 0; i < 10001; ++i)
        text += i % 5 == 4 ? "\xE3\x80\x80" : "가"; // ideographic spaces between 가가가가
    study::ReadingSession session;
    const std::string message = session.read(text);
    EXPECT_NE(message.find("10,001"), std::string::npos) << message;
    EXPECT_NE(message.find("10,000"), std::string::npos) << message;
    EXPECT_EQ(session.characters(), study::MaxCharacters);
    EXPECT_EQ(session.words().size(), 2000u);
    // Dropping three bytes removes exactly that last 가. A text of exactly the limit passes without
    // a message, and the earlier warning does not carry over to this read.
    EXPECT_EQ(session.read(text.substr(0, text.size() - 3)), "");
}

TEST(ReadingSession, ReplacesInvalidUtf8AndSaysItOnce)
{
    study::ReadingSession session;
    // The leading byte order mark vanishes without being counted as an error. Each of the four bad
    // bytes becomes its own U+FFFD, yet the message comes once.
    const std::string message = session.read("\xEF\xBB\xBF안녕\xFF\xFE 하세요\xC0\xAF");
    EXPECT_EQ(message, "UTF-8 として読めない部分があったため「\xEF\xBF\xBD」に置き換えました。");
    EXPECT_EQ(
        texts(session), (std::vector<std::string> { "안녕\uFFFD\uFFFD", "하세요\uFFFD\uFFFD" }));
    // Replacement characters stay in the word's text but are not syllables, so the cursor has only
    // 안 and 녕 to stop at.
    EXPECT_EQ(session.words()[0].syllables.size(), 2u);
}

TEST(ReadingSession, CursorPassesOverWordsWithoutHangul)
{
    study::ReadingSession session;
    // The words are numbered 0 to 3 and a position is word, then syllable. Reading puts the cursor
    // on the first Hangul syllable, 한 at 1, 0, past the word 123.
    session.read("123 한국 abc 물");
    using P = study::Position;
    ASSERT_TRUE(session.cursor());
    EXPECT_EQ(*session.cursor(), (P { 1, 0 }));
    EXPECT_TRUE(session.next());
    EXPECT_EQ(*session.cursor(), (P { 1, 1 }));
    EXPECT_TRUE(session.next());
    EXPECT_EQ(*session.cursor(), (P { 3, 0 }));
    // At the last syllable next() refuses and leaves the cursor where it is: previous() then goes
    // from 물 back over abc to 국 at 1, 1.
    EXPECT_FALSE(session.next());
    EXPECT_TRUE(session.previous());
    EXPECT_EQ(*session.cursor(), (P { 1, 1 }));
    EXPECT_FALSE(session.setCursor({ 2, 0 }));
    session.read("abc");
    // A new read replaces the old position, and a text without Hangul has no cursor at all.
    EXPECT_FALSE(session.cursor());
}

TEST(ReadingSession, ASyllableSheetSaysHowItSoundsHere)
{
    study::ReadingSession session;
    session.read("국물");
    const study::SyllableSheet sheet = session.sheet({ 0, 0 });
    EXPECT_EQ(sheet.written, "국");
    EXPECT_EQ(sheet.said, "궁");
    EXPECT_EQ(sheet.soundHere, "この単語の中では [궁]（クン）と読みます。");
    ASSERT_EQ(sheet.letters.size(), 3u);
    EXPECT_EQ(sheet.letters[2].name, "기역");
}

// A word read is kept on the item the lessons keep it by: a one-syllable
// word is a syllable, and what is not Hangul is left out.
TEST(ReadingSession, TellsTheRecordAWordReadOnTheWordsItem)
{
    study::ReadingSession session;
    session.read("물 국물 국물!");
    // 국물 and 국물! map to equal items, and the repeat still gives an exposure of its own.
    const std::vector<practice::Item> items { { practice::ItemKind::Syllable, "물" },
        { practice::ItemKind::Word, "국물" }, { practice::ItemKind::Word, "국물" } };
    ASSERT_EQ(session.words().size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const practice::Exposed read = study::wordRead(session.words()[i]);
        EXPECT_EQ(read.kind, practice::ExposureKind::WordRead) << i;
        EXPECT_EQ(read.item, items[i]) << i;
    }
}

struct ComposeCase
{
    const char* name;
    std::vector<const char*> keys;
    std::vector<std::string> afterEachBackspace; // from the whole text down to empty
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const ComposeCase& c, std::ostream* os)
{
    *os << c.name;
}

class OnScreenKeys : public testing::TestWithParam<ComposeCase>
{
};

TEST_P(OnScreenKeys, ComposeSyllablesAndBackspaceByJamo)
{
    study::JamoComposer composer;
    for (const char* key : GetParam().keys)
        ASSERT_TRUE(composer.add(key)) << key;
    // The full text is recorded before the first backspace, and the loop ends when backspace()
    // finds nothing left to remove. A row therefore lists one more entry than it has keys: four
    // keys for 값 give five texts, the last one empty.
    std::vector<std::string> got { composer.text() };
    while (composer.backspace())
        got.push_back(composer.text());
    EXPECT_EQ(got, GetParam().afterEachBackspace);
}

// Removing a vowel gives its consonant back to the syllable before: 가가 returns to 각, and 일거 to 읽.
// The 괜찮아요 row also joins ㅗ and ㅐ into ㅙ, and ㄴ and ㅎ into the final ㄶ, each undone one key at a
// time.
const ComposeCase ComposeCases[] = {
    { "Gap", { "ㄱ", "ㅏ", "ㅂ", "ㅅ" }, { "값", "갑", "가", "ㄱ", "" } },
    { "Ikda", { "ㅇ", "ㅣ", "ㄹ", "ㄱ", "ㄷ", "ㅏ" },
        { "읽다", "읽ㄷ", "읽", "일", "이", "ㅇ", "" } },
    { "Gwaenchanayo", { "ㄱ", "ㅗ", "ㅐ", "ㄴ", "ㅊ", "ㅏ", "ㄴ", "ㅎ", "ㅇ", "ㅏ", "ㅇ", "ㅛ" },
        { "괜찮아요", "괜찮앙", "괜찮아", "괜찮ㅇ", "괜찮", "괜찬", "괜차", "괜ㅊ", "괜", "괘",
            "고", "ㄱ", "" } },
    { "AVowelTakesTheFinal", { "ㄱ", "ㅏ", "ㄱ", "ㅏ" }, { "가가", "각", "가", "ㄱ", "" } },
    { "ADoubleFinalSplits", { "ㅇ", "ㅣ", "ㄹ", "ㄱ", "ㅓ" },
        { "일거", "읽", "일", "이", "ㅇ", "" } },
};
INSTANTIATE_TEST_SUITE_P(Cases, OnScreenKeys, testing::ValuesIn(ComposeCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnScreenKeys, RefuseWhatIsNoKey)
{
    study::JamoComposer composer;
    // A double final is typed as its two consonants, as ㅂ and ㅅ are for 값, so the joined jamo is
    // refused as a key. Refused input must leave the composer empty.
    EXPECT_FALSE(composer.add("ㄳ"));
    EXPECT_FALSE(composer.add("가"));
    EXPECT_FALSE(composer.add("a"));
    EXPECT_TRUE(composer.empty());
}

} // namespace
