/*
 * A placeholder that passes once the test file compiles and links.
 */
#include <gtest/gtest.h>
TEST(Ui, Builds) {}
