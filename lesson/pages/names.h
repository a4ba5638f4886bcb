// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <map>

class QLabel;
class QPushButton;

namespace lesson {
class TLesson1;
}

namespace lesson::content {
struct NameEntry;
}

namespace toolkit {
class PaintBox;
}

// The name buttons of 練習１－10, each with its entry of content::Names.
// clang-format off
#define HANMIRE_NAME_BUTTONS(X) \
    X(Button147, 0) X(Button148, 1) X(Button149, 2) X(Button150, 3) X(Button151, 4) \
    X(Button152, 5) X(Button153, 6) X(Button154, 7) X(Button155, 8) X(Button156, 9) \
    X(Button157, 10) X(Button158, 11) X(Button159, 12) X(Button160, 13) X(Button161, 14) \
    X(Button162, 15) X(Button163, 16) X(Button164, 17)
// clang-format on

namespace lesson::pages {

// 練習１－10: Japanese names drawn in Hangul beside their buttons. Each button
// draws its name on its own line of its column's paint box, in black, with no
// sound; the name stays until the page is recreated.
class NamesPage : public QObject
{
    Q_OBJECT

public:
    explicit NamesPage(TLesson1& window);

    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    toolkit::PaintBox* PaintBox17 = nullptr;
    toolkit::PaintBox* PaintBox18 = nullptr;
    toolkit::PaintBox* PaintBox19 = nullptr;

#define HANMIRE_NAME_MEMBER(button, entry)                                                         \
    QPushButton* button = nullptr;                                                                 \
    void button##Click();
    HANMIRE_NAME_BUTTONS(HANMIRE_NAME_MEMBER)
#undef HANMIRE_NAME_MEMBER

private:
    void showName(const content::NameEntry& entry);

    // The names shown on each paint box by line (DrawY), for screen readers.
    std::map<const toolkit::PaintBox*, std::map<int, QString>> m_shown;
};

} // namespace lesson::pages
