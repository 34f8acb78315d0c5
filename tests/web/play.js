// The web game in a browser, played by pointer: quillaby-server serves the build at /play/,
// headless chromium (through puppeteer-core) opens it, accepts the agreement, closes the splash,
// follows the tutorial's first steps and wins the first level by tapping lanes, takes a screenshot,
// reloads the page and finds the progress kept, plays on through levels 1-4 to the endless mode and
// one endless game, and finds that game's best score on /leaderboard. The page's
// read-only probes (quillaby_state, quillaby_find) say where things are and what happened; every
// action is a real pointer click on the canvas. Writes figures.json and screenshots into --out.
//   node tests/web/play.js --server build/quillaby-server --www build-web/game/www --out DIR [--native build/quillaby]
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const puppeteer = require('puppeteer-core');

const opt = {};
for (let i = 2; i < process.argv.length; i += 2) opt[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const k of ['server', 'www', 'out']) if (!opt[k]) { console.error(`play.js: --${k} is needed`); process.exit(2); }
fs.mkdirSync(opt.out, {recursive: true});
const sleep = ms => new Promise(r => setTimeout(r, ms));
const figures = {};

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on('error', reject);
  });
}

async function until(what, fn, ms = 20000, every = 100) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(every);
  }
}

// The size as served (gzip) of the files the page downloads.
function downloadSize() {
  let total = 0;
  for (const f of ['index.html', 'quillaby.js', 'quillaby.wasm', 'quillaby.data']) {
    const gz = path.join(opt.www, f + '.gz');
    const n = fs.statSync(fs.existsSync(gz) ? gz : path.join(opt.www, f)).size;
    figures[`bytes_${f}`] = n;
    total += n;
  }
  figures.bytes_total = total;
}

// The logic's cost: frames run back to back (so the timer's coarseness in a page does not matter)
// on the same board, the first level as its play begins, in the page and in the native build (its
// driver starting the level directly over the save of a player past the tutorial).
const kTimedFrames = 120, kWarmFrames = 300;
function nativeLogicUs() {
  if (!opt.native) return Promise.resolve();
  // Its saves in memory, as the browser's are until they are copied out: the disk's flushes are
  // not the logic's cost.
  const data = fs.mkdtempSync(path.join(fs.existsSync('/dev/shm') ? '/dev/shm' : opt.out, 'quillaby-native-'));
  const steps = Array.from({length: 21}, (_, i) => ({bh: i, wc: true}));
  fs.writeFileSync(path.join(data, 'wjsj.json'), JSON.stringify({
    jlsj: '2026-12-23 10:00:00', qdsj: '2026-12-23 09:00:00', kyqd: false, qdxy: true, xaz: false, ydlb: steps}));
  const game = spawn(opt.native, ['--headless', '--drive', '--data-dir', data, '--seed', '1', '--clock',
                                  '2026-12-23T10:00:00', '--play-level', '0'], {stdio: ['pipe', 'pipe', 'ignore']});
  let buffer = '';
  const waiting = [];
  game.stdout.on('data', d => {
    buffer += d;
    for (let nl; (nl = buffer.indexOf('\n')) >= 0; buffer = buffer.slice(nl + 1)) waiting.shift()(JSON.parse(buffer.slice(0, nl)));
  });
  const send = c => new Promise(r => { waiting.push(r); game.stdin.write(JSON.stringify(c) + '\n'); });
  return (async () => {
    // Loading first, untimed; five seconds of play to warm up; then two seconds timed back to back.
    for (let i = 0; i < 600 && (await send({state: true})).xt.yxzt !== 1; ++i) await send({step: 10});
    await send({step: kWarmFrames});
    const t0 = process.hrtime.bigint();
    await send({step: kTimedFrames});
    figures.native_logic_us = Number(process.hrtime.bigint() - t0) / 1000 / kTimedFrames;
    game.stdin.end();
    fs.rmSync(data, {recursive: true, force: true});
  })();
}

