// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// 復習's session without a window: a real record in a temporary folder, on
// clocks the test sets.
#include "recordfixture.h"
#include "study/reviewsession.h"
#include "study/studyitems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using practice::Rating;
using study::ReviewSession;
using Stage = ReviewSession::Stage;

// Gives each test an open record and a monotonic clock that stands still until the test moves it.
// Sessions are made by session() and reach both through callbacks.
class Session : public practice::testing::RecordFixture
{
protected:
    // The base fixture is set up first, as opening the record relies on it. A record that fails to
    // open ends the test here, before its body can use a null pointer.
    void SetUp() override
    {
        RecordFixture::SetUp();
        record = open();
        ASSERT_NE(record, nullptr);
    }

    // Both callbacks read the fixture's members at the time of the call, so moving steady after
    // the session was made is seen by it. They hold the fixture's address, so the session must
    // stay within the test.
    ReviewSession session()
    {
        return ReviewSession([this] { return record.get(); }, [this] { return steady; });
    }

    // The index of text among the session's choices; -1 when not offered.
    static int indexOf(const ReviewSession& s, const std::string& text)
    {
        const auto& c = s.choices();
        const auto at = std::find(c.begin(), c.end(), text);
        return at == c.end() ? -1 : int(at - c.begin());
    }
    // Gives the first choice that is not the right one: index 0, or 1 when the right one comes
    // first. It needs at least two choices, which a listening card has.
    static int wrongIndex(const ReviewSession& s, const std::string& right)
    {
        return indexOf(s, right) == 0 ? 1 : 0;
    }

    std::unique_ptr<practice::Record> record;
    std::chrono::steady_clock::time_point steady {};
};

// One way through a listening card: whether the sound is heard again before answering, whether the
// answer is right, and the rating that must follow.
struct AnswerPath
{
    const char* name;
    bool replayFirst;
    bool right;
    Rating rating;
};

void PrintTo(const AnswerPath& path, std::ostream* out)
{
    *out << path.name;
}

class ListeningAnswers : public Session, public ::testing::WithParamInterface<AnswerPath>
{
};

// Takes one card from loading to its verdict and compares what the session reports with what the
// record's tables hold.
TEST_P(ListeningAnswers, RateByTheRuleAndKeepHowLongItTook)
{
    show(*record, "마");
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Listening);
    ASSERT_EQ(s.card()->item.text, "마");
    EXPECT_EQ(s.recording(), study::recordingOf("마"));
    ASSERT_NE(indexOf(s, "마"), -1);
    if (GetParam().replayFirst) {
        EXPECT_TRUE(s.playAgain());
    }
    // The clock moves only here, between loading the card and choosing, so the time stored with
    // the answer must be exactly these 1500 ms.
    steady += std::chrono::milliseconds(1500);
    const int k = GetParam().right ? indexOf(s, "마") : wrongIndex(s, "마");
    const std::optional<ReviewSession::Verdict> verdict = s.choose(k);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->correct, GetParam().right);
    EXPECT_EQ(verdict->rating, GetParam().rating);
    EXPECT_EQ(s.stage(), Stage::Answered);
    EXPECT_EQ(s.chosen(), s.choices()[std::size_t(k)]);
    // The log keeps the rating as the enum's number. Reordering the values of Rating would change
    // what stored logs mean.
    EXPECT_EQ(peek("SELECT rating FROM review_log"), int(GetParam().rating));
    EXPECT_EQ(peek("SELECT answer_ms FROM answers"), 1500);
    // Answered once: a second choice changes nothing.
    EXPECT_FALSE(s.choose(k));
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 1);
}

// Hearing the sound again lowers a right answer from Good to Hard, while a wrong one is Again
// either way.
INSTANTIATE_TEST_SUITE_P(Paths, ListeningAnswers,
    ::testing::Values(AnswerPath { "RightAtOnceIsGood", false, true, Rating::Good },
        AnswerPath { "RightAfterHearingAgainIsHard", true, true, Rating::Hard },
        AnswerPath { "WrongIsAgain", false, false, Rating::Again },
        AnswerPath { "WrongAfterHearingAgainIsAgain", true, false, Rating::Again }),
    [](const ::testing::TestParamInfo<AnswerPath>& info) { return info.param.name; });

// The sound may still be played once the card is answered, but this must not count as a replay, or
// the rating already stored would no longer agree with the session's state.
TEST_F(Session, HearingAgainAfterTheAnswerChangesNoRating)
{
    show(*record, "마");
    ReviewSession s = session();
    s.loadNext();
    ASSERT_TRUE(s.choose(indexOf(s, "마")));
    EXPECT_TRUE(s.playAgain()) << "heard again after the verdict";
    EXPECT_FALSE(s.replayed());
    EXPECT_EQ(peek("SELECT rating FROM review_log"), int(Rating::Good));
}

