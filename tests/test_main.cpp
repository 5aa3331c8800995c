// Test entry: every test program runs on the headless back-end.
#include <gtest/gtest.h>

#include "platform/headless.h"

int main(int argc, char** argv) {
  headless::Enable();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
