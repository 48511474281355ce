"""Headless Chromium driven over --remote-debugging-pipe: JSON messages ended by NUL on file
descriptors 3 and 4, no sockets. Shared by the scripts that take pictures of the web page and by
its benchmarks; the tests have their own client in C++ (tests/window/web/)."""
import json, os, subprocess, tempfile


class Browser:
    def __init__(self, extra_args=()):
        to_r, self.to_w = os.pipe()
        self.from_r, from_w = os.pipe()
        def child():
            a, b = os.dup(to_r), os.dup(from_w)
            os.dup2(a, 3)
            os.dup2(b, 4)
        program = "/usr/lib/chromium/chromium" if os.path.exists("/usr/lib/chromium/chromium") else "chromium"
        args = [program, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + tempfile.mkdtemp(),
                "--no-first-run", "--disable-gpu", *extra_args, "--window-size=800,600", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, preexec_fn=child, close_fds=False, stderr=subprocess.DEVNULL)
        os.close(to_r)
        os.close(from_w)
        self.buffer = b""
        self.next = 0

    def call(self, method, params=None, session=None):
        self.next += 1
        message = {"id": self.next, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_w, json.dumps(message).encode() + b"\0")
        while True:
            answer = self.message()
            if answer.get("id") == self.next:
                if "error" in answer:
                    raise RuntimeError(method + ": " + json.dumps(answer["error"]))
                return answer["result"]

    def message(self):
        """The next message from the browser, an answer or an event."""
        while b"\0" not in self.buffer:
            self.buffer += os.read(self.from_r, 1 << 20)
        end = self.buffer.index(b"\0")
        message = json.loads(self.buffer[:end])
        self.buffer = self.buffer[end + 1:]
        return message

    def wait_for(self, method):
        """The parameters of the next event of that method; the events before it are dropped."""
        while True:
            event = self.message()
            if event.get("method") == method:
                return event["params"]

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            self.process.kill()
        self.process.wait()
