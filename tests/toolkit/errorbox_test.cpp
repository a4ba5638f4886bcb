// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "scopedhook.h"
#include "toolkit/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The real box, dismissed by the test itself: title, icon, button and text.
TEST(ErrorBox, IsModalTitledTolvane112WithErrorIconAndOk)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    // Queued before the call below, because ShowErrorBox returns only once its box is dismissed;
    // the timer fires inside the box's own event loop, while it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    toolkit::ShowErrorBox(QStringLiteral("ファイルが見つかりません"));
    EXPECT_EQ(title, QStringLiteral("Tolvane112"));
    // The box adds the full stop: the text ends in a character that sorts after ".".
    EXPECT_EQ(text, QStringLiteral("ファイルが見つかりません."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(modal);
}

TEST(ErrorBox, PresenterInterceptsTheFinalText)
{
    QStringList shown;
    {
        // The guard ends with this block, so the earlier presenter is back before the check; shown
        // is declared outside because the lambda holds a reference to it.
        testsupport::ScopedHook presenter(
            toolkit::setErrorBoxPresenter, [&](const QString& t) { shown << t; });
        toolkit::ShowErrorBox(QStringLiteral("I/O エラー (5)"));
        toolkit::ShowErrorBox(QStringLiteral("Done."));
    }
    // ")" sorts before ".", so "(5)" gains nothing.
    EXPECT_EQ(shown, (QStringList { QStringLiteral("I/O エラー (5)"), QStringLiteral("Done.") }));
}

} // namespace
