// The browser version played in a real browser (the distribution's chromium, headless, through
// the DevTools protocol): the page must draw the city; a mouse drag, a finger's drag and an
// arrow key must each move the courier; the tutorial's first delivery must pay; a district
// bought with the tutorial's pay must still be bought after a reload; a second tab on the same
// save must say so, as must a browser without WebGL2; and nothing may land on the console as an
// error. The courier is steered the way a player steers it, by dragging the joystick on the
// canvas; the page's state dump only tells the test where things are.
//   node tests/web/browser-test.mjs URL PUPPETEER_CORE_FOLDER
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [url, puppeteerDir] = process.argv.slice(2);
const { default: puppeteer } = await import(
  pathToFileURL(path.resolve(puppeteerDir, "lib/esm/puppeteer/puppeteer-core.js")).href);

const kViewport = { width: 540, height: 960, hasTouch: true };  // a phone held upright
const kStickReach = 60;                          // CSS pixels from the press to the thumb
const kStreetX = 24;                             // the street the district pads lie on

const profile = mkdtempSync(path.join(tmpdir(), "courier-browser-"));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--headless", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});
const problems = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openGame() {
  const page = await browser.newPage();
  await page.setViewport(kViewport);
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`page: ${e.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.courier && window.courier.started(), { timeout: 120000 });
  return page;
}

const state = (page) => page.evaluate(() => window.courier.state());

// Waits, in real time, until `check(state)` holds; the game time it took is not the point.
async function waitFor(page, what, check, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const s = await state(page);
    if (check(s)) return s;
    if (Date.now() > until) {
      assert.fail(`timed out waiting for ${what}; player at ${s.player.position}, cash ${s.cash}, carrying ` +
                  `${JSON.stringify(s.carried)}, customers ${JSON.stringify(s.customers)}`);
    }
    await sleep(100);
  }
}

// A player's thumb on the floating joystick: pressed at one spot, then held toward where the
// courier should walk (a drag up walks along +x, a drag right along -z).
class Thumb {
  constructor(page) {
    this.page = page;
    this.down = false;
    this.rest = { x: kViewport.width * 0.5, y: kViewport.height * 0.62 };
  }
  async toward(dx, dz) {
    const length = Math.hypot(dx, dz) || 1;
    if (!this.down) {
      await this.page.mouse.move(this.rest.x, this.rest.y);
      await this.page.mouse.down();
      this.down = true;
    }
    await this.page.mouse.move(this.rest.x - (dz / length) * kStickReach,
                               this.rest.y - (dx / length) * kStickReach, { steps: 2 });
  }
  async lift() {
    if (this.down) await this.page.mouse.up();
    this.down = false;
  }
}

// Holds the thumb toward each leg's end in turn; false when one is not reached in 20 s.
async function followLegs(page, legs, near) {
  const thumb = new Thumb(page);
  try {
    for (const [lx, lz] of legs) {
      const until = Date.now() + 20000;
      for (;;) {
        const [px, , pz] = (await state(page)).player.position;
        if (Math.hypot(lx - px, lz - pz) < near) break;
        if (Date.now() > until) return false;
        await thumb.toward(lx - px, lz - pz);
        await sleep(60);
      }
    }
    return true;
  } finally {
    await thumb.lift();
  }
}

// Steers the courier to (x, z) within `near` metres: straight there when it is close across,
// else onto the street first, along it, then off to the spot, as the city's blocks stand
// between most places. A walk that sticks (a customer or a corner in the way) starts again
// from where the courier stands, by the street.
async function walkTo(page, x, z, near = 0.5) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    const [sx, , sz] = (await state(page)).player.position;
    const direct = attempt === 0 && Math.abs(sx - x) < 2;
    const legs = direct ? [[x, z]] : [[kStreetX, sz], [kStreetX, z], [x, z]];
    if (await followLegs(page, legs, near)) return;
  }
  const [px, , pz] = (await state(page)).player.position;
  assert.fail(`the courier did not reach (${x}, ${z}); it is at (${px}, ${pz})`);
}

// Counts how varied the shown picture is: a city has many colours; a blank or flat canvas one.
async function pictureVariety(page) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const counts = new Map();
    let samples = 0;
    for (let y = 4; y < c.height; y += 12) {
      for (let x = 4; x < c.width; x += 12) {
        const i = (y * c.width + x) * 4;
        const key = (px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
        samples += 1;
      }
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / samples };
  }, png);
}

// The mean time between the page's frames, for bench/README.md (a figure, never a condition).
const frameMs = (page) => page.evaluate(() => new Promise((resolve) => {
  const times = [];
  const tick = (t) => {
    times.push(t);
    if (times.length < 61) requestAnimationFrame(tick);
    else resolve((times[60] - times[0]) / 60);
  };
  requestAnimationFrame(tick);
}));

try {
  const page = await openGame();

  // The city, drawn.
  await waitFor(page, "the splash screen to go", (s) => s.frame > 30 && !s.ui.active.splash);
  if (process.env.COURIER_SHOT) await page.screenshot({ path: process.env.COURIER_SHOT });
  const picture = await pictureVariety(page);
  assert.ok(picture.colours >= 24 && picture.commonest < 0.7,
            `the page shows a flat picture: ${JSON.stringify(picture)}`);

  // A mouse drag, a finger's drag and a held arrow key each move the courier.
  const { x: cx, y: cy } = new Thumb(page).rest;
  const steers = {
    "a mouse drag": async () => {
      const thumb = new Thumb(page);
      await thumb.toward(0, -1);
      await sleep(800);
      await thumb.lift();
    },
    "a finger's drag": async () => {
      await page.touchscreen.touchStart(cx, cy);
      await page.touchscreen.touchMove(cx + kStickReach, cy);
      await sleep(800);
      await page.touchscreen.touchEnd();
    },
    "an arrow key": async () => {
      await page.keyboard.down("ArrowRight");
      await sleep(800);
      await page.keyboard.up("ArrowRight");
    },
  };
  for (const [how, steer] of Object.entries(steers)) {
    const before = (await state(page)).player.position;
    await steer();
    await sleep(200);
    const after = (await state(page)).player.position;
    assert.ok(Math.hypot(after[0] - before[0], after[2] - before[2]) > 0.3,
              `${how} left the courier where it was: ${before} -> ${after}`);
  }

  // The tutorial: the hot dogs, then the guided customers, each paying on delivery.
  const s0 = await state(page);
  const hotDogs = s0.restaurants.find((r) => r.name === "HotDogStand").pickup;
  await walkTo(page, hotDogs[0], hotDogs[2], 0.4);
  await waitFor(page, "the hot dogs", (s) => s.carried.length > 0);
  // Guided customers until their pay buys the first district's pad.
  const pad = s0.districts.find((d) => d.name === "1.1");
  let cash = 0;
  for (let served = 0; served < 5 && cash < pad.padPrice; ++served) {
    const s = await waitFor(page, `tutorial customer ${served + 1}`,
                            (t) => t.customers.some((c) => c.tutorial && !c.served));
    const customer = s.customers.find((c) => c.tutorial && !c.served);
    if (!s.carried.some((c) => c.food === customer.food)) {
      const r = s.restaurants.find((x) => x.food === customer.food && x.district === "1").pickup;
      await walkTo(page, r[0], r[2], 0.4);
      await waitFor(page, `the ${customer.food}`, (t) => t.carried.some((c) => c.food === customer.food));
    }
    await walkTo(page, customer.position[0], customer.position[2], 0.6);
    const paid = await waitFor(page, `the pay of customer ${served + 1}`, (t) => t.cash > cash);
    console.log(`browser-test: delivery ${served + 1} paid, cash ${paid.cash}`);
    cash = paid.cash;
  }

  // Their pay buys the first district on its pad, and the purchase outlives a reload.
  assert.ok(cash >= pad.padPrice, `the tutorial paid ${cash}, the pad costs ${pad.padPrice}`);
  await walkTo(page, pad.padPosition[0], pad.padPosition[2], 0.5);
  await waitFor(page, "district 1.1 to open", (s) => s.districts.find((d) => d.name === "1.1").open);
  // The page stores the save by itself soon after a change, not only as it is closed.
  const written = await page.evaluate(() => window.courier.changes());
  assert.ok(written > 0, "the page saw no write to the save");
  await page.waitForFunction((n) => window.courier.stored() >= n, { timeout: 10000 }, written);
  console.log(`browser-test: frame time ${(await frameMs(page)).toFixed(1)} ms in this browser`);
  await page.reload();
  await page.waitForFunction(() => window.courier && window.courier.started(), { timeout: 120000 });
  const reloaded = await state(page);
  assert.ok(reloaded.districts.find((d) => d.name === "1.1").open, "district 1.1 closed again after a reload");

  // A second tab on the same save says so and leaves it alone.
  const second = await browser.newPage();
  await second.goto(url);
  await second.waitForFunction(() => document.getElementById("message").textContent.includes("another tab"),
                               { timeout: 30000 });
  assert.equal(await second.evaluate(() => window.courier.started()), false);

  // A browser without WebGL2 is told so rather than shown a blank page.
  const noWebGl = await browser.newPage();
  await noWebGl.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : real.call(this, kind, ...rest);
    };
  });
  await noWebGl.goto(url);
  assert.match(await noWebGl.evaluate(() => document.getElementById("message").textContent), /needs WebGL2/);

  assert.deepEqual(problems, [], "the console holds errors");
  console.log("browser-test: passed");
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