// The card is first heard again and missed, so both the replay and the choice are there to be
// cleared. If the replay survived the undo, the right answer after it would come out as Hard
// instead of Good.
TEST_F(Session, UndoTakesTheRatingBackAndAsksTheCardAfresh)
{
    show(*record, "마");
    ReviewSession s = session();
    s.loadNext();
    ASSERT_TRUE(s.playAgain());
    const int wrong = wrongIndex(s, "마");
    ASSERT_TRUE(s.choose(wrong));
    // The result has two parts: record tells whether there was a record to work on, card which
    // card came back. Nothing left to undo therefore differs from having no record.
    const ReviewSession::Undone undone = s.undo();
    EXPECT_TRUE(undone.record);
    ASSERT_TRUE(undone.card);
    EXPECT_EQ(undone.card->item.text, "마");
    EXPECT_EQ(s.stage(), Stage::Listening);
    EXPECT_FALSE(s.replayed()) << "hearing it before the undo does not make the next answer 難しい";
    EXPECT_TRUE(s.chosen().empty());
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 0);
    // Right now, not heard again: 正解.
    const std::optional<ReviewSession::Verdict> verdict = s.choose(indexOf(s, "마"));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->rating, Rating::Good);
    // Nothing more to take back after taking back the last one.
    ASSERT_TRUE(s.undo().card);
    const ReviewSession::Undone nothing = s.undo();
    EXPECT_TRUE(nothing.record);
    EXPECT_FALSE(nothing.card);
}

TEST_F(Session, AWordIsReadItsAnswerShownThenRatedAndTheNextLoaded)
{
    // A played word is entered straight into the record, which makes it a card to be read; no
    // window or lesson is needed.
    record->record(practice::Exposed {
        practice::ExposureKind::WordPlayed, { practice::ItemKind::Word, "아이" }, {} });
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Reading);
    EXPECT_TRUE(s.choices().empty());
    EXPECT_FALSE(s.choose(0)) << "a reading card has no choices";
    EXPECT_FALSE(s.playAgain()) << "nothing plays before the answer is shown";
    EXPECT_FALSE(s.rate(Rating::Good)) << "no rating before the answer is shown";
    // Showing the answer also returns what each rating would lead to, in the order of the ratings:
    // the first entry falls due before the last, and index 3 belongs to Easy.
    const auto next = s.showAnswer();
    ASSERT_TRUE(next);
    EXPECT_EQ(s.stage(), Stage::AnswerShown);
    EXPECT_LT((*next)[0].due, (*next)[3].due);
    EXPECT_TRUE(s.playAgain());
    // Rating a reading card returns it with its new due time and loads the next one by itself. As
    // this was the sole card, the session is empty right after, without a call to goOn.
    const std::optional<practice::DeckCard> rated = s.rate(Rating::Easy);
    ASSERT_TRUE(rated);
    EXPECT_EQ(rated->item.text, "아이");
    EXPECT_EQ(rated->memory.due, (*next)[3].due) << "the preview is what the rating gives";
    EXPECT_EQ(s.stage(), Stage::Empty);
    EXPECT_FALSE(s.card());
}

// A word has either a recording or a text for the voice, and the other of the two is empty. 아이 has
// a recording, 책상 has none and is spoken. Playing it is refused before the answer is shown in both
// cases, since the sound would give the reading away.
TEST_F(Session, AWordNoLessonRecordedIsSpokenByTheVoice)
{
    for (const char* word : { "아이", "책상" })
        record->record(practice::Exposed {
            practice::ExposureKind::WordPlayed, { practice::ItemKind::Word, word }, {} });
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.card()->item.text, "아이");
    EXPECT_FALSE(s.recording().empty());
    EXPECT_TRUE(s.spoken().empty()) << "a lesson word is heard by its recording";
    ASSERT_TRUE(s.showAnswer());
    ASSERT_TRUE(s.rate(Rating::Good));
    ASSERT_EQ(s.card()->item.text, "책상");
    EXPECT_TRUE(s.recording().empty());
    EXPECT_EQ(s.spoken(), "책상");
    EXPECT_FALSE(s.playAgain()) << "not before its answer is shown";
    ASSERT_TRUE(s.showAnswer());
    EXPECT_TRUE(s.playAgain());
}

