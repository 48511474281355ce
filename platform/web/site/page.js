// The page's start, run at the top of pozmod.js. Served, the program streams from pozmod.wasm,
// which the page's head asked for beside pozmod.js, and compiles as it arrives; the site is
// installable, and kept offline once loaded. Opened from disk, the browser fetches no file at
// all, so the program comes in as a script (pozmod.wasm.js, its bytes in base64), and there is
// neither a manifest nor a worker.
if (location.protocol === "file:") {
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    var script = document.createElement("script");
    script.src = "pozmod.wasm.js";
    script.onload = function () {
      var bytes = Uint8Array.from(atob(self.pozmodWasm), function (c) { return c.charCodeAt(0); });
      delete self.pozmodWasm;
      WebAssembly.instantiate(bytes, imports).then(function (result) {
        receiveInstance(result.instance, result.module);
      });
    };
    document.head.appendChild(script);
    return {};
  };
} else {
  // The page's head asked for the program already, beside this script.
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    var receive = function (result) { receiveInstance(result.instance, result.module); };
    WebAssembly.instantiateStreaming(self.pozmodProgram || fetch("pozmod.wasm"), imports).then(receive, function () {
      // A server that sends the program under another type than application/wasm.
      fetch("pozmod.wasm").then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); }).then(receive);
    });
    return {};
  };
  var manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.appendChild(manifest);
  addEventListener("load", function () {
    // Without https or localhost, or with storage refused, the page is simply not kept offline.
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch(function () {});
    }
  });
}
