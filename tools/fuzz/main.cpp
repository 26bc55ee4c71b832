// The entry points for libFuzzer, which owns the command line. scripts/fuzz runs this program.

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz/Target.h"
#include "platform/Environment.h"

namespace {

std::unique_ptr<vantor::fuzz::Target> chosenTarget() {
    for (const auto& [name, make] : vantor::fuzz::targetKinds) {
        if (name == vantor::environmentValue("VANTOR_FUZZ_TARGET")) return make();
    }
    fmt::print(stderr, "VANTOR_FUZZ_TARGET must name a folder of tests/fuzz\n");
    std::exit(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the libraries that its game would call may have ended already.
    static vantor::fuzz::Target& target = *chosenTarget().release();
    target.feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