// A consonant has no sound to play alone, so ㅁ is heard through the recording of 마.
TEST_F(Session, ALetterIsReadAndHeardInItsSyllable)
{
    record->record(practice::Exposed {
        practice::ExposureKind::DemonstrationWatched, { practice::ItemKind::Letter, "ㅁ" }, {} });
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Reading);
    EXPECT_FALSE(s.recording().empty());
    EXPECT_EQ(s.recording(), study::recordingOf("마"));
    EXPECT_TRUE(s.spoken().empty());
}

TEST_F(Session, AMissedSyllableIsOfferedAgainNextTime)
{
    show(*record, "거");
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Listening);
    const int wrong = wrongIndex(s, "거");
    // Copied before choosing, because the list it comes from is replaced when the card is loaded
    // again.
    const std::string missed = s.choices()[std::size_t(wrong)];
    ASSERT_TRUE(s.choose(wrong));
    // With one card in the record, going on brings the same one back. Its new choices must hold
    // the syllable just missed, so the session has to remember the wrong answer from one showing
    // to the next.
    ASSERT_TRUE(s.goOn());
    ASSERT_EQ(s.stage(), Stage::Listening) << "back at once, by the learn-ahead";
    EXPECT_NE(indexOf(s, missed), -1) << missed;
}

// What a writing card must give for one text: its reading in kana, what sort of character it is,
// and the syllable whose recording is heard.
struct WritingCase
{
    const char* name;
    const char* text;
    const char* reading;
    ReviewSession::Written written;
    const char* heardIn; // the recording plays this; empty: the letter's own page's sound
};

void PrintTo(const WritingCase& c, std::ostream* out)
{
    *out << c.name;
}

class WritingCards : public Session, public ::testing::WithParamInterface<WritingCase>
{
};

// What 書いてみよう wrote comes back to be written: heard and read in kana,
// never shown, its strokes due one by one from the first.
TEST_P(WritingCards, AreHeardAndReadThenWrittenFromTheFirstStroke)
{
    const WritingCase& c = GetParam();
    // Rating an item that has no card yet creates one, and Again brings it back soon enough for
    // loadNext to pick it.
    record->rateItem({ practice::ItemKind::Writing, c.text }, Rating::Again);
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Writing);
    EXPECT_EQ(s.card()->item.text, c.text);
    EXPECT_EQ(s.reading(), c.reading);
    EXPECT_EQ(s.written(), c.written);
    EXPECT_EQ(s.recording(), study::writingRecordingOf(c.text));
    // The row with an empty syllable skips this comparison; its recording is still checked against
    // writingRecordingOf and must not be empty.
    if (*c.heardIn) {
        EXPECT_EQ(s.recording(), study::recordingOf(c.heardIn));
    }
    EXPECT_FALSE(s.recording().empty());
    EXPECT_TRUE(s.choices().empty());
    ASSERT_NE(s.writing(), nullptr);
    EXPECT_EQ(s.writing()->next(), 0u);
    EXPECT_FALSE(s.writing()->expected().empty());
    EXPECT_TRUE(s.playAgain()) << "Space plays it again while writing";
    // A writing card is rated by its strokes. Until the last one is written there is no rating,
    // and the calls that belong to reading cards are refused at this stage.
    EXPECT_FALSE(s.rateWritten()) << "not before the last stroke";
    EXPECT_FALSE(s.showAnswer());
    EXPECT_FALSE(s.rate(Rating::Good));
}

// A consonant is read and heard with ㅏ, so ㄱ is カ and sounds as 가. A vowel takes the silent ㅇ, so
// ㅓ sounds as 어.
INSTANTIATE_TEST_SUITE_P(Session, WritingCards,
    ::testing::Values(
        WritingCase { "AConsonant", "ㄱ", "カ", ReviewSession::Written::Consonant, "가" },
        WritingCase { "AVowel", "ㅓ", "オ", ReviewSession::Written::Vowel, "어" },
        // Added in 第２課: the sound its description plays.
        WritingCase { "ALetterOfLesson2", "ㅑ", "ヤ", ReviewSession::Written::Vowel, "" },
        WritingCase { "ASyllable", "마", "マ", ReviewSession::Written::Syllable, "마" }),
    [](const auto& info) { return std::string(info.param.name); });

// The misses are made on the one stroke of ㄴ, so the number of strokes right at the first try can
// be only 1 or 0.
struct WrittenCase
{
    const char* name;
    int misses; // on the first stroke, drawn the wrong way round
    Rating rating;
    int rightFirstTry;
};

void PrintTo(const WrittenCase& c, std::ostream* out)
{
    *out << c.name;
}

