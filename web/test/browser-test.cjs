// The web game in Debian's Chromium, driven by playwright-core (scripts/test-web.sh runs it):
//
//   desktop  1280x720, mouse: the game plays a whole match by itself (--autopilot, through its
//            on-screen controls) to the menu and ends; the frame counter must keep moving.
//   phone    844x390 landscape, touch: taps from the menu through free play to a match, which
//            must start; upright (390x844) the page asks to turn the phone; then a whole match
//            on the phone-sized page by the autopilot.
//   reload   the profile the match wrote is in IndexedDB: after a reload it is read back whole.
//
// Fails on any console error or uncaught exception in the page, and on a frame counter that
// stalls. Screenshots go to the folder given (looked at by a person, not compared).
//
//   node web/test/browser-test.cjs URL SHOT_DIR

'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const [url, shots] = process.argv.slice(2);
if (!url || !shots) {
  console.error('usage: browser-test.cjs URL SHOT_DIR');
  process.exit(2);
}
fs.mkdirSync(shots, { recursive: true });

// The game's logical screen; taps are given in it and scaled to the page.
const LOGICAL = { w: 1280, h: 720 };
const MATCH_SECONDS = 240;
// From the menu to a match by taps: where each screen's button is on the logical screen.
const PHONE_TAPS = [
  ['2-free-play', 640, 418],
  ['3-one-player-choose-map', 790, 588],
  ['4-first-map-next', 1109, 655],
  ['5-notice-ok', 639, 343],
  ['6-character-ready', 860, 474],
  ['7-start', 860, 474],
];

function chromiumPath() {
  if (process.env.MT_CHROMIUM) return process.env.MT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set MT_CHROMIUM)');
}

const failures = [];
let passed = 0;
function check(ok, what) {
  if (ok) {
    passed++;
    console.log(`ok   ${what}`);
  } else {
    failures.push(what);
    console.log(`FAIL ${what}`);
  }
}

