/*
 * Replays stored inputs against the target kinds from Kinds(). Each kind becomes one test, which
 * builds its target once and feeds it the files of its folder.
 */
#include "Faults/Fuzz/Targets.h"

#include <filesystem>
#include <fstream>

namespace {

using Testing::Fuzz::TargetKind;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

using FuzzCases = testing::TestWithParam<TargetKind>;

// The inputs that the fuzzers found, and the seeds that they start from, once more in every run.
TEST_P(FuzzCases, AreTakenInStride) {
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CASES) / GetParam().name;
    std::vector<std::filesystem::path> cases;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        cases.push_back(entry.path());
    // The order in which a directory is listed is unspecified. The inputs share one target, so
    // sorting keeps a failure that depends on earlier inputs repeatable.
    std::ranges::sort(cases);
    // An empty folder would otherwise pass without having run anything.
    ASSERT_THAT(cases, testing::Not(testing::IsEmpty()));

    const auto target = GetParam().make();
    for (const auto& path : cases) {
        SCOPED_TRACE(path.filename().string());
        try {
            target->Run(Contents(path));
        } catch (const Testing::Fuzz::Broken& broken) {
            ADD_FAILURE() << broken.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::ValuesIn(Testing::Fuzz::Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

}