class WrittenLetters : public Session, public ::testing::WithParamInterface<WrittenCase>
{
};

// Each stroke judged as in 書いてみよう (a reversed one refused, the third
// miss a hint), the letter rated by the same rule with its strokes kept;
// undo asks for it afresh and takes the strokes back.
TEST_P(WrittenLetters, AreRatedByTheirMissesWithTheirStrokes)
{
    const WrittenCase& c = GetParam();
    // ㄴ has a single stroke, so the first one accepted completes the letter and allows the rating.
    record->rateItem({ practice::ItemKind::Writing, "ㄴ" }, Rating::Again);
    ReviewSession s = session();
    s.loadNext();
    ASSERT_EQ(s.stage(), Stage::Writing);
    strokes::Writing& writing = *s.writing();
    // The expected stroke itself serves as the learner's. It is a copy, as the writing it came
    // from is replaced by the undo further down and the stroke is needed again after that.
    const strokes::Stroke stroke = writing.expected().front();
    const strokes::Stroke reversed(stroke.rbegin(), stroke.rend());
    for (int k = 0; k < c.misses; ++k) {
        const strokes::Writing::Outcome refused
            = writing.submit(reversed, strokes::JudgeOptions {});
        EXPECT_EQ(refused.judgement.verdict, strokes::Verdict::WrongDirection);
        // The hint comes with the miss that reaches the limit and not with the ones before it. Of
        // three misses only the last, k = 2, brings it.
        EXPECT_EQ(refused.hint, k + 1 == strokes::Writing::MissesBeforeHint);
    }
    ASSERT_TRUE(writing.submit(stroke, strokes::JudgeOptions {}).done);
    const std::optional<ReviewSession::Verdict> verdict = s.rateWritten();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->rating, c.rating);
    EXPECT_EQ(verdict->correct, c.misses == 0);
    EXPECT_EQ(s.stage(), Stage::Answered);
    EXPECT_FALSE(s.rateWritten()) << "rated once";
    // The newest row is read, so a rating logged when the card was made does not get in the way.
    EXPECT_EQ(peek("SELECT rating FROM review_log ORDER BY id DESC LIMIT 1"), int(c.rating));
    // Packs two columns into the one number that peek returns: 11 means one stroke, right at the
    // first try, and 1 means one stroke that needed more tries.
    EXPECT_EQ(peek("SELECT first_try * 10 + strokes FROM writings"), c.rightFirstTry * 10 + 1);

    // The undo must remove the stored strokes together with the rating and start an empty writing,
    // so the session is asked for its writing again and the old reference is left alone.
    ASSERT_TRUE(s.undo().card);
    EXPECT_EQ(s.stage(), Stage::Writing);
    ASSERT_NE(s.writing(), nullptr);
    EXPECT_EQ(s.writing()->next(), 0u) << "written afresh";
    EXPECT_EQ(s.writing()->totalMisses(), 0);
    EXPECT_EQ(peek("SELECT count(*) FROM writings"), 0);
    ASSERT_TRUE(s.writing()->submit(stroke, strokes::JudgeOptions {}).done);
    ASSERT_TRUE(s.rateWritten());
    EXPECT_TRUE(s.goOn());
}

