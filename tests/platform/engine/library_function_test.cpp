// A library opened when first needed is used only with every function that the game calls in it.

#include <dlfcn.h>

#include <cstring>

#include <gtest/gtest.h>

#include "platform/engine/library_function.h"

namespace {

TEST(LibraryFunction, EachFunctionIsFoundByNameAndOneMissingMakesTheLibraryUnfit) {
  // The C library, loaded already.
  void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  decltype(&std::strlen) length = nullptr;
  int (*absolute)(int) = nullptr;
  decltype(&std::strlen) missing = &std::strlen;

  EXPECT_TRUE(FindAll(library, std::pair{&length, "strlen"}, std::pair{&absolute, "abs"}));
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("orvalis"), 7U);
  EXPECT_EQ(absolute(-3), 3);

  // Every one is still looked for after the missing one, and the missing one is left null.
  length = nullptr;
  absolute = nullptr;
  EXPECT_FALSE(FindAll(library, std::pair{&missing, "no_such_function_here"},
                       std::pair{&length, "strlen"}, std::pair{&absolute, "abs"}));
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(length, nullptr);
  EXPECT_NE(absolute, nullptr);
  dlclose(library);
}

}  // namespace
