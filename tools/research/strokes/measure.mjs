// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// How the writing practice's judge does on human-like writings, beside
// hanzi-writer's stroke matcher (a stroke-quiz library for Chinese). Not a
// test: a research script, run by hand.
//
//   npm install                      # hanzi-writer, once
//   node measure.mjs ../../../build/tools/stroke-judge [seed] [--fixtures DIR]
//
// Every letter of both lessons and a few dozen syllables with finals and
// compound vowels are written many times with a random placement (scale 0.6
// to 1.15 of the model, offset up to 0.15 of the cell, rotation up to 8°, a
// little shear) and per stroke a smooth wobble, jitter, uneven speed, a
// little misplacement, and hooks or overshoot at the ends. Beside each good
// stroke the negatives: reversed, the next stroke instead, shifted by half
// a cell, another letter's stroke, and scribbles (a zigzag between the right
// ends, back-and-forth along the right path, a Z along it).
//
// Our judge is run through stroke-judge at level 2 (nothing shown).
// hanzi-writer's matcher is internal to its bundle (strokeMatches is not
// exported): the script loads the bundle's CommonJS file with one line added
// that exports it, and calls it as its quiz does with the outline hidden, on
// our medians scaled to its 1024-unit box (y up) and densified to a point
// every 20 units (its distances are to median points, not segments).
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const judgeTool = process.argv[2];
const seed = Number(process.argv[3] ?? 1);
const fixturesAt = process.argv.indexOf('--fixtures');
const fixturesDir = fixturesAt > 0 ? process.argv[fixturesAt + 1] : null;
if (!judgeTool) {
    console.error('usage: node measure.mjs STROKE_JUDGE [seed] [--fixtures DIR]');
    process.exit(2);
}

const Letters = 'ㅣㅏㅐㅓㅔㅡㅗㅜㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎㅑㅕㅛㅠㅒㅖㅘㅙㅚㅝㅞㅟㅢㄲㄸㅃㅆㅉ';
const Syllables = '한밥괜뺐흙꽃웨많닭값읽삶앉없권뭐왜외위의쉽짧넓꿈떡빵쌀학국물산집책귤봄옷밖있했됐줘쇠뭘얘';
const WritingsPerLetter = 20;
const WritingsPerSyllable = 10;