(async () => {
  downloadSize();
  await nativeLogicUs();
  const port = await freePort();
  const base = `http://127.0.0.1:${port}`;
  const server = spawn(opt.server, ['--listen', `127.0.0.1:${port}`, '--db', `sqlite:${path.join(opt.out, 'scores.db')}`,
                                    '--web', opt.www], {stdio: ['ignore', 'ignore', fs.openSync(path.join(opt.out, 'server.log'), 'w')]});
  let browser, page;
  try {
    await until('the server', async () => { try { return (await fetch(`${base}/healthz`)).ok; } catch { return false; } });
    browser = await puppeteer.launch({executablePath: opt.chromium || '/usr/bin/chromium', headless: true,
      userDataDir: path.join(opt.out, 'profile'),
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required']});
    page = await browser.newPage();
    await page.setViewport({width: 540, height: 960});
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));

    const state = () => page.evaluate(() => JSON.parse(Module.ccall('quillaby_state', 'string', [], [])));
    const find = p => page.evaluate(q => JSON.parse(Module.ccall('quillaby_find', 'string', ['string'], [q])), p);
    const buttons = p => page.evaluate(q => JSON.parse(Module.ccall('quillaby_buttons', 'string', ['string'], [q])), p);
    // A pointer click at a place of the game's reference screen (1080 × 1920, origin at the centre).
    const click = async pos => {
      const r = await page.evaluate(() => { const b = Module.canvas.getBoundingClientRect();
                                            return {x: b.left, y: b.top, w: b.width, h: b.height}; });
      await page.mouse.click(r.x + (pos[0] + 540) / 1080 * r.w, r.y + (960 - pos[1]) / 1920 * r.h);
      await sleep(250);
    };
    // A pointer click where the object at path is drawn, once it is shown.
    const tap = async p => click((await until(p, async () => { const f = await find(p); return f.active ? f : null; })).pos);
    const open = async () => {
      await page.goto(`${base}/play/`, {waitUntil: 'load'});
      return until('the first frame', () => page.evaluate(() => window.quillabyFirstFrame || 0), 30000);
    };

    figures.first_frame_ms = await open();
    await tap('xyjm/qykg');
    await tap('xyjm/tykg');
    await until('the splash', async () => (await state()).ads.showing === 'splash', 20000);
    await tap('AdOverlay/AdClose');
    await until('the tutorial', async () => (await state()).screens.ydjm, 30000);
    for (const b of ['zbkg', 'fkkg', 'zskg', 'fskg', 'sjkg1', 'sjkg2']) await tap('ydjm/' + b);
    // The logic's cost, once, as the level plays: five seconds of it first, so that the browser has
    // compiled the hot code fully (it starts on a quick first tier), then two seconds timed.
    const runFrames = n => page.evaluate(k => Module.ccall('quillaby_time_frames', 'number', ['number'], [k]), n);
    const timeFrames = async () => {
      await runFrames(kWarmFrames);
      figures.browser_logic_us = 1000 * await runFrames(kTimedFrames) / kTimedFrames;
      if (figures.native_logic_us) figures.browser_to_native = figures.browser_logic_us / figures.native_logic_us;
    };

    // The first level, played on: lanes in turn, and any hint closed by its button.
    let lane = 0;
    const won = await until('the first level won', async () => {
      const s = await state();
      if (s.xt.yxzt === 3 || s.screens.zbjm) return s;
      if (s.screens.ydjm) {
        const shown = await buttons('ydjm');
        if (shown.length) await click(shown[0].pos);
      } else if (s.xt.yxzt === 1) {
        if (figures.browser_logic_us === undefined) await timeFrames();
        await tap(`wzbj/jg[${lane}]`);
        lane = (lane + 1) % 2;
      }
      return null;
    }, 90000, 300);
    figures.level_score = won.xt.dqfs;
    await sleep(1500);
    await page.screenshot({path: path.join(opt.out, 'level-won.png')});
    const before = await state();
    await sleep(1000);  // the last save reaches the browser's storage

    // A reload: the agreement is not asked again and the record is the one left behind.
    figures.reload_first_frame_ms = await open();
    const after = await until('the save read back', async () => { const s = await state(); return s.jd && s.jd.id ? s : null; });
    const kept = after.jd.qdxy === true && after.jd.id === before.jd.id && after.jd.dqgk === before.jd.dqgk &&
                 after.jd.ydlb[0].wc === true && !after.screens.xyjm;
    figures.progress_kept = kept;
    await page.screenshot({path: path.join(opt.out, 'after-reload.png')});

    // On through the next levels to the endless mode (it opens at level 5) and one endless game,
    // played by pointer as before; then the best endless score is on the server's leaderboard.
    const lanesBelow = s => {  // the lowest resting block of each lane, by the board's cells
      const low = Array(5).fill(null);
      for (const c of s.board) {
        const col = Math.round((c.x + 368) / 184);
        if (c.zt === 0 && col >= 0 && col < 5 && (!low[col] || c.y < low[col].y)) low[col] = c;
      }
      return low;
    };
    const pick = s => {  // a lane whose lowest block matches the next one, else the one with most room
      const low = lanesBelow(s), next = s.previews[0] && s.previews[0].fs;
      const match = low.findIndex(c => c && c.lx === 1 && c.fs === next);
      if (match >= 0) return match;
      let best = 0;
      for (let i = 1; i < 5; ++i) if ((low[i] ? low[i].y : 1e9) > (low[best] ? low[best].y : 1e9)) best = i;
      return best;
    };
    const pressFirst = async (root, names) => {
      const shown = await buttons(root);
      for (const n of names) {
        const b = shown.find(x => x.path.endsWith('/' + n));
        if (b) { await click(b.pos); return true; }
      }
      return false;
    };
    let turn = 0;
    const ended = await until('an endless game played to its end', async () => {
      const s = await state();
      if (s.xt.yxms === 1 && (s.xt.yxzt === 2 || s.xt.yxzt === 3) && s.jd.zgfs > 0) return s;
      if (s.ads.showing) { await pressFirst('AdOverlay', ['AdClose']); return null; }
      if (s.dialogs.length) { await pressFirst('qrjm', ['qdkg']); return null; }
      if (s.screens.ydjm) { const b = await buttons('ydjm'); if (b.length) await click(b[0].pos); return null; }
      if (s.screens.zbjm) {
        await pressFirst('zbjm', s.xt.yxms === 1 ? ['fhgbkg', 'kskg'] : ['xygkg', 'kskg', 'sbcxkg', 'cxkg']);
        return null;
      }
      if (s.screens.qdjm) { await pressFirst('qdjm', ['gbkg', 'gb']); return null; }
      if (s.screens.zjm) { await tap(s.jd.wjms ? 'zjm/wjmskg' : 'zjm/jdmskg'); return null; }
      if (s.xt.yxzt === 1 && s.screens.yxjm) {
        // Levels: the best lane; endless: one lane only, so the stack soon reaches the loss line.
        await tap(`wzbj/jg[${s.xt.yxms === 1 ? (turn++ % 3 === 0 ? 1 : 0) : pick(s)}]`);
      }
      return null;
    }, 300000, 200);
    figures.best_endless = ended.jd.zgfs;
    await page.screenshot({path: path.join(opt.out, 'endless-over.png')});
    figures.on_leaderboard = await until('the best endless score on /leaderboard', async () => {
      const board = await (await fetch(`${base}/leaderboard`)).text();
      return board.includes(String(ended.jd.id)) && board.includes(String(ended.jd.zgfs));
    }, 20000, 500);
    figures.page_errors = errors;
    fs.writeFileSync(path.join(opt.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log(JSON.stringify(figures));
    if (!kept) throw new Error('the progress was not kept across the reload');
    if (!figures.on_leaderboard) throw new Error('the best endless score is not on /leaderboard');
    if (errors.length) throw new Error('the page failed: ' + errors.join('; '));
  } catch (e) {
    console.error('play.js: ' + e.message);
    process.exitCode = 1;
    if (page) {  // what the page showed and held when it failed
      await page.screenshot({path: path.join(opt.out, 'failure.png')}).catch(() => {});
      const s = await page.evaluate(() => Module.ccall('quillaby_state', 'string', [], [])).catch(() => '');
      fs.writeFileSync(path.join(opt.out, 'failure-state.json'), s);
    }
  } finally {
    if (browser) await browser.close();
    server.kill('SIGTERM');
  }
})();
