// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/helpwindow.h"

#include "toolkit/childwindow.h"
#include "toolkit/formstyle.h"

#include <QPlainTextEdit>

namespace app {

QStringList THelp::memoLines()
{
    // Lines 33-43 (terms, reports, disclaimer, date, signature) are free text.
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
        QStringLiteral("　他の課に移動するには，Indexメニューをクリックするか，ポップアップ・メ"),
        QStringLiteral("ニューをクリックしてください．"),
        QStringLiteral("　終了するには，indexメニューまたはポップアップメニューで終了を選択し"),
        QStringLiteral("てください．"),
        QStringLiteral("　第２課では，第１課で扱わなかった残りの文字と発音を学びます．ヤ行の"),
        QStringLiteral("母音，二重母音，濃音，パッチム（音節の最後の子音），発音の変化を順に"),
        QStringLiteral("取り上げ，聞き分けの練習，単語の練習，街で見かける言葉の練習もありま"),
        QStringLiteral("す．第２課は，メニューの「第２課」を選ぶと開きます．"),
        QString(),
        QStringLiteral("３．フォントについて"),
        QStringLiteral("　ハングルフォントを自作する方法についてReadMe.htmに書いておきまし"),
        QStringLiteral("たので，興味のある方はブラウザで見てください．"),
        QString(),
        QStringLiteral("４．配布条件・免責事項などについて"),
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

THelp::THelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | toolkit::FixedFrameHints)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(416, 323);
    move(255, 132);
    setFont(toolkit::formFont());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 16, 393, 289);
    Memo1->setFont(toolkit::formFont());
    Memo1->setReadOnly(true);
    // Read-only, yet the learner can select and copy with mouse and keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(memoLines().join(QLatin1Char('\n')));
    Memo1->setFocus();
}

} // namespace app
