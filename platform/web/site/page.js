// The page's start, run at the top of pozmod.js. Served, the program streams from pozmod.wasm,
// which the page's head asked for beside pozmod.js, and compiles as it arrives; the site is
// installable, and kept offline once loaded. Opened from disk, the browser fetches no file at
// all, so the program comes in as a script (pozmod.wasm.js, its bytes in base64), and there is
// neither a manifest nor a worker.

// A line of the page outside the form, in the page's own language.
function pozmodSay(className, text) {
  var line = document.createElement("p");
  line.className = className;
  line.setAttribute("role", className === "failure" ? "alert" : "status");
  line.textContent = text;
  return line;
}
// A program that cannot load leaves no blank page behind: a console line is all a visitor
// would otherwise get.
function pozmodFailed() {
  document.getElementById("pozmod").replaceChildren(pozmodSay("failure",
    "Program stranice nije mogao da se ucita (server ga ne salje kako treba ili ga ovaj pregledac ne pokrece): " +
    "otvorite kopiju stranice sa diska (index.html) ili probajte drugi pregledac."));
}
function pozmodNotOffline() {
  document.body.appendChild(pozmodSay("note",
    "Stranica radi, ali se ne cuva za rad bez mreze: za to joj trebaju https i dozvola pregledaca da cuva njene datoteke."));
}
if (typeof WebAssembly !== "object") {
  pozmodFailed();
} else if (location.protocol === "file:") {
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    var script = document.createElement("script");
    script.src = "pozmod.wasm.js";
    script.onerror = pozmodFailed;
    script.onload = function () {
      var bytes = Uint8Array.from(atob(self.pozmodWasm), function (c) { return c.charCodeAt(0); });
      delete self.pozmodWasm;
      WebAssembly.instantiate(bytes, imports).then(function (result) {
        receiveInstance(result.instance, result.module);
      }, pozmodFailed);
    };
    document.head.appendChild(script);
    return {};
  };
} else {
  // The site is kept offline only once its program has loaded: a host that sends no program
  // gets no broken copy kept, and the worker starts after the form, not beside it.
  var programLoaded;
  var loaded = Promise.all([new Promise(function (resolve) { programLoaded = resolve; }),
                            new Promise(function (resolve) { addEventListener("load", resolve); })]);
  // The page's head asked for the program already, beside this script.
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    var receive = function (result) { receiveInstance(result.instance, result.module); programLoaded(); };
    WebAssembly.instantiateStreaming(self.pozmodProgram || fetch("pozmod.wasm"), imports).then(receive, function () {
      // A server that sends the program under another type than application/wasm; one that
      // answers with an error page sends no program at all.
      fetch("pozmod.wasm").then(function (response) {
        if (!response.ok) throw new Error("pozmod.wasm: " + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) { return WebAssembly.instantiate(bytes, imports); }).then(receive, pozmodFailed);
    });
    return {};
  };
  var manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.appendChild(manifest);
  loaded.then(function () {
    // Without https or localhost, with storage refused or a file of the site missing, the page
    // works but is not kept offline: it says so in a line.
    if (!("serviceWorker" in navigator)) {
      pozmodNotOffline();
      return;
    }
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      var worker = registration.installing;
      if (worker) {
        worker.addEventListener("statechange", function () {
          if (worker.state === "redundant" && !registration.active) pozmodNotOffline();
        });
      }
    }, pozmodNotOffline);
  });
}
