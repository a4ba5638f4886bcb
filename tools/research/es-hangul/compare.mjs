// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Research, not a test: the said forms of korean-voice against es-hangul's
// standardizePronunciation on the same words (data/pronounce/words.tsv: the
// lessons' words and common words, and the standard's examples in
// tests/pronounce/saidform_test.cpp). Prints the agreement and each
// disagreement with its class and, where the word has a reference form (the
// standard's own, kept in those tables), who matches it.
//   npm install && node compare.mjs [path/to/korean-voice]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { standardizePronunciation } from 'es-hangul';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const tool = process.argv[2] ?? resolve(root, 'build/tools/korean-voice');

// word -> reference said form: the common words' rows were written from the
// standard; the lessons' rows are those the lessons' own tables agree with.
const words = new Map();
for (const line of readFileSync(resolve(root, 'data/pronounce/words.tsv'), 'utf8').split('\n')) {
  if (!line || line.startsWith('#')) continue;
  const [word, said] = line.split('\t');
  if (!words.has(word)) words.set(word, said);
}
const tests = readFileSync(resolve(root, 'tests/pronounce/saidform_test.cpp'), 'utf8');
for (const m of tests.matchAll(/\{"A\d\d_\w+", "([^"]+)", "([^"]+)"\}/g)) words.set(m[1], m[2]);

function explain(word) {
  const out = execFileSync(tool, ['explain', word], { encoding: 'utf8' }).split('\n');
  const said = out[0].split(' → ').pop();
  const allowed = [...out.join('\n').matchAll(/［(.+?)］とも発音できます/g)].map((m) => m[1]);
  const lexicon = out.find((l) => l.includes('辞書:'));
  // "  辞書: 漢字語のㄹ+ㅈ（第26項） → 발전" or "  辞書: 맛있→마싰（reason） → 마싰어요":
  // classed by the article the reason names, else by the reason.
  const detail = lexicon?.replace(/^\s*辞書: /, '').replace(/ → [^→]*$/, '');
  const reason = /^[가-힣]+→[가-힣]+（/.test(detail ?? '') ? detail.replace(/^[^（]*（(.*)）$/, '$1') : detail;
  const article = reason?.match(/第\d+項(ただし書き)?/)?.[0];
  const rules = out.slice(1).map((l) => l.trim().split(':')[0]).filter((r) => r && r !== '辞書' && !r.startsWith('［') && !r.startsWith('（') && !r.startsWith('同じ'));
  return { said, allowed, rules, reason: article ? `${article}: ${reason.replace(/（.*/, '')}` : reason ?? null };
}

const ourForms = new Map([...words.keys()].map((w) => [w, explain(w)]));
for (const hardConversion of [true, false]) {
const classes = new Map();
const rows = [];
let agree = 0;
let agreeAllowed = 0;
for (const [word, reference] of words) {
  const ours = ourForms.get(word);
  const theirs = standardizePronunciation(word, { hardConversion });
  if (theirs === ours.said) {
    agree++;
    continue;
  }
  let kind;
  if (ours.allowed.includes(theirs)) {
    agreeAllowed++;
    kind = 'es-hangul gives the other allowed form (ㅢ ㅖ kept, 맛있다 as 마딛따)';
  } else if (word.includes(' ')) {
    kind = 'across a space: the adnominal -ㄹ and a bound noun (제27항)';
  } else if (ours.reason) {
    kind = `lexicon, ${ours.reason}`;
  } else {
    kind = `rules: ${[...new Set(ours.rules)].join(' + ') || '(none)'}`;
  }
  const verdict = reference == null ? '?' : reference === ours.said ? 'engine' : reference === theirs ? 'es-hangul' : 'neither';
  rows.push({ word, ours: ours.said, theirs, reference, verdict, kind });
  const c = classes.get(kind) ?? { count: 0, engine: 0, esHangul: 0, neither: 0, unknown: 0, examples: [] };
  c.count++;
  c[{ engine: 'engine', 'es-hangul': 'esHangul', neither: 'neither', '?': 'unknown' }[verdict]]++;
  if (c.examples.length < 6) c.examples.push(`${word} ours [${ours.said}] es-hangul [${theirs}]`);
  classes.set(kind, c);
}

const n = words.size;
console.log(`\n=== es-hangul with hardConversion: ${hardConversion}`);
const pct = (x) => ((100 * x) / n).toFixed(1);
console.log(`words: ${n}`);
console.log(`identical said form: ${agree} (${pct(agree)} %)`);
console.log(`es-hangul's form among the engine's allowed forms: ${agreeAllowed} more (${pct(agree + agreeAllowed)} % in all)`);
console.log(`disagreements: ${rows.length - agreeAllowed}`);
for (const [kind, c] of [...classes].sort((a, b) => b[1].count - a[1].count)) {
  console.log(`\n${kind}: ${c.count} (matches the reference: engine ${c.engine}, es-hangul ${c.esHangul}, neither ${c.neither}, no reference ${c.unknown})`);
  for (const e of c.examples) console.log(`  ${e}`);
}
if (process.env.VERBOSE) for (const r of rows) console.log(JSON.stringify(r));
}
