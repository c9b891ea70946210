// Linked into every test executable: headless SDL and the source assets, also when
// a test binary is run by hand rather than through ctest.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("PARLOR_TEST_ASSETS", PARLOR_TEST_ASSETS_DIR, 0);
    }
} const environment;
}  // namespace

// The window tests open a real X11 display, and SDL's X11 start-up keeps a D-Bus
// connection whose buffers libdbus never frees; they are not this project's leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
