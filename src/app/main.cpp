#include "platform/engine.h"
#include "platform/headless_backend.h"

int main() {
    platform::Engine engine({}, std::make_unique<platform::HeadlessBackend>());
    engine.Step();
    return 0;
}
