// Fails the test when the dice were drawn between its construction and its end of scope.
#pragma once
#include <gtest/gtest.h>

#include "core/Random.h"

class NoDice {
public:
    NoDice() : state_(RandomState), scripted_(ScriptedDrawsTaken()) {}
    ~NoDice() {
        EXPECT_EQ(RandomState, state_) << "the dice were drawn";
        EXPECT_EQ(ScriptedDrawsTaken(), scripted_) << "the dice were drawn";
    }
    NoDice(const NoDice&) = delete;
    NoDice& operator=(const NoDice&) = delete;

private:
    uint32_t state_;
    int scripted_;
};
