/*
 * Checks the order in which an AsyncHandler finishes: callbacks get the result while keepWaiting
 * is still true, and waiters are released after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/AsyncHandler.h"

namespace VQX::Core {
namespace {

TEST(AsyncHandler, HandlersSeeTheResultBeforeWaitersAreReleased) {
    AsyncHandler<std::string> handler;
    EXPECT_TRUE(handler.keepWaiting());
    std::vector<std::string> seen;
    handler.AddOnComplete([&](const std::string& r) { seen.push_back("a:" + r + (handler.keepWaiting() ? " waiting" : "")); });
    // This callback is removed before the result is set, so seen must end up with one entry.
    int removed = handler.AddOnComplete([&](const std::string& r) { seen.push_back("removed:" + r); });
    handler.RemoveOnComplete(removed);
    handler.SetResult("done");
    EXPECT_EQ(seen, std::vector<std::string>{"a:done waiting"});
    EXPECT_FALSE(handler.keepWaiting());
    EXPECT_EQ(handler.GetResult(), "done");
}

}  // namespace
}  // namespace VQX::Core
