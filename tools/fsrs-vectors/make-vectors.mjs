// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Writes the reference vectors of the practice scheduler from ts-fsrs, the
// scheduler our own is checked against. Run once, after `npm ci` here:
//   node make-vectors.mjs
// and commit the two CSV files it writes to tests/practice/data/:
//   fsrs-vectors.csv      cases of reviews, one row per review
//   fsrs-fuzz-ranges.csv  the interval ranges that fuzz draws from
// Settings are the program's: FSRS-6 default weights, retention 0.9,
// learning steps 1 min and 10 min, relearning 10 min, fuzz off.
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createEmptyCard, fsrs, generatorParameters, get_fuzz_range, Rating, State } from "ts-fsrs";

const out = join(dirname(fileURLToPath(import.meta.url)), "../../tests/practice/data");
const scheduler = fsrs(
  generatorParameters({
    request_retention: 0.9,
    learning_steps: ["1m", "10m"],
    relearning_steps: ["10m"],
    enable_fuzz: false,
    enable_short_term: true,
  })
);

const minute = 60 * 1000;
const day = 24 * 60 * minute;
// 14:30 UTC is 23:30 in Tokyo: reviews a few hours apart cross a calendar day.
const start = Date.UTC(2026, 0, 5, 14, 30);

// A step: [rating, when]. when is "+5m", "+2h", "+3d" after the previous
// review (or the start), "due", or "due+400d" / "due-2h" from the card's due.
const cases = {
  "new-again": [["Again", "+0m"]],
  "new-hard": [["Hard", "+0m"]],
  "new-good": [["Good", "+0m"]],
  "new-easy": [["Easy", "+0m"]],
  "learning-steps": [["Again", "+0m"], ["Again", "due"], ["Hard", "due"], ["Good", "due"],
    ["Good", "due"], ["Good", "due"], ["Good", "due"]],
  "learning-hard-then-good": [["Hard", "+0m"], ["Hard", "due"], ["Good", "due"], ["Good", "due"],
    ["Hard", "due"]],
  "learning-overnight": [["Good", "+0m"], ["Good", "+1d"], ["Good", "due"]],
  "learning-again-overnight": [["Hard", "+0m"], ["Again", "+2d"], ["Good", "due"], ["Good", "due"]],
  "lapse": [["Good", "+0m"], ["Good", "due"], ["Good", "due"], ["Good", "due"], ["Again", "due"],
    ["Again", "due"], ["Hard", "due"], ["Good", "due"], ["Good", "due"], ["Good", "due"]],
  "lapse-relearning-overnight": [["Easy", "+0m"], ["Good", "due"], ["Again", "due+1d"],
    ["Good", "+3d"], ["Easy", "due"]],
  "long-gap": [["Good", "+0m"], ["Good", "due"], ["Good", "due"], ["Good", "due+400d"],
    ["Good", "due"]],
  "long-gap-forgotten": [["Easy", "+0m"], ["Again", "due+400d"], ["Good", "due"], ["Good", "due"]],
  "review-each-rating": [["Easy", "+0m"], ["Hard", "due"], ["Good", "due"], ["Easy", "due"],
    ["Again", "due"], ["Good", "due"], ["Easy", "due+3d"]],
  "review-same-day": [["Easy", "+0m"], ["Good", "+20m"], ["Again", "+5m"], ["Good", "due"],
    ["Easy", "+10m"]],
  "review-early": [["Good", "+0m"], ["Good", "due"], ["Good", "due"], ["Good", "due-2d"],
    ["Hard", "+1d"]],
  "day-boundary": [["Good", "+9h20m"], ["Good", "+10m"], ["Good", "due"], ["Again", "due+23h59m"]],
  "easy-chain": Array.from({ length: 14 }, (_, i) => ["Easy", i === 0 ? "+0m" : "due"]),
  "hard-chain": [["Good", "+0m"], ["Good", "due"],
    ...Array.from({ length: 8 }, () => ["Hard", "due"])],
  "again-chain": Array.from({ length: 12 }, (_, i) => ["Again", i === 0 ? "+0m" : "due"]),
  "again-in-review": [["Good", "+0m"], ["Good", "due"],
    ...Array.from({ length: 5 }, () => ["Again", "due"]), ["Good", "due"], ["Good", "due"]],
};

function offset(text) {
  let total = 0;
  for (const [, n, unit] of text.matchAll(/(\d+)([mhd])/g))
    total += Number(n) * { m: minute, h: 60 * minute, d: day }[unit];
  return text.startsWith("-") ? -total : total;
}

function when(at, card, previous) {
  if (at.startsWith("due"))
    return card.due.getTime() + (at.length > 3 ? offset(at.slice(3)) : 0);
  return previous + offset(at);
}

const fields = ["case", "step", "rating", "review_ms", "retrievability", "due_ms", "state",
  "stability", "difficulty", "elapsed_days", "scheduled_days", "reps", "lapses", "learning_steps",
  "due_again_ms", "due_hard_ms", "due_good_ms", "due_easy_ms"];
const rows = [fields.join(",")];
for (const [name, steps] of Object.entries(cases)) {
  let card = createEmptyCard(new Date(start));
  let previous = start;
  steps.forEach(([rating, at], index) => {
    const now = when(at, card, previous);
    const r = scheduler.get_retrievability(card, new Date(now), false);
    const preview = scheduler.repeat(card, new Date(now));
    const next = preview[Rating[rating]].card;
    rows.push([name, index + 1, rating, now, r, next.due.getTime(), State[next.state],
      next.stability, next.difficulty, next.elapsed_days, next.scheduled_days, next.reps,
      next.lapses, next.learning_steps,
      ...["Again", "Hard", "Good", "Easy"].map((g) => preview[Rating[g]].card.due.getTime())]
      .join(","));
    card = next;
    previous = now;
  });
}
writeFileSync(join(out, "fsrs-vectors.csv"), rows.join("\n") + "\n");

// Intervals around each fuzz band's edges, on time and overdue, and at the
// maximum interval.
const ranges = ["interval,elapsed_days,maximum_interval,min_interval,max_interval"];
const intervals = [3, 4, 5, 6, 7, 8, 12, 19, 20, 21, 30, 45, 100, 365, 1000, 36500];
for (const interval of intervals) {
  for (const elapsed of [0, interval - 1, interval + 5]) {
    for (const maximum of [36500, 50]) {
      const { min_ivl, max_ivl } = get_fuzz_range(interval, elapsed, maximum);
      ranges.push([interval, elapsed, maximum, min_ivl, max_ivl].join(","));
    }
  }
}
writeFileSync(join(out, "fsrs-fuzz-ranges.csv"), ranges.join("\n") + "\n");
