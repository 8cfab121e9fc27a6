/*
 * Compares the stored reference page with a newly made one, character for character.
 */
#include "Reference.h"

#include "support/TestWorld.h"

#include <fstream>

namespace {

TEST(Reference, ThePageIsUpToDate) {
    Testing::TestWorld world;
    std::ifstream file(world.Resolve<Engine::Folders>().content + "/../docs/reference.md");
    const std::string page(std::istreambuf_iterator<char>(file), {});

    // Comparing inside EXPECT_TRUE keeps both whole pages out of the failure message.
    EXPECT_TRUE(page == Tools::MakeReference())
        << "docs/reference.md is stale. Write it anew with: cmake --build <build folder> --target reference";
}

}
