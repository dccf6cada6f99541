// The page around the game: checks the browser can run it, loads it, keeps its saved progress in
// the browser's storage (IndexedDB), asks for landscape, and shows a readable page when it fails.
'use strict';

const SaveFolder = '/save';
const canvas = document.getElementById('canvas');
let running = false;

function fail(text, detail) {
  document.getElementById('error-text').textContent = text;
  document.getElementById('error-detail').textContent = detail || '';
  document.body.classList.add('failed');
  console.error('grimhaul: ' + text + (detail ? ' (' + detail + ')' : ''));
}

function setStatus(text) {
  // The loader reports "Downloading data... (done/total)" while the game's data arrives.
  const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
  if (m) document.querySelector('#bar div').style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  if (text) document.getElementById('status').textContent = text.replace(/\s*\(.*\)$/, '');
}

function hasWebGl2() {
  try {
    return !!document.createElement('canvas').getContext('webgl2');
  } catch (e) {
    return false;
  }
}

// Upright phone: the game is covered and paused (as when its window loses focus) until turned.
function watchOrientation() {
  const check = () => {
    const portrait = window.innerHeight > window.innerWidth;
    if (portrait && !document.body.classList.contains('portrait') && running) window.dispatchEvent(new Event('blur'));
    document.body.classList.toggle('portrait', portrait);
  };
  window.addEventListener('resize', check);
  window.addEventListener('orientationchange', check);
  check();
}

// Copies the save folder to IndexedDB, one copy at a time; a write during a copy is copied after it.
const flusher = { busy: false, again: false };
function flushSaves() {
  if (typeof FS === 'undefined' || !Module.savesMounted) return;
  if (flusher.busy) {
    flusher.again = true;
    return;
  }
  flusher.busy = true;
  FS.syncfs(false, (err) => {
    flusher.busy = false;
    if (err) console.error('grimhaul: saved progress could not be copied to the browser\'s storage: ' + err);
    if (flusher.again) {
      flusher.again = false;
      flushSaves();
    }
  });
}

// Before the game starts: the save folder is filled from IndexedDB. Without storage (a private
// window, storage switched off) the game starts with fresh progress, kept for this visit only.
function mountSaves() {
  FS.mkdir(SaveFolder);
  try {
    FS.mount(IDBFS, {}, SaveFolder);
  } catch (e) {
    console.warn('grimhaul: no browser storage (' + e + '); progress is kept for this visit only');
    return;
  }
  Module.addRunDependency('saves');
  FS.syncfs(true, (err) => {
    if (err) console.warn('grimhaul: the browser\'s stored progress cannot be read (' + err + '); starting with fresh progress');
    else Module.savesMounted = true;
    if (!err && !FS.analyzePath(SaveFolder + '/progress.db').exists) {
      console.info('grimhaul: no saved progress in this browser yet; starting fresh');
    }
    Module.removeRunDependency('saves');
  });
}

// The game reads its display from the environment: in a page it is always there.
function setEnvironment() {
  ENV.SDL_VIDEODRIVER = 'emscripten';
}

// main() returns at once when the game could not start (its frames otherwise run on): say why.
const lastErrors = [];
function checkStarted() {
  if (typeof Browser !== 'undefined' && Browser.mainLoop && Browser.mainLoop.func) return;
  fail('The game stopped as it started.', lastErrors.join('\n'));
}

var Module = {
  canvas: canvas,
  arguments: ['--data-dir', SaveFolder],
  preRun: [setEnvironment, mountSaves],
  postRun: [checkStarted],
  print: (text) => console.log(text),
  printErr: (text) => {
    console.warn(text);
    lastErrors.push(text);
    if (lastErrors.length > 6) lastErrors.shift();
  },
  setStatus: setStatus,
  flushSaves: flushSaves,
  onRuntimeInitialized: () => {
    running = true;
    document.body.classList.add('running');
    canvas.focus();
  },
  onAbort: (what) => fail(/fetch|download/i.test(String(what))
    ? 'Part of the game could not be downloaded: check the connection and reload.'
    : 'The game stopped while loading or running.', String(what)),
  onGameEnded: () => fail('The game has ended.', 'Reload the page to play again.'),
};
window.Module = Module;

// Browsers start sound only inside the handler of a touch's end, a click or a key: SDL's own resume
// listens for the touch's start, which a phone does not count, and then stops listening.
function startSoundOnFirstTouch() {
  const events = ['touchend', 'pointerup', 'click', 'keydown'];
  const resume = () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    else if (audio.state === 'running') events.forEach((e) => document.removeEventListener(e, resume, true));
  };
  events.forEach((e) => document.addEventListener(e, resume, true));
}

function start() {
  startSoundOnFirstTouch();
  watchOrientation();
  window.addEventListener('error', (e) => {
    const text = String(e.message || e.error || e);
    // A failed download of the game's data is thrown by its loader, outside any call of ours.
    if (!running || /NetworkError|Not Found|failed/i.test(text)) {
      fail('Part of the game could not be downloaded: check the connection and reload.', text);
    }
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') flushSaves();
  });
  window.addEventListener('pagehide', flushSaves);
  if (!hasWebGl2()) {
    fail('This browser cannot draw the game: it needs WebGL 2.',
         'Try a current Chrome, Firefox, Safari or Edge, and check that hardware acceleration is on.');
    return;
  }
  const script = document.createElement('script');
  script.src = 'grimhaul.js';
  script.onerror = () => fail('The game could not be downloaded.', 'grimhaul.js did not load: check the connection and reload.');
  document.body.appendChild(script);
}

start();
