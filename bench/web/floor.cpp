// The start-up floor: the least a page built with the calculator's toolchain and flags does to
// show a form, one label and one input, the input focused. The calculator's start-up is
// measured against it (bench/web/run.sh).
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

int main() {
    using emscripten::val;
    val document = val::global("document");
    val mount = document.call<val>("getElementById", std::string("pozmod"));
    val label = document.call<val>("createElement", std::string("span"));
    label.set("textContent", std::string("Podatak"));
    mount.call<void>("appendChild", label);
    val input = document.call<val>("createElement", std::string("input"));
    input.set("id", std::string("epod"));
    mount.call<void>("appendChild", input);
    input.call<void>("focus");
    emscripten_exit_with_live_runtime();
    return 0;
}
