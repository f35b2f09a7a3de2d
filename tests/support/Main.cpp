#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: what its globals hold would otherwise count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// The desktop's message bus keeps a buffer once a window has been opened.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