INSTANTIATE_TEST_SUITE_P(Session, WrittenLetters,
    ::testing::Values(WrittenCase { "RightAtOnceGood", 0, Rating::Good, 1 },
        WrittenCase { "OneMissHard", 1, Rating::Hard, 0 },
        WrittenCase { "ThreeMissesAgain", 3, Rating::Again, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// Without a record each step is refused quietly. Here undo reports that the record itself is
// missing, unlike an undo with nothing left to take back.
TEST(SessionWithoutRecord, StaysAtNoRecordAndDoesNothing)
{
    int asked = 0;
    ReviewSession s([&asked] {
        ++asked;
        return static_cast<practice::Record*>(nullptr);
    });
    s.loadNext();
    EXPECT_EQ(s.stage(), Stage::NoRecord);
    EXPECT_FALSE(s.choose(0));
    EXPECT_FALSE(s.showAnswer());
    EXPECT_FALSE(s.undo().record);
    EXPECT_GT(asked, 0) << "asked again at each step: the record opens on first need";
}

// The text a review card can show for a word. Empty fields are expected answers too: no meaning or
// page for a word from no lesson.
struct WordCase
{
    const char* name;
    const char* word;
    const char* meaning;
    const char* said; // empty: said as written
    const char* page;
};

void PrintTo(const WordCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordCards : public ::testing::TestWithParam<WordCase>
{
};

// The three lookups depend on the word alone and need neither a session nor a record.
TEST_P(WordCards, KnowMeaningSaidFormAndPage)
{
    EXPECT_EQ(study::meaningOf(GetParam().word), GetParam().meaning);
    EXPECT_EQ(study::saidFormOf(GetParam().word), GetParam().said);
    EXPECT_EQ(study::pageOf(GetParam().word), GetParam().page);
}

// In 국물 the ㄱ before ㅁ is said as ㅇ, and in 읽다 the double final is said as ㄱ with a tense ㄸ after
// it. 아이 and 출구 are said as written, so their said form stays empty.
INSTANTIATE_TEST_SUITE_P(Words, WordCards,
    ::testing::Values(
        WordCase { "Lesson1Word", "아이", "子供", "", "第１課「母音だけでできた単語」" },
        WordCase { "Lesson2Vowels", "시계", "時計", "시게", "第２課「練習２－１」" },
        WordCase { "Nasalised", "국물", "スープ・汁", "궁물", "第２課「発音の変化」" },
        WordCase { "DoubleFinal", "읽다", "読む", "익따", "第２課「パッチム」" },
        WordCase { "StreetCard", "출구", "出口", "", "第２課「練習：街で読む」" },
        // No lesson's word: the engine's said form alone.
        WordCase { "FromTheEngine", "책상", "", "책쌍", "" }),
    [](const ::testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// A syllable that is asked, the learner's last wrong choice for it (empty when there is none), and
// syllables that must or must not be among the choices.
struct ChoiceCase
{
    const char* name;
    const char* asked;
    const char* lastChosen;
    std::vector<std::string> offered; // all of these among the choices
    std::vector<std::string> notOffered;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListeningChoices : public ::testing::TestWithParam<ChoiceCase>
{
};

// The rules that hold for any syllable come first: four choices or more, up to MaxChoices, in
// order and without repeats. The row's own lists follow; choices that neither list names are
// allowed.
TEST_P(ListeningChoices, OfferWhatJapaneseEarsMergeAndNothingElseThatIsMerged)
{
    const std::vector<std::string> choices
        = study::listeningChoices(GetParam().asked, GetParam().lastChosen);
    EXPECT_GE(choices.size(), 4u);
    EXPECT_LE(choices.size(), study::MaxChoices);
    EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end()));
    EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size());
    for (const std::string& s : GetParam().offered)
        EXPECT_NE(std::find(choices.begin(), choices.end(), s), choices.end()) << s;
    for (const std::string& s : GetParam().notOffered)
        EXPECT_EQ(std::find(choices.begin(), choices.end(), s), choices.end()) << s;
}

// 거 merges in two ways, ㅓ with ㅗ and ㄱ with ㅋ and ㄲ, which makes two times three, or six choices.
// 마 merges with nothing and is filled up to four. With 요 missed as 오, each brings its vowel
// partner, 여 and 어. 애 and 에 sound alike, so having both would leave no way to hear the right one;
// an earlier choice of 에 does not bring it back.
INSTANTIATE_TEST_SUITE_P(Syllables, ListeningChoices,
    ::testing::Values(
        ChoiceCase { "EoOAndThreeStops", "거", "", { "거", "고", "커", "코", "꺼", "꼬" }, {} },
        ChoiceCase { "EuU", "으", "", { "으", "우" }, {} },
        ChoiceCase { "YeoYo", "요", "", { "요", "여" }, {} },
        ChoiceCase { "DentalStops", "타", "", { "다", "타", "따" }, {} },
        ChoiceCase { "LabialStops", "뽀", "", { "보", "포", "뽀", "버", "퍼", "뻐" }, {} },
        ChoiceCase { "Affricates", "지", "", { "지", "치", "찌" }, {} },
        ChoiceCase { "Sibilants", "사", "", { "사", "싸" }, {} },
        ChoiceCase { "AeAndENotMerged", "매", "", { "매" }, { "메" } },
        ChoiceCase { "NothingToMergeStillFour", "마", "", { "마" }, {} },
        // The learner's miss first, then what it merges with, vowel first.
        ChoiceCase { "YoMissedAsO", "요", "오", { "요", "오", "여", "어" }, {} },
        ChoiceCase { "AMissedAsEo", "아", "어", { "아", "어", "오" }, {} },
        ChoiceCase { "MissAmongManyMerges", "거", "바", { "거", "바", "고" }, {} },
        ChoiceCase { "AFinalMissedAsAnother", "감", "간", { "감", "간", "강" }, {} },
        ChoiceCase { "EChosenForAeIsNoMiss", "애", "에", { "애" }, { "에" } }),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

} // namespace
