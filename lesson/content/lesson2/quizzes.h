// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/quizzes.h"

namespace lesson::content::lesson2 {

// 母音の聞き分け２: 야/아, 여/어, 요/오, 유/우.
extern const ListeningQuiz YVowelQuiz;
// 平音・激音・濃音の聞き分け: 가카까, 다타따, 바파빠, 자차짜, 사싸.
extern const ListeningQuiz ConsonantQuiz;
// パッチムの聞き分け: 감간강, 반밤방, 각갇갑, 물문, 삼산상.
extern const ListeningQuiz FinalQuiz;

} // namespace lesson::content::lesson2
