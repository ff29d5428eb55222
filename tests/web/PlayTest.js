// The browser build played in Debian's headless Chromium through real touch events: the page
// loads without a console error and reaches the title, and the sound runs after the first
// tap; title -> New -> game start -> Next -> play; a stir brings drops in, a tap merges two,
// a tap bursts a drop into a chain that scores; a page hidden mid-game shows the pause screen
// and holds the music, and a closed tab, or a page left for another, keeps the moment it was
// hidden or left; the game is saved and shared from the pause screen (the message copied, as
// the page confirms); a reload continues the saved game, and a reload with the network cut
// starts from the service worker. The state dump (the page's oilpoolState()) tells where
// things are and what happened; 1080x1920 screenshots are kept.
//
//   node PlayTest.js SITE_DIR ARTEFACT_DIR
"use strict";
const assert = require("assert");
const fs = require("fs");
const path = require("path");
const { Browser } = require("./Browser.js");
const { serve } = require("./Serve.js");
const { Pool } = require("./Pool.js");

const WIDTH = 1080, HEIGHT = 1920, SCALE = 2.5; // a phone: 432x768 CSS pixels at 2.5

async function main() {
  const [site, artefacts] = process.argv.slice(2);
  fs.mkdirSync(artefacts, { recursive: true });
  const server = await serve(site);
  const browser = await Browser.launch({ width: WIDTH, height: HEIGHT, scale: SCALE });
  const problems = [];
  browser.on((method, p) => {
    if (method === "Runtime.consoleAPICalled" && p.type === "error")
      problems.push("console error: " + p.args.map((a) => a.value ?? a.description).join(" "));
    if (method === "Runtime.exceptionThrown")
      problems.push("exception: " + (p.exceptionDetails.exception?.description || p.exceptionDetails.text));
    if (method === "Log.entryAdded" && p.entry.level === "error")
      problems.push(`browser error: ${p.entry.text} ${p.entry.url || ""}`);
  });
  const step = (text) => console.log(`PlayTest: ${text}`);
  const pool = new Pool(browser, { width: WIDTH, height: HEIGHT, scale: SCALE, log: (t) => step(`  ${t}`) });

  try {
    const gameUrl = `${server.url}?arg=--hints&arg=off`;
    step(`opening ${server.url}`);
    await browser.navigate(gameUrl);
    await pool.untilButton("New", 60000);
    assert.deepStrictEqual(problems, [], "the page started with errors");
    await browser.screenshot(path.join(artefacts, "web-title-1080x1920.png"));

    step("title -> New -> game start -> Next -> play");
    // Headless Chromium lets sound start without a gesture, so only the after is checked.
    await pool.tapButton("New");
    await browser.until("oilpoolSoundStates().includes('running')", 5000, "the sound started by the first tap");
    await pool.untilButton("Next", 20000);
    await pool.tapButton("Next");
    await pool.untilScene("PLAY", 20000);

    step("stir drops in");
    const before = (await pool.drops()).length;
    await pool.stir();
    const stirred = await pool.until(async (s) => Pool.dropsOf(s).length > before, 8000);
    step(`${before} drops before the stir, ${Pool.dropsOf(stirred).length} after`);

    step("merge two drops");
    const merged = await pool.mergeOnce(60000);
    step(`merged ${merged.sizes.map((s) => s.toFixed(2)).join(" + ")} into ${merged.into.toFixed(2)}`);

    step("burst a chain that scores");
    const burst = await pool.burstForPoints(120000);
    step(`burst: a chain of ${burst.combo} (${burst.expected} foreseen), score ${burst.score}`);
    assert.ok(burst.score > 0, "the burst scored nothing");
    // The dump shows the score on the shown play canvas, as the player sees it.
    const shown = await pool.until((s) => s.canvases.some((c) => c.name === "PlayCanvas" &&
      c.texts.some((t) => t.name === "TextScore" && t.text.startsWith(`${s.Game.score}/`))), 5000, "the score shown");
    assert.ok(shown.Game.score >= burst.score);
    await browser.screenshot(path.join(artefacts, "web-play-1080x1920.png"));
    assert.deepStrictEqual(problems, [], "play logged errors");

    // Play time moves on in play, so a game continued at the very play time of a moment was
    // saved at that moment.
    step("the page hidden mid-game: the pause screen, the music held, the game kept");
    const playing = await pool.playOn(await pool.backToPlay(15000), 1);
    assert.notDeepStrictEqual(playing.music.playing, [], "no music plays in play");
    await browser.setHidden(true);
    const hidden = await pool.untilScene("PAUSE", 10000);
    assert.deepStrictEqual(hidden.music.playing, [], "the music plays on in the hidden page");
    assert.ok(hidden.Game.playTime >= playing.Game.playTime);
    await browser.until("oilpoolPersistIdle()", 10000, "the store written through");
    await browser.setHidden(false);
    const shownAgain = await pool.until((s) => s.music.playing.length > 0, 10000, "the music back");
    assert.strictEqual(shownAgain.Game.scene, "PAUSE", "the pause screen left by itself");
    assert.strictEqual(shownAgain.Game.playTime, hidden.Game.playTime, "play time ran on the pause screen");

    step("a closed tab keeps it: a new tab continues from the moment the page was hidden");
    await browser.closeTab();
    await browser.navigate(gameUrl);
    const reopened = await pool.untilButton("Button_Continue", 60000);
    assert.deepStrictEqual([reopened.Game.playTime, reopened.Game.score, reopened.Game.level],
      [hidden.Game.playTime, hidden.Game.score, hidden.Game.level], "play time, score and level of the new tab");

    step("a page left while shown (a navigation away) keeps the moment it was left");
    const leaving = await pool.playOn(await pool.continueGame(), 1);
    await browser.navigate("about:blank");
    await browser.navigate(gameUrl);
    const returned = await pool.untilButton("Button_Continue", 60000);
    assert.ok(returned.Game.playTime >= leaving.Game.playTime,
      `the game came back at play time ${returned.Game.playTime}, before it was left (${leaving.Game.playTime})`);
    assert.strictEqual(returned.Game.score, leaving.Game.score, "the score of the returned game");
    await pool.continueGame();
    assert.deepStrictEqual(problems, [], "leaving and coming back logged errors");

    step("save and share from the pause screen");
    const saved = await pool.saveFromPause(1);
    // Headless Chromium has no share sheet: the message is copied, and the page says so.
    const toast = await browser.until("document.getElementById('toast').classList.contains('shown') && " +
      "document.getElementById('toast').textContent", 15000, "the share confirmation");
    assert.strictEqual(toast, "Message copied");
    await browser.until("window.oilpoolPersistIdle && oilpoolPersistIdle()", 10000, "the store written through");

    step("a reload continues the saved game");
    await browser.reload();
    const title = await pool.untilButton("Button_Continue", 60000);
    assert.strictEqual(title.Game.score, saved.score, "the title after the reload shows another score");
    const resumed = await pool.continueGame();
    assert.strictEqual(resumed.Game.score, saved.score, "the continued game has another score");
    assert.strictEqual(resumed.Game.level, saved.level, "the continued game has another level");

    step("a reload with the network cut starts from the service worker");
    await browser.until("navigator.serviceWorker && navigator.serviceWorker.controller", 30000, "the service worker in control");
    await browser.until("caches.keys().then((k) => k.some((n) => n.startsWith('oilpool-')))", 30000, "the files kept");
    await browser.offline(true);
    await server.close(); // nothing answers from the network now
    await browser.reload();
    await pool.untilButton("Button_Continue", 60000);
    assert.deepStrictEqual(problems, [], "the page logged errors");
    step("passed");
  } catch (e) {
    for (const p of problems) console.error(`PlayTest: ${p}`);
    throw e;
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((e) => {
  console.error(`PlayTest: FAILED: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
