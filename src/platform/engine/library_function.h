#pragma once

#include <dlfcn.h>

#include <type_traits>
#include <utility>

// Sets each function pointer to the function of that name in a library opened when first needed
// (dlopen), as the type that the library's header declares it with. Whether every one was found:
// a library of another version may lack one, and is then not to be used.
template <class... Functions>
bool FindAll(void* library, std::pair<Functions*, const char*>... functions) {
  const auto find = [library](auto* function, const char* name) {
    *function = reinterpret_cast<std::remove_pointer_t<decltype(function)>>(dlsym(library, name));
    return *function != nullptr;
  };
  // Each is looked for, whether or not one before it was missing.
  const int missing = (0 + ... + (find(functions.first, functions.second) ? 0 : 1));
  return missing == 0;
}
