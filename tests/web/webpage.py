"""The web build in headless chromium, driven through the DevTools protocol over a pipe: a static
server for the site, the browser, and a player who looks into the game between its frames and
touches the screen where its buttons are."""
import base64
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

# A phone of 2400x1080 pixels at pixel ratio 3, held sideways and upright.
PHONE = {"width": 800, "height": 360, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
PORTRAIT = {"width": 360, "height": 800, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary", "angle": 0}}


class Failure(Exception):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(folder):
    """A static server of the site on 127.0.0.1, on a free port."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """Headless chromium driven through its DevTools protocol over a pipe (no network port)."""

    def __init__(self, chromium, profile, log, extra_args=()):
        self.log = log
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        args = [chromium, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", "--user-data-dir=" + profile,
                "--remote-debugging-pipe"] + list(extra_args)
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        self.proc = subprocess.Popen(args, preexec_fn=pipes, close_fds=False, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(log, "chromium.log"), "w"))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.next_id = 0
        self.buffer = b""
        self.console = []
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()

    def _read_message(self, timeout):
        deadline = time.time() + timeout
        while b"\0" not in self.buffer:
            if time.time() > deadline:
                raise Failure("chromium did not answer in %d s" % timeout)
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise Failure("chromium closed its pipe (see chromium.log)")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(raw)

    def _event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:500])

    def call(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message(timeout)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise Failure("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self._event(answer)

    def open_page(self):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")

    def evaluate(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            raise Failure("page script failed: %s" % json.dumps(result["exceptionDetails"])[:400])
        return result["result"].get("value")

    def screenshot(self, name):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        path = os.path.join(self.log, name + ".png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print("screenshot", path)

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


class Player:
    """What a player sees and touches, through the page's look into the game between frames."""

    def __init__(self, browser):
        self.b = browser
        self.fingers = {}  # finger id -> point held
        self.held = {}  # finger id -> the button it holds

    def holds(self, line):
        return self.b.evaluate("Module.ccall('gh_check', 'number', ['string'], [%s])" % json.dumps(line)) == 0

    def wait_for(self, line, seconds, what, *or_lines):
        """Until the line (or one of the others) holds; the first that held."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            for candidate in (line,) + or_lines:
                if self.holds(candidate):
                    return candidate
            time.sleep(0.1)
        raise Failure("%s: \"%s\" did not hold within %d s; console:\n%s" %
                      (what, line, seconds, "\n".join(self.b.console[-15:])))

    def where(self, name):
        text = self.b.evaluate("Module.ccall('gh_locate', 'string', ['string'], [%s])" % json.dumps(name))
        if not text:
            raise Failure("%s is not on the screen" % name)
        x, y = (float(v) for v in text.split())
        return x, y

    def pose(self, name):
        text = self.b.evaluate("Module.ccall('gh_pose', 'string', ['string'], [%s])" % json.dumps(name))
        if not text:
            raise Failure("%s is not in the scene" % name)
        return [float(v) for v in text.split()]

    def _points(self):
        return [{"x": x, "y": y, "id": i} for i, (x, y) in sorted(self.fingers.items())]

    def press(self, name, finger):
        self.fingers[finger] = self.where(name)
        self.b.touch("touchStart", self._points())

    def lift(self, finger):
        if self.fingers.pop(finger, None) is not None:
            self.b.touch("touchEnd", self._points())

    def tap(self, name):
        self.press(name, 0)
        time.sleep(0.15)
        self.lift(0)
        time.sleep(0.3)


def find_chromium():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Session:
    """The site served, a fresh browser profile, and the page open at the given screen."""

    def __init__(self, site, out, chromium, metrics=PHONE, extra_args=()):
        self.server = serve(site)
        self.url = "http://127.0.0.1:%d/index.html" % self.server.server_address[1]
        self.profile = tempfile.mkdtemp(prefix="grimhaul-chromium-")
        self.browser = Browser(chromium, self.profile, out, extra_args)
        self.out = out
        self.browser.open_page()
        self.set_screen(metrics)
        self.browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.player = Player(self.browser)

    def set_screen(self, metrics):
        self.browser.call("Emulation.setDeviceMetricsOverride", metrics)

    def load(self, reload=False):
        """Opens (or reloads) the page and waits for the game to run; a page showing an error fails."""
        if self.open(reload) == "failed":
            self.browser.screenshot("failed")
            raise Failure("the page shows an error: " + self.error_text())

    def error_text(self):
        return self.browser.evaluate("document.getElementById('error').innerText")

    def open(self, reload=False):
        """Opens (or reloads) the page; "running" once the game runs, or "failed" when the page
        shows its error instead."""
        b = self.browser
        b.call("Page.reload" if reload else "Page.navigate", {} if reload else {"url": self.url})
        time.sleep(0.5)
        deadline = time.time() + 120
        state = "document.body && (document.body.classList.contains('failed') ? 'failed' : " \
                "document.body.classList.contains('running') ? 'running' : '')"
        while not b.evaluate(state):
            if time.time() > deadline:
                raise Failure("the game did not start in 120 s; console:\n" + "\n".join(b.console[-15:]))
            time.sleep(0.25)
        return b.evaluate(state)

    def close(self):
        with open(os.path.join(self.out, "console.log"), "w") as f:
            f.write("\n".join(self.browser.console) + "\n")
        self.browser.close()
        self.server.shutdown()
        shutil.rmtree(self.profile, ignore_errors=True)


SKIP = 77


def run_test(body):
    """A browser test's main: body(site, out, chromium) with SITE_FOLDER OUTPUT_FOLDER from the
    command line; exit 77 (skipped) without chromium or a web build, 1 on a Failure."""
    site, out = sys.argv[1], sys.argv[2]
    chromium = find_chromium()
    if not chromium:
        print("skipped: chromium is not installed (scripts/deps installs it)")
        return SKIP
    if not os.path.isfile(os.path.join(site, "grimhaul.wasm")):
        print("skipped: no web build in %s (make it with scripts/web)" % site)
        return SKIP
    os.makedirs(out, exist_ok=True)
    try:
        body(site, out, chromium)
    except Failure as e:
        print("FAILED:", e)
        return 1
    return 0
