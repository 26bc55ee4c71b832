#include <gtest/gtest.h>

#include <set>

#include "engine/Files.h"
#include "fuzz/Target.h"
#include "support/Paths.h"

namespace vantor::test {
namespace {

using FuzzInputs = testing::TestWithParam<fuzz::TargetKind>;

TEST_P(FuzzInputs, DoNoHarm) {
    const std::set<std::filesystem::path> files(
        std::filesystem::directory_iterator(sourceFolder() / "tests/fuzz" / GetParam().name), {});
    ASSERT_FALSE(files.empty());
    const auto target = GetParam().make();
    for (const auto& file : files) EXPECT_NO_THROW(target->feed(readFile(file).value())) << file;
}

INSTANTIATE_TEST_SUITE_P(Replay, FuzzInputs, testing::ValuesIn(fuzz::targetKinds),
                         [](const auto& kind) { return kind.param.name; });

}  // namespace
}  // namespace vantor::test
