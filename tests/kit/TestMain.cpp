// Main of every test program: each test starts with fresh headless services.
#include <gtest/gtest.h>

#include "services/headless/Headless.h"

namespace {

class FreshServices : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { InstallHeadlessServices(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshServices);
    return RUN_ALL_TESTS();
}
