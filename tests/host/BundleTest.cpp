/*
 * Checks that a bundle is cached by address and version, and that unreadable bytes raise
 * ContentError instead of giving a bundle.
 */
#include "host/resources/Bundle.h"

#include "host/core/Files.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using BundleTest = EngineTest;

TEST_F(BundleTest, AVersionIsReadOnceAndADamagedFileIsRefused) {
    const std::string bytes = *Files::Read("dev-content/TempBundle.bundle");
    const std::string url = "file://" + contentFolder.Path() + "/a.bundle";
    WriteContent("a.bundle", bytes);
    const std::shared_ptr<Bundle> bundle = Bundle::LoadCached(url, 0);
    EXPECT_TRUE(bundle->FindTexture("Body_01"));
    EXPECT_FALSE(bundle->FindTexture("Body_02"));

    for (const std::string& damaged : {bytes.substr(0, 600), std::string(2048, 'x'), std::string()}) {
        WriteContent("a.bundle", damaged);
        // Version 0 still comes from the cache, while version 1 has to read the damaged file.
        EXPECT_EQ(Bundle::LoadCached(url, 0), bundle);
        EXPECT_THROW(Bundle::LoadCached(url, 1), ContentError);
    }
    bundle->Unload();
    // Unloading drops the cached entry, so version 0 is read again and meets the empty file
    // written last.
    EXPECT_THROW(Bundle::LoadCached(url, 0), ContentError);
}

} // namespace
} // namespace Zembra
