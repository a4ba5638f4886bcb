// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/errorbox.h"

#include "platform/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {
namespace {

// Shows error text in a modal message box or through a replaceable function. Both ShowErrorBox
// overloads build the final text and hand it to present(), which checks at each call whether a
// function is installed.
ErrorBoxPresenter& presenter()
{
    static ErrorBoxPresenter instance;
    return instance;
}

void present(const QString& text)
{
    if (presenter()) {
        presenter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

ErrorBoxPresenter setErrorBoxPresenter(ErrorBoxPresenter replacement)
{
    // Hands the old function to the caller, who can pass it back later to restore it.
    return std::exchange(presenter(), std::move(replacement));
}

void ShowErrorBox(const QString& message)
{
    present(QString::fromStdString(platform::errorBoxText(message.toStdString())));
}

void ShowErrorBox(const platform::Error& error)
{
    present(QString::fromStdString(error.boxText()));
}

} // namespace toolkit
