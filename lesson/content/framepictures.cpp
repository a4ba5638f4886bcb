// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/framepictures.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/vocabularycards.h"

namespace lesson::content {

namespace {

constexpr Control button(const char* name, Box box, const char* picture)
{
    return { .name = name, .box = box, .kind = Kind::PictureButton, .picture = picture };
}

} // namespace

// The chart rows run through the consonants in chart order, seven a page.
const std::array<FramePicture, 26> FramePictures = { {
    { "TabSheet13", button("BitBtn105", { 8, 8, 45, 38 }, "Images\\g.bmp") },
    { "TabSheet13", button("BitBtn106", { 8, 48, 45, 38 }, "Images\\n.bmp") },
    { "TabSheet13", button("BitBtn107", { 8, 88, 45, 38 }, "Images\\d.bmp") },
    { "TabSheet13", button("BitBtn108", { 8, 128, 45, 38 }, "Images\\r.bmp") },
    { "TabSheet13", button("BitBtn109", { 8, 168, 45, 38 }, "Images\\m.bmp") },
    { "TabSheet13", button("BitBtn110", { 8, 208, 45, 38 }, "Images\\b.bmp") },
    { "TabSheet13", button("BitBtn111", { 8, 248, 45, 38 }, "Images\\s.bmp") },
    { "TabSheet14", button("BitBtn112", { 8, 8, 45, 38 }, "Images\\q.bmp") },
    { "TabSheet14", button("BitBtn113", { 8, 48, 45, 38 }, "Images\\j.bmp") },
    { "TabSheet14", button("BitBtn114", { 8, 88, 45, 38 }, "Images\\c.bmp") },
    { "TabSheet14", button("BitBtn115", { 8, 128, 45, 38 }, "Images\\k.bmp") },
    { "TabSheet14", button("BitBtn116", { 8, 168, 45, 38 }, "Images\\t.bmp") },
    { "TabSheet14", button("BitBtn117", { 8, 208, 45, 38 }, "Images\\p.bmp") },
    { "TabSheet14", button("BitBtn118", { 8, 248, 45, 38 }, "Images\\h.bmp") },
    { "TabSheet16", button("BitBtn119", { 8, 8, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn120", { 8, 32, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn121", { 8, 56, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn122", { 8, 80, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn123", { 8, 104, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn124", { 8, 128, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn125", { 8, 152, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn126", { 8, 176, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn127", { 8, 200, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn128", { 8, 224, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn129", { 8, 248, 17, 17 }, SpeakerPicture) },
    { "TabSheet16", button("BitBtn130", { 8, 272, 17, 17 }, SpeakerPicture) },
} };

std::vector<FramePicture> lessonPictures()
{
    std::vector<FramePicture> rows(FramePictures.begin(), FramePictures.end());
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons)
            rows.push_back({ page.page, d.letter });
    for (const ListeningQuiz& quiz : ListeningQuizzes)
        for (const QuizAnswer& answer : quiz.answers)
            rows.push_back({ quiz.page, answer.picture.name ? answer.picture : answer.button });
    rows.push_back({ CardsPage.page, CardsPage.speaker });
    return rows;
}

} // namespace lesson::content