// Console errors and uncaught exceptions fail the test; the page's own notes do not.
function watch(page, label) {
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`${label} console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`${label} page error: ${e}`));
  return problems;
}

async function state(page) {
  return page.evaluate(() => ({
    frame: (window.Module && Module.mtFrame) || 0,
    scene: (window.Module && Module.mtScene) || '',
    ended: !document.getElementById('problem').hidden,
    message: document.getElementById('problem-text').textContent,
    turnShown: !document.getElementById('turn').hidden,
  }));
}

// Waits until `done(state)`, failing when the frame counter stands still for `stallSeconds`.
async function until(page, done, seconds, what, stallSeconds = 10, meanwhile = null) {
  const start = Date.now();
  let lastFrame = -1;
  let lastMove = Date.now();
  for (;;) {
    const s = await state(page);
    if (done(s)) return s;
    if (meanwhile) await meanwhile(s);
    if (s.frame !== lastFrame) {
      lastFrame = s.frame;
      lastMove = Date.now();
    } else if (lastFrame > 0 && !s.ended && Date.now() - lastMove > stallSeconds * 1000) {
      throw new Error(`${what}: the frame counter stalled at ${s.frame} (${s.scene})`);
    }
    if (Date.now() - start > seconds * 1000) {
      throw new Error(`${what}: not within ${seconds} s (frame ${s.frame}, scene ${s.scene})`);
    }
    await page.waitForTimeout(250);
  }
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// A tap (or click) at a point of the game's logical screen, letterboxed into the viewport.
function toPage(viewport, x, y) {
  const scale = Math.min(viewport.width / LOGICAL.w, viewport.height / LOGICAL.h);
  const left = (viewport.width - LOGICAL.w * scale) / 2;
  const top = (viewport.height - LOGICAL.h * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

// The profile file as the page's file system holds it, hashed (empty when there is none).
async function profileDigest(page) {
  return page.evaluate(async () => {
    const file = '/profile/marbletrail/profile.db';
    try {
      const bytes = Module.FS.readFile(file);
      const digest = await crypto.subtle.digest('SHA-256', bytes.slice());
      return Array.from(new Uint8Array(digest)).map((b) => b.toString(16).padStart(2, '0')).join('');
    } catch (e) {
      return '';
    }
  });
}

async function desktop(browser) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const problems = watch(page, 'desktop');
  const t0 = Date.now();
  await page.goto(`${url}?autopilot&seed=3&frame-stats`);
  const first = await until(page, (s) => s.frame > 0, 60, 'desktop: first frame');
  const firstMs = Date.now() - t0;
  check(first.frame > 0, `desktop: first frame ${firstMs} ms after the page was asked for`);
  await shot(page, 'desktop-1-start');
  let sawMatch = false;
  let matchShots = 0;
  const end = await until(page, (s) => {
    if (s.scene.startsWith('gameplay')) sawMatch = true;
    return s.ended;
  }, MATCH_SECONDS, 'desktop: the autopilot match', 10, async (s) => {
    if (matchShots < 2 && s.scene.startsWith('gameplay') && s.frame > 2500 * (matchShots + 1)) {
      matchShots++;
      await shot(page, `desktop-match-${matchShots}`);
    }
  });
  check(sawMatch, 'desktop: a match scene was played');
  check(/Thanks for playing/.test(end.message), `desktop: the game ended by itself (${end.message})`);
  await shot(page, 'desktop-2-end');
  const digest = await profileDigest(page);
  check(digest !== '', 'desktop: the match left a profile in the page');
  // Give the last copy to IndexedDB its moment, then reload and read the profile back.
  await page.waitForFunction(() => !Module.mtProfileCopying || !Module.mtProfileCopying(), null,
    { timeout: 10000 });
  await page.goto(`${url}?scene=menuscreen`);
  await until(page, (s) => s.frame > 5, 60, 'reload: first frames');
  const after = await profileDigest(page);
  check(after === digest, 'reload: the profile read back from IndexedDB is the one written');
  await shot(page, 'desktop-3-reloaded-menu');
  check(problems.length === 0, `desktop: no console errors${problems.length ? ': ' + problems.join(' | ') : ''}`);
  await context.close();
  return { firstMs, matchShots };
}

async function phone(browser) {
  const viewport = { width: 844, height: 390 };
  const context = await browser.newContext({
    viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const problems = watch(page, 'phone');
  await page.goto(url);
  await until(page, (s) => s.scene === 'menuscreen', 60, 'phone: the menu');
  await page.waitForTimeout(1500);  // the menu's buttons slide in
  await shot(page, 'phone-1-menu');
  const tap = async (x, y, label) => {
    const p = toPage(viewport, x, y);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(1200);
    await shot(page, `phone-${label}`);
  };
  // Free Play, then through the set-up screens by their buttons (logical positions).
  for (const [label, x, y] of PHONE_TAPS) await tap(x, y, label);
  const s = await until(page, (st) => st.scene.startsWith('gameplay') || st.scene === 'loading' ||
    st.scene.startsWith('storyline'), 60, 'phone: taps lead to a match');
  check(true, `phone: taps led from the menu to ${s.scene}`);
  await until(page, (st) => st.scene.startsWith('gameplay'), 60, 'phone: the match starts');
  await page.waitForTimeout(3000);
  await shot(page, 'phone-4-match');
  const scrolled = await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
  check(scrolled[0] === 0 && scrolled[1] === 0 && scrolled[2] === 1,
    `phone: the page neither scrolled nor zoomed (${scrolled.join(', ')})`);
  // Upright: the page asks to turn the phone; "Play upright" lets it be.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(800);
  const upright = await state(page);
  check(upright.turnShown, 'phone upright: the page asks to turn the phone');
  await shot(page, 'phone-5-upright');
  await page.tap('#turn-anyway');
  await page.waitForTimeout(500);
  check(!(await state(page)).turnShown, 'phone upright: "Play upright" lets the game be played');
  await shot(page, 'phone-6-upright-playing');
  check(problems.length === 0, `phone: no console errors${problems.length ? ': ' + problems.join(' | ') : ''}`);
  await context.close();

  // And a whole match on a phone-sized touch page, played by the game's autopilot (at one
  // device pixel a page pixel: three times the pixels only make the software renderer slower).
  const matchContext = await browser.newContext({ viewport, isMobile: true, hasTouch: true });
  const matchPage = await matchContext.newPage();
  const matchProblems = watch(matchPage, 'phone match');
  await matchPage.goto(`${url}?autopilot&seed=4`);
  let sawMatch = false;
  let shotTaken = false;
  const end = await until(matchPage, (st) => {
    if (st.scene.startsWith('gameplay')) sawMatch = true;
    return st.ended;
  }, MATCH_SECONDS, 'phone: the autopilot match', 10, async (st) => {
    if (!shotTaken && st.scene.startsWith('gameplay') && st.frame > 3000) {
      shotTaken = true;
      await shot(matchPage, 'phone-7-autopilot-match');
    }
  });
  check(sawMatch && /Thanks for playing/.test(end.message),
    `phone: a whole match played to its end (${end.message})`);
  check(matchProblems.length === 0,
    `phone match: no console errors${matchProblems.length ? ': ' + matchProblems.join(' | ') : ''}`);
  await matchContext.close();
}

(async () => {
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--disable-sync', '--disable-quic', '--autoplay-policy=no-user-gesture-required'];
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  try {
    const only = process.env.MT_WEB_TEST_ONLY || '';
    if (only !== 'phone') await desktop(browser);
    if (only !== 'desktop') await phone(browser);
  } catch (e) {
    failures.push(String(e && e.message ? e.message : e));
    console.log(`FAIL ${e && e.message ? e.message : e}`);
  } finally {
    await browser.close();
  }
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
})();
