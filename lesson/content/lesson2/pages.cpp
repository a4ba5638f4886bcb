// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/pages.h"

#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lesson2/words.h"

namespace lesson::content::lesson2 {

namespace {

// Goes with a demonstration page that has no speaker rows, here ヤ行の母音 alone. When rows are added
// to that page's table, its entry in Pages has to change to DemonstrationAndRowsSteps, as nothing
// ties the text to the table.
constexpr const char* DemonstrationSteps
    = "説明ボタンをクリックすると，筆順が示された後，発音が聞けます。";

// The pages whose letters have rows under them.
constexpr const char* DemonstrationAndRowsSteps
    = "説明ボタンをクリックすると，筆順が示された後，発音が聞けます。下の段のスピーカをクリック"
      "すると，その段の音が順に聞けます。";

// Shared by the three quizzes. It begins at the sound already heard, so each quiz's explanation
// has to say that 出題 comes first. The last sentence describes the 選んだ音 and 正しい音 buttons that
// comparison() lays out in quizzes.cpp; if those go or change their use, this text has to follow.
constexpr const char* QuizSteps
    = "聞こえた音のボタンをクリックすると正誤が判定されます。間違えたときは正しい音節が示され，"
      "選んだ音と正しい音を聞き比べられます。";

// Shared by the three word lists. The sentence on maroon words holds because wordList() in
// words.cpp sets sinoKoreanInMaroon for each of them; a list built without it would need other
// steps. 練習２－２ shows the same sentence although none of its words carries the mark.
constexpr const char* WordSteps
    = "単語をクリックすると発音が聞けます。プレイボタンでもう一度聞けます。"
      "濃い赤（えんじ色）の単語は漢字語（漢字で書ける語）です。";

// Shared by both charts, whose rows each have a consonant and its cells. The adjacent literals are
// joined with nothing between them, so the break in the source puts neither a space nor a new line
// into the text. A page keeps only a pointer to its steps, which is enough because literals live
// as long as the program.
constexpr const char* ChartSteps
    = "子音のボタンをクリックすると，その行の音節が順に発音されます。音節をクリックすると，"
      "その音節だけが聞けます。";

} // namespace

// clang-format off
const std::array<Page, 14> Pages = { {
    { "ヤ行の母音", Family::Demonstration,
      "ㅏ ㅓ ㅗ ㅜ ㅐ ㅔの短い棒を二本にすると，前に軽い「イ」が付いてヤ行の音になります。",
      DemonstrationSteps, "YVowelPage", &YVowelPage },
    { "母音の聞き分け２", Family::Quiz,
      "出題ボタンを押すと，ヤ行の母音か，「イ」の付かない元の母音（야と아，여と어，요と오，유と우）"
      "が聞こえます。", QuizSteps, "YVowelQuiz", &YVowelQuiz },
    { "二重母音", Family::Demonstration,
      "二つの母音を一息で続けて発音します。ㅙ ㅚ ㅞは，今のソウルの発音ではどれも「ウェ」で，"
      "区別しません（録音も同じ音です）。ㅢには[w]が入らず，ㅡからㅣへ移ります。",
      DemonstrationAndRowsSteps, "DiphthongPage", &DiphthongPage },
    { "濃音", Family::Demonstration,
      "濃音は，喉を詰めて，息を出さずに強く発音する音です。「まっか」「やった」のように，前に小さい"
      "「っ」があるつもりで言うと近くなります。平音ㄱ ㄷ ㅂ ㅈは，語の初めでは声が付かず，가は"
      "「ガ」より「カ」に近く，低く柔らかく始まります。語の中の母音の間では声が付き，야구[야구]の"
      "ㄱは「ガ」に近くなります。平音・激音・濃音を聞き分ける大きな手がかりは声の高さです。ㄱ ㄷ ㅂ ㅈで"
      "始まる音節は低く，激音と濃音，それにㅅ ㅎで始まる音節は高く始まります。",
      DemonstrationAndRowsSteps, "TensePage", &TensePage },
    { "平音・激音・濃音の聞き分け", Family::Quiz,
      "出題ボタンを押すと，가 카 까のような組のどれかが聞こえます。語の初めの平音は声が付かず，"
      "低く柔らかく始まります（가は「カ」に近い）。息が強く出て高く始まれば激音，息が出ずに高く"
      "始まれば濃音です。사と싸はどちらも高く始まります：사は息が漏れるように柔らかく，싸は喉を"
      "詰めて鋭く始まり，「ス」の音が長く強く続きます。", QuizSteps, "ConsonantQuiz",
      &ConsonantQuiz },
    { "パッチム", Family::Finals,
      "音節の最後の子音をパッチム（받침）と言います。書く文字は多くても，発音はㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇの"
      "七つだけです。日本語の「ん」にあたるものが三つ（ㄴ ㅁ ㅇ），「っ」にあたるものが三つ（ㄱ ㄷ ㅂ）"
      "あり，唇で閉じるか，舌のどこで閉じるかで区別します。ㄱ ㄷ ㅂは，閉じたまま離さずに"
      "終わります（息を破裂させません）。",
      "文字や単語をクリックすると発音が聞けます。", "Finals", &Finals },
    { "パッチムの聞き分け", Family::Quiz,
      "出題ボタンを押すと，パッチムだけが違う音節のどれかが聞こえます。唇を閉じたか（ㅁ ㅂ），舌先が"
      "歯茎についたか（ㄴ ㄷ），舌の根元で止めたか（ㅇ ㄱ）に気をつけて聞いてください。",
      QuizSteps, "FinalQuiz", &FinalQuiz },
    { "発音の変化", Family::SoundChanges,
      "ハングルは，書いたとおりに発音しないことがあります。よく出会う変化を，書いた形と発音する形"
      "（[ ]の中）で示します。", "単語をクリックすると発音が聞けます。",
      "SoundChanges", &SoundChangesPage },
    { "練習２－１", Family::Words, "新しい母音を使った単語です。", WordSteps, "WordLists 0",
      WordLists.data() + 0 },
    { "練習２－２", Family::Words, "濃音を使った単語です。", WordSteps, "WordLists 1",
      WordLists.data() + 1 },
    { "練習２－３", Family::Words, "パッチムのある単語です。", WordSteps, "WordLists 2",
      WordLists.data() + 2 },
    { "反切表（濃音）", Family::Chart, "濃音と単母音の組み合わせです。", ChartSteps,
      "TenseChart", &TenseChart },
    { "反切表（ヤ行の母音）", Family::Chart,
      "子音とヤ行の母音の組み合わせです。ㅈ ㅊの後のヤ行の母音は，ㅏ ㅓ ㅗ ㅜと同じに発音します："
      "쟈 죠 쥬 챠 쵸 츄は자 조 주 차 초 추と同じ音です（져は[저]）。外来語の標準の書き方ではこれらを"
      "使わず，주스（ジュース）と書きます（쥬스とは書きません）。", ChartSteps,
      "YVowelChart", &YVowelChart },
    { "練習：街で読む", Family::Cards, "看板や駅，メニューで読む言葉と，よく使うあいさつです。",
      "出題ボタンを押すと単語が示されます。意味ボタン，スピーカをクリックすると，それぞれ意味，"
      "発音が示されます。", "StreetCards", &StreetCardDeck },
} };
// clang-format on

} // namespace lesson::content::lesson2