// ------------------------------------------------------------ chance
function mulberry32(a) {
    return () => {
        a |= 0;
        a = (a + 0x6d2b79f5) | 0;
        let t = Math.imul(a ^ (a >>> 15), 1 | a);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const random = mulberry32(seed);
const uniform = (a, b) => a + (b - a) * random();
const normal = () => {
    const u = Math.max(random(), 1e-12);
    return Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * random());
};

// ------------------------------------------------------------ geometry
const dist = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
function lengthOf(s) {
    let l = 0;
    for (let i = 1; i < s.length; ++i) l += dist(s[i - 1], s[i]);
    return l;
}
// The point at arclength `at` along the polyline.
function pointAt(s, at) {
    for (let i = 1; i < s.length; ++i) {
        const d = dist(s[i - 1], s[i]);
        if (at <= d || i === s.length - 1) {
            const t = d > 0 ? Math.min(1, at / d) : 0;
            return [s[i - 1][0] + (s[i][0] - s[i - 1][0]) * t, s[i - 1][1] + (s[i][1] - s[i - 1][1]) * t];
        }
        at -= d;
    }
    return s[s.length - 1];
}
function headingAt(s, at) {
    const a = pointAt(s, Math.max(0, at - 0.005)), b = pointAt(s, at + 0.005);
    const l = dist(a, b) || 1;
    return [(b[0] - a[0]) / l, (b[1] - a[1]) / l];
}
function centreOf(s) {
    let x = 0, y = 0;
    for (const p of s) { x += p[0]; y += p[1]; }
    return [x / s.length, y / s.length];
}

// How unlike two strokes are once place and size are removed: the mean
// distance between points at the same share of their lengths, each stroke
// centred and brought to unit length.
function shapeDifference(a, b) {
    const norm = (s) => {
        const L = lengthOf(s) || 1, n = 16;
        const pts = Array.from({ length: n + 1 }, (_, k) => pointAt(s, L * k / n));
        const c = centreOf(pts);
        return pts.map((p) => [(p[0] - c[0]) / L, (p[1] - c[1]) / L]);
    };
    const x = norm(a), y = norm(b);
    return x.reduce((sum, p, k) => sum + dist(p, y[k]), 0) / x.length;
}

// ------------------------------------------------------------ the hand
// One stroke as a hand draws it: points at an uneven pace (slow at the ends),
// a smooth wobble across the path, a little jitter, and at the ends now and
// then a hook or an overshoot.
function handStroke(model) {
    const L = lengthOf(model);
    const wobble = uniform(0.004, 0.014);
    const f1 = uniform(0.6, 1.8), f2 = uniform(1.5, 3.5);
    const p1 = uniform(0, 6.3), p2 = uniform(0, 6.3);
    const steps = Math.max(12, Math.round(L / 0.006 * uniform(0.7, 1.3)));
    const out = [];
    for (let k = 0; k <= steps; ++k) {
        // An uneven pace: a smoothstep with a random wave on it.
        let t = k / steps;
        t = t * t * (3 - 2 * t) * 0.6 + t * 0.4;
        t = Math.min(1, Math.max(0, t + 0.02 * Math.sin(7 * t + p1) * t * (1 - t) * 4));
        const at = t * L;
        const q = pointAt(model, at), h = headingAt(model, at);
        const across = wobble * (Math.sin(2 * Math.PI * f1 * t + p1) + 0.5 * Math.sin(2 * Math.PI * f2 * t + p2));
        out.push([q[0] - h[1] * across + 0.0025 * normal(), q[1] + h[0] * across + 0.0025 * normal()]);
    }
    const h0 = headingAt(model, 0.002), h1 = headingAt(model, L - 0.002);
    const hookSize = () => uniform(0.01, 0.035);
    const r = random();
    if (r < 0.3) {
        // A hook in: the pen lands a little before and beside the start.
        const a = hookSize(), side = uniform(-1, 1);
        out.unshift([out[0][0] - h0[0] * a * 0.5 - h0[1] * a * side, out[0][1] - h0[1] * a * 0.5 + h0[0] * a * side]);
    }
    const e = random();
    const last = out[out.length - 1];
    if (e < 0.25) {
        const a = hookSize(), side = uniform(-1, 1);
        out.push([last[0] + h1[0] * a * 0.4 - h1[1] * a * side, last[1] + h1[1] * a * 0.4 + h1[0] * a * side]);
    } else if (e < 0.45) {
        const a = hookSize();
        out.push([last[0] + h1[0] * a, last[1] + h1[1] * a]);
    }
    return out;
}

// A writing's placement: where, how large and how turned the letter is.
function placement() {
    const s = uniform(0.6, 1.15), r = uniform(-8, 8) * Math.PI / 180, sh = uniform(-0.08, 0.08);
    const dx = uniform(-0.15, 0.15), dy = uniform(-0.15, 0.15);
    const c = Math.cos(r), n = Math.sin(r);
    return (p) => {
        const x = p[0] - 0.5 + sh * (p[1] - 0.5), y = p[1] - 0.5;
        return [0.5 + dx + s * (c * x - n * y), 0.5 + dy + s * (n * x + c * y)];
    };
}

// Each stroke a little out of place and size against the others.
function misplaced(stroke) {
    const c = centreOf(stroke);
    const k = 1 + 0.05 * normal(), dx = 0.012 * normal(), dy = 0.012 * normal();
    return stroke.map((p) => [c[0] + (p[0] - c[0]) * k + dx, c[1] + (p[1] - c[1]) * k + dy]);
}

function writingOf(medians) {
    const place = placement();
    return medians.map((m) => handStroke(misplaced(m)).map(place));
}

// ------------------------------------------------------------ negatives
function reversedStroke(s) {
    return [...s].reverse();
}
function shiftedHalfCell(s) {
    const c = centreOf(s);
    let dx = c[0] - 0.5, dy = c[1] - 0.5;
    const l = Math.hypot(dx, dy);
    if (l < 0.05) { dx = 1; dy = 0; } else { dx /= l; dy /= l; }
    return s.map((p) => [p[0] + dx * 0.5, p[1] + dy * 0.5]);
}
// Between the stroke's ends, across its chord.
function zigzag(s) {
    const a = s[0], b = s[s.length - 1];
    const dx = b[0] - a[0], dy = b[1] - a[1], l = Math.hypot(dx, dy);
    const across = l > 0.02 ? [-dy / l, dx / l] : [1, 0];
    const zigs = 6 + Math.floor(random() * 5), amp = uniform(0.06, 0.15);
    const out = [];
    for (let k = 0; k <= zigs; ++k) {
        const t = k / zigs, side = k === 0 || k === zigs ? 0 : (k % 2 ? amp : -amp);
        out.push([a[0] + dx * t + across[0] * side, a[1] + dy * t + across[1] * side]);
    }
    return out;
}
// Along the right path: forwards, back a good way, forwards to the end.
function backAndForth(s) {
    const L = lengthOf(s);
    const turn = uniform(0.5, 0.8), back = uniform(0.3, 0.5);
    const out = [];
    const walk = (from, to) => {
        const n = Math.max(4, Math.round(Math.abs(to - from) * L / 0.006));
        for (let k = 0; k <= n; ++k) out.push(pointAt(s, (from + (to - from) * k / n) * L));
    };
    walk(0, turn);
    walk(turn, turn - back);
    walk(turn - back, 1);
    return out;
}
// A Z laid along the path: to the end, back to the start a little beside it,
// and to the end again.
function zAlong(s) {
    const out = [];
    const L = lengthOf(s);
    const off = uniform(0.02, 0.05);
    const n = Math.max(6, Math.round(L / 0.006));
    for (const [from, to, side] of [[0, 1, 0], [1, 0, off], [0, 1, 2 * off]])
        for (let k = 0; k <= n; ++k) {
            const at = (from + (to - from) * k / n) * L, q = pointAt(s, at), h = headingAt(s, at);
            out.push([q[0] - h[1] * side, q[1] + h[0] * side]);
        }
    return out;
}

// ------------------------------------------------------------ the judges
function expectedStrokes(text) {
    const run = spawnSync(judgeTool, ['--strokes', text], { encoding: 'utf8' });
    if (run.status !== 0) throw new Error(run.stderr);
    const out = new Map();
    for (const line of run.stdout.trim().split('\n')) {
        const o = JSON.parse(line);
        out.set(o.text, o.strokes);
    }
    return out;
}

// Every line through stroke-judge at once: a verdict list per line.
function ourJudge(lines) {
    const out = [];
    const round = (s) => s.map((p) => [Math.round(p[0] * 1e4) / 1e4, Math.round(p[1] * 1e4) / 1e4]);
    for (let from = 0; from < lines.length; from += 2000) {
        const input = lines.slice(from, from + 2000)
            .map((l) => JSON.stringify({ text: l.text, strokes: l.strokes.map(round) })).join('\n') + '\n';
        const run = spawnSync(judgeTool, [], { input, encoding: 'utf8', maxBuffer: 1 << 30 });
        if (run.status !== 0) throw new Error(run.stderr);
        for (const l of run.stdout.trim().split('\n')) out.push(JSON.parse(l));
    }
    return out;
}

const peer = (() => {
    const require = createRequire(import.meta.url);
    let file;
    try {
        file = require.resolve('hanzi-writer/dist/index.cjs.js');
    } catch {
        return null;
    }
    const source = fs.readFileSync(file, 'utf8') + '\nmodule.exports.__strokeMatches = strokeMatches;\n'
        + 'module.exports.__Stroke = Stroke; module.exports.__Character = Character;\n';
    const module = { exports: {} };
    vm.runInThisContext(`(function (module, exports, require) {${source}\n})`, { filename: file })(
        module, module.exports, require);
    const { __strokeMatches: strokeMatches, __Stroke: Stroke, __Character: Character } = module.exports;
    const toBox = (p) => ({ x: p[0] * 1024, y: 900 - p[1] * 1024 });
    const densified = (s) => {
        const L = lengthOf(s), n = Math.max(2, Math.ceil(L * 1024 / 20));
        return Array.from({ length: n + 1 }, (_, k) => toBox(pointAt(s, L * k / n)));
    };
    const characters = new Map();
    return {
        version: JSON.parse(fs.readFileSync(path.join(path.dirname(file), '..', 'package.json'), 'utf8')).version,
        // Verdicts as the quiz gives them: each drawn stroke against the one
        // due, the earlier ones taken as accepted.
        judge(text, medians, strokes) {
            if (!characters.has(text))
                characters.set(text, new Character(text, medians.map((m, i) => new Stroke('', densified(m), i))));
            const character = characters.get(text);
            return strokes.map((s, i) => {
                const r = strokeMatches({ points: s.map(toBox) }, character, i, { leniency: 1, isOutlineVisible: false });
                return r.isMatch ? { accepted: true } : { accepted: false, reason: r.meta.isStrokeBackwards ? 'direction' : 'shape' };
            });
        },
    };
})();

// ------------------------------------------------------------ the set
const medians = expectedStrokes(Letters + Syllables);
const letterList = [...Letters], syllableList = [...Syllables];
const allStrokes = [];
for (const [text, m] of medians) m.forEach((s, i) => allStrokes.push({ text, i, s }));

// Lines: a good writing, or good strokes up to one negative as the last.
const lines = [];
function addWritings(list, per, group) {
    for (const text of list) {
        const m = medians.get(text);
        for (let w = 0; w < per; ++w) {
            const good = writingOf(m);
            lines.push({ group, kind: 'good', text, strokes: good, writing: w });
            for (let i = 0; i < m.length; ++i) {
                const before = good.slice(0, i);
                const add = (kind, stroke) => lines.push({ group, kind, text, strokes: [...before, stroke], at: i });
                add('reversed', reversedStroke(good[i]));
                if (i + 1 < m.length) add('next', good[i + 1]);
                add('shifted', shiftedHalfCell(good[i]));
                // Another letter's stroke of another shape than this one's
                // and than any later one's (a bar of another letter where
                // this letter's bar could stand is no fault).
                for (let tries = 0; tries < 40; ++tries) {
                    const o = allStrokes[Math.floor(random() * allStrokes.length)];
                    if (o.text === text) continue;
                    if (m.slice(i).some((l) => shapeDifference(o.s, l) < 0.2)) continue;
                    add('other', handStroke(o.s));
                    break;
                }
                add('zigzag', zigzag(good[i]));
                add('backAndForth', backAndForth(good[i]));
                add('zAlong', zAlong(good[i]));
            }
        }
    }
}
addWritings(letterList, WritingsPerLetter, 'letters');
addWritings(syllableList, WritingsPerSyllable, 'syllables');

// ------------------------------------------------------------ counting
const RightReason = {
    reversed: (v) => v.reason === 'direction',
    next: (v, l) => v.reason === 'order' && v.matches === l.at + 2,
    shifted: (v) => v.reason === 'start' || v.reason === 'end',
    other: (v) => v.reason !== undefined && v.reason !== 'direction',
    zigzag: (v) => v.reason === 'shape',
    backAndForth: (v) => v.reason === 'shape',
    zAlong: (v) => v.reason === 'shape' || v.reason === 'long',
};

function tally(verdictsOf) {
    const t = {};
    const row = (group, key) => ((t[group] ??= {})[key] ??= { n: 0, hit: 0, right: 0, reasons: {} });
    for (let li = 0; li < lines.length; ++li) {
        const l = lines[li], v = verdictsOf(li);
        if (l.kind === 'good') {
            const r = row(l.group, 'good strokes refused'), w = row(l.group, 'writings with no refusal');
            let clean = true;
            v.forEach((x) => {
                r.n++;
                if (!x.accepted) { r.hit++; clean = false; r.reasons[x.reason] = (r.reasons[x.reason] ?? 0) + 1; }
            });
            w.n++;
            if (clean) w.hit++;
        } else {
            // Only when the good strokes before it were accepted: the window
            // would not have come to this stroke otherwise.
            if (v.slice(0, l.at).some((x) => !x.accepted)) continue;
            const x = v[l.at], r = row(l.group, l.kind + ' accepted');
            r.n++;
            if (x.accepted) r.hit++;
            else {
                r.reasons[x.reason] = (r.reasons[x.reason] ?? 0) + 1;
                if (RightReason[l.kind](x, l)) r.right++;
            }
        }
    }
    return t;
}

const ours = ourJudge(lines);
const oursTable = tally((i) => ours[i].verdicts);
let peerTable = null;
if (peer) {
    const peerVerdicts = lines.map((l) => peer.judge(l.text, medians.get(l.text), l.strokes));
    peerTable = tally((i) => peerVerdicts[i]);
}

const pct = (r) => (r ? (100 * r.hit / r.n).toFixed(1).padStart(5) + ' %' : '    —  ');
const reasonPct = (r) => (r && r.n > r.hit ? (100 * r.right / (r.n - r.hit)).toFixed(0).padStart(4) + ' %' : '   —  ');
console.log(`seed ${seed}; ${lines.length} lines; peer: ${peer ? 'hanzi-writer ' + peer.version + ' strokeMatches' : 'not installed'}`);
for (const group of ['letters', 'syllables']) {
    console.log(`\n${group}`);
    console.log('row                            ours      n    reason   | peer      reason');
    for (const key of Object.keys(oursTable[group])) {
        const o = oursTable[group][key], p = peerTable?.[group]?.[key];
        console.log(`${key.padEnd(28)} ${pct(o)} ${String(o.n).padStart(6)}  ${reasonPct(o)}   | ${pct(p)}  ${reasonPct(p)}`);
    }
    const refused = oursTable[group]['good strokes refused'].reasons;
    console.log('  ours, good strokes refused for:', JSON.stringify(refused));
}
if (process.env.MEASURE_DETAIL) {
    // Where our judge refuses good strokes, by text and stroke.
    const where = {};
    lines.forEach((l, li) => {
        if (l.kind !== 'good') return;
        ours[li].verdicts.forEach((x, i) => {
            if (!x.accepted) where[`${l.text}${i + 1} ${x.reason}`] = (where[`${l.text}${i + 1} ${x.reason}`] ?? 0) + 1;
        });
    });
    console.log(Object.entries(where).sort((a, b) => b[1] - a[1]).slice(0, 40));
    const acc = {};
    lines.forEach((l, li) => {
        if (l.kind === 'good' || !ours[li].verdicts[l.at]?.accepted) return;
        if (ours[li].verdicts.slice(0, l.at).some((x) => !x.accepted)) return;
        acc[`${l.kind} ${l.text}${l.at + 1}`] = (acc[`${l.kind} ${l.text}${l.at + 1}`] ?? 0) + 1;
    });
    console.log(Object.entries(acc).sort((a, b) => b[1] - a[1]).slice(0, 40));
}

if (fixturesDir) {
    // A few writings as fixtures, each line saying how it was made.
    fs.mkdirSync(fixturesDir, { recursive: true });
    const made = (l) => `generated by tools/research/strokes/measure.mjs, seed ${seed}, ${l.kind}`
        + (l.kind === 'good' ? '' : ` as stroke ${l.at + 1}`);
    // Negatives after the first stroke, judged in the frame of those before.
    const pick = (kind, text) => lines.find((l) => l.kind === kind && l.text === text && (kind === 'good' || kind === 'reversed' || l.at >= 1));
    const chosen = [pick('good', 'ㄹ'), pick('good', 'ㅃ'), pick('good', '뺐'), pick('good', '흙'),
        pick('reversed', 'ㅇ'), pick('next', 'ㅖ'), pick('backAndForth', 'ㅒ'), pick('zAlong', 'ㄹ')].filter(Boolean);
    const round = (s) => s.map((p) => [Math.round(p[0] * 1e4) / 1e4, Math.round(p[1] * 1e4) / 1e4]);
    fs.writeFileSync(path.join(fixturesDir, 'writings.jsonl'),
        chosen.map((l) => JSON.stringify({ made: made(l), text: l.text, strokes: l.strokes.map(round) })).join('\n') + '\n');
}
