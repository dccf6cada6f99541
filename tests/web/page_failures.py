#!/usr/bin/env python3
"""What the page shows when the game cannot run, in headless chromium: a browser without WebGL 2
and a site missing its data or its wasm each get a readable page, never a blank canvas; a damaged
store of saved progress is set aside and the game starts fresh, saying so in the console.

    page_failures.py SITE_FOLDER OUTPUT_FOLDER
Exit 77 (skipped) when chromium or the web build is missing."""
import os
import shutil
import sys
import tempfile

from webpage import Failure, Session, run_test

# name, browser switches, site file left out, words the error page must say
ERROR_PAGES = [
    ("no-webgl2", ["--disable-webgl", "--disable-webgl2"], None, "needs WebGL 2"),
    ("no-data", [], "grimhaul.data", "could not be downloaded"),
    ("no-wasm", [], "grimhaul.wasm", "could not be downloaded"),
    ("no-script", [], "grimhaul.js", "could not be downloaded"),
]


def site_without(site, missing, into):
    """A copy of the site with one file left out (as a failed download leaves it)."""
    os.makedirs(into)
    for name in os.listdir(site):
        if name != missing:
            os.symlink(os.path.abspath(os.path.join(site, name)), os.path.join(into, name))
    return into


def error_page(site, out, chromium, name, switches, missing, words):
    work = tempfile.mkdtemp(prefix="grimhaul-site-")
    try:
        served = site_without(site, missing, os.path.join(work, "site")) if missing else site
        case_out = os.path.join(out, name)
        os.makedirs(case_out, exist_ok=True)
        session = Session(served, case_out, chromium, extra_args=switches)
        try:
            if session.open() != "failed":
                raise Failure("%s: the game ran instead of showing an error page" % name)
            text = session.error_text()
            session.browser.screenshot(name)
            if words not in text:
                raise Failure("%s: the error page says \"%s\", not \"%s\"" % (name, text, words))
            print("%s: the page says: %s" % (name, " / ".join(text.split("\n"))))
        finally:
            session.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


# The store written over with something that is not a database, and copied to IndexedDB.
DAMAGE = """new Promise((done, fail) => {
  FS.writeFile('/save/progress.db', 'not a database '.repeat(100));
  FS.syncfs(false, (err) => err ? fail(String(err)) : done(FS.readdir('/save').join(' ')));
})"""


def damaged_store(site, out, chromium):
    case_out = os.path.join(out, "damaged-store")
    os.makedirs(case_out, exist_ok=True)
    session = Session(site, case_out, chromium)
    try:
        p = session.player
        session.load()
        p.wait_for("expect scene Menu", 30, "the menu")
        if not p.holds("pref set LevelsUnlocked 3"):
            raise Failure("could not save a value")
        session.browser.evaluate(DAMAGE)
        session.browser.console.clear()
        session.load(reload=True)
        p.wait_for("expect scene Menu", 30, "the menu on a damaged store")
        said = [line for line in session.browser.console if "was damaged" in line]
        if not said:
            raise Failure("no console message about the damaged store; console:\n" + "\n".join(session.browser.console))
        if not p.holds("expect pref LevelsUnlocked 0"):
            raise Failure("the damaged store's values were not dropped")
        files = session.browser.evaluate("FS.readdir('/save').join(' ')")
        if "progress.db.damaged-" not in files:
            raise Failure("the damaged store was not kept aside: /save holds " + files)
        session.browser.screenshot("damaged-store")
        print("damaged store: the game started fresh; console:", said[0])
    finally:
        session.close()


def all_cases(site, out, chromium):
    for case in ERROR_PAGES:
        error_page(site, out, chromium, *case)
    damaged_store(site, out, chromium)


if __name__ == "__main__":
    sys.exit(run_test(all_cases))
