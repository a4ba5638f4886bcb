// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/helpwindow.h"

#include "toolkit/childwindow.h"
#include "toolkit/formstyle.h"

#include <QPlainTextEdit>

namespace app {

// Supplies the text of a short manual and builds the dialog that displays it. The constructor
// calls memoLines() once, joins the strings with newlines and hands the result to the single memo,
// so later showings reuse that text. memoLines() keeps no state and builds its list afresh at each
// call. Sentences are broken by hand across neighbouring entries, so an entry cannot be moved
// alone, and an empty QString() gives a blank line. The text quotes menu words and the 100%, 200%
// and 300% scales that the main window offers, so a change there has to be carried over here by
// hand.
QStringList THelp::memoLines()
{
    // The lines of section ９ (terms, reports, disclaimer, date, signature)
    // are free text.
    // "Index" and "index" in lines 19 and 21 stand as stored although the
    // menu reads "Menu".
    return {
        QStringLiteral("   　　　　　　　　　==== Hanmireソフトマニュアル ===="),
        QString(),
        QStringLiteral("　これは，ReadMeの抜粋です．詳しい内容はエクスプローラでReadMeを"),
        QStringLiteral("ダブルクリックしてお読み下さい．"),
        QStringLiteral("　以下では使用方法について簡単に解説しておきます．"),
        QString(),
        QStringLiteral("１．タイトル画面"),
        QStringLiteral("　プログラム起動直後は、タイトルが表示されます．"),
        QStringLiteral("　初期設定が完了すると第１課の第１ページが表示されて学習が始まりま"),
        QStringLiteral("す．"),
        QString(),
        QStringLiteral("２．学習の進め方"),
        QStringLiteral("　第１課の第１ページは単母音字の学習です．"),
        QStringLiteral("　各ページで母音や子音の説明ボタンをクリックすると，筆順が示されます．"),
        QStringLiteral("　右下のプレイボタンは，全ての画面において発音を再確認する時に使用"),
        QStringLiteral("します．"),
        QStringLiteral("　他のページに移動するには，画面上部のタブをクリックしてください．隠れ"),
        QStringLiteral("ているタブは，右端の矢印をクリックすると現れます．"),
        QStringLiteral("　キーボードでは，Ctrl+PgDn で次のページへ，Ctrl+PgUp で前のページ"),
        QStringLiteral("へ移れます．Ctrl+Tab は次のウィンドウへ移ります．"),
        QStringLiteral("　他の課に移動するには，Indexメニューをクリックするか，ポップアップ・メ"),
        QStringLiteral("ニューをクリックしてください．"),
        QStringLiteral("　終了するには，indexメニューまたはポップアップメニューで終了を選択し"),
        QStringLiteral("てください．"),
        QStringLiteral("　メニューの「復習」では，問題で間違えた音節や，ページで見聞きした"),
        QStringLiteral("単語を，忘れかけたころに復習できます．音を聞いて答える音節は，数字"),
        QStringLiteral("キーか矢印キーと Enter で選び，スペースキーでもう一度聞けます．単語"),
        QStringLiteral("は読み方と意味を思い出してから答えを見て，「もう一度」「難しい」"),
        QStringLiteral("「正解」「簡単」のどれかで自分の出来を選んでください．Ctrl+Z で直前"),
        QStringLiteral("の評価を取り消せます．"),
        QStringLiteral("　メニューの「第２課」では，第１課に続いて，ヤ行の母音，二重母音，"),
        QStringLiteral("濃音，パッチム（音節の最後の子音），発音の変化を学びます．これで，"),
        QStringLiteral("韓国語のどんな単語もハングルで読めるようになります．聞き分けの問題"),
        QStringLiteral("で間違えると正しい音節が示され，選んだ音と正しい音を聞き比べられま"),
        QStringLiteral("す．最後のページ「練習：街で読む」では，看板や駅，メニューで見かけ"),
        QStringLiteral("る言葉とよく使うあいさつをカードで読み，意味と発音を確かめられま"),
        QStringLiteral("す．"),
        QString(),
        QStringLiteral("３．フォントについて"),
        QStringLiteral("　ハングルフォントを自作する方法についてReadMe.htmに書いておきまし"),
        QStringLiteral("たので，興味のある方はブラウザで見てください．"),
        QString(),
        QStringLiteral("４．学習の記録"),
        QStringLiteral("　メニューの「学習の記録」で，これまでの学習の成果を見られます．"),
        QStringLiteral("「音節表」は，反切表の各音節を，今聞いて正しく選べる見込みで色分け"),
        QStringLiteral("したものです（緑：覚えている，黄：うろ覚え，赤：忘れかけ，青：練習"),
        QStringLiteral("中，灰色：未学習）．矢印キーで音節を移ると，読み上げソフトが音節と"),
        QStringLiteral("見込みを読み上げます．「文字と単語」には正答率と最後に見た日時が，"),
        QStringLiteral("「毎日の復習」には学習した日数と，この30日間の復習の回数のグラフが"),
        QStringLiteral("あります．第２課の音節は，その後の三つのページにあります．"),
        QStringLiteral("　「CSV に書き出す…」で，答えた問題をすべて表計算ソフトで読める形"),
        QStringLiteral("で保存できます．「記録を消す…」で最初からやり直せます．消した記録"),
        QStringLiteral("も，日付の付いたファイルとして同じフォルダーに残ります．"),
        QString(),
        QStringLiteral("５．書いてみよう"),
        QStringLiteral("　メニューの「書いてみよう」では，文字や反切表の音節を一画ずつ書いて"),
        QStringLiteral("練習できます．線はマウス，ペン，またはタッチで書きます．一画ごとに"),
        QStringLiteral("書き始めの位置，向き，形，書き順を判定し，同じ画を三回間違えると，"),
        QStringLiteral("書き始めに印を付けて書き方を見せます．書き終えると発音が流れます．"),
        QStringLiteral("「書き順を見る」では，一画ずつの書き順を好きな速さで確かめられます．"),
        QString(),
        QStringLiteral("６．読んでみよう"),
        QStringLiteral("　メニューの「読んでみよう」では，メニューや看板，歌詞など，手元にある"),
        QStringLiteral("韓国語の文章を読めます．文章は入力欄に打ち込むか，「貼り付け」"),
        QStringLiteral("（Ctrl+V）や「ファイルを開く」（Ctrl+O）で読み込みます．韓国語の入力"),
        QStringLiteral("ができないときは，「字母キーボード」の子音と母音を順にクリックすると"),
        QStringLiteral("音節が組み立てられます．単語ごとに，発音どおりのハングルが [ ] で，その"),
        QStringLiteral("下に読み方のカナが示されます．単語をクリックすると発音が流れ，クリック"),
        QStringLiteral("した音節の字母と，それを習う課のページ，発音が変わる理由が示されます．"),
        QStringLiteral("キーボードでは，矢印キーで音節を移り，Enter で発音を聞き，スペースキー"),
        QStringLiteral("で字母を見られます．「発音」「カナ」のチェックを外すとその表示が消え，"),
        QStringLiteral("自分で読めるか試せます．「大きさ」で文字の大きさを，「速さ」で発音の速"),
        QStringLiteral("さを選べます．単語を聞いたり字母を見たりしただけでは，復習には入りませ"),
        QStringLiteral("ん．覚えたい単語は「復習に追加」で復習のカードにしてください．"),
        QString(),
        QStringLiteral("７．名前をハングルで"),
        QStringLiteral("　メニューの「名前をハングルで」では，自分の名前をかなで入力すると，"),
        QStringLiteral("韓国で使われる公式の書き方がハングルで示され，よく見る別の書き方"),
        QStringLiteral("と，かな一文字ずつの説明も並びます．「公式の書き方を発音」で，韓国"),
        QStringLiteral("語での読み方を聞けます．"),
        QString(),
        QStringLiteral("８．表示の大きさ"),
        QStringLiteral("　メニューの「表示の大きさ」で，文字や絵を 100%，200%，300% の大き"),
        QStringLiteral("さで表示できます．画面に収まらない大きさは選べず，灰色で理由が示さ"),
        QStringLiteral("れます．選んだ大きさは，起動し直すと使われます．"),
        QString(),
        QStringLiteral("９．配布条件・免責事項などについて"),
        QStringLiteral("　このソフトはフリーソフトウェアです．GNU 一般公衆利用許諾書"),
        QStringLiteral("（GPL）第３版またはそれ以降の版の条件で，自由に複製・配布・改変"),
        QStringLiteral("することができます．詳しくは同梱の LICENSE をご覧下さい．"),
        QStringLiteral("　不具合を見つけたときは，メールではなく，プロジェクトの課題管理"),
        QStringLiteral("（Issues）のページに，症状と操作の手順を添えてお知らせ下さい．"),
        QStringLiteral("　このソフトは無保証です．このソフトを使用したことによって生じた"),
        QStringLiteral("いかなる損害についても，作者は一切の責任を負いません．"),
        QStringLiteral("　ハングルの字形と録音はすべてこのソフトのために作成したものです．"),
        QStringLiteral("　ご意見・ご感想もお待ちしております．"),
        QStringLiteral("　　　　　　　　　　　　　　　　　　　　２０２６年１２月１５日"),
        QStringLiteral("　　　　　　　　　　　　　　　　　　　　Hanmire 制作一同"),
        QString(),
        QString(),
    };
}

// Only builds the window and leaves it hidden; the main window's Tutorial1Click() shows, raises
// and activates it. The memo is a child of the dialog, so Qt deletes it together with the dialog.
THelp::THelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | toolkit::FixedFrameHints)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    // The size is locked because the memo is placed by coordinates, with no layout that would
    // stretch it along with the window.
    setFixedSize(416, 323);
    // Screen coordinates, as a dialog is a top-level window even with a parent. Without a position
    // of its own, QDialog would place itself over its parent when first shown.
    move(255, 132);
    setFont(toolkit::formFont());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Ends at x = 16 + 393 = 409 and y = 16 + 289 = 305, which leaves 7 pixels on the right and 18
    // below in the 416 x 323 dialog.
    Memo1->setGeometry(16, 16, 393, 289);
    Memo1->setFont(toolkit::formFont());
    // Has to come before the interaction flags are set: setReadOnly() replaces those flags with
    // its own, so in the reverse order selection by keyboard would be lost.
    Memo1->setReadOnly(true);
    // Read-only, yet the learner can select and copy with mouse and keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // An entry wider than the memo continues on the next row, so the horizontal bar normally has
    // nothing to scroll although it stays visible.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A bar that is always there keeps the text width constant, so the line wrapping does not
    // depend on the length of the text.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The newline goes only between entries: "a", "", "b" become "a\n\nb", three lines with the
    // middle one blank. The two empty entries at the end of the list therefore leave two blank
    // lines under the signature. Setting the text also puts the cursor at the start, so the manual
    // opens at its top.
    Memo1->setPlainText(memoLines().join(QLatin1Char('\n')));
    // The dialog is still hidden, so Qt only remembers the choice; once the window is activated,
    // the memo takes the keys for scrolling and selecting.
    Memo1->setFocus();
}

} // namespace app
