// The headers nearly every source of a target parses: the Win32 API and the standard library's containers,
// strings and function objects. Precompiled once per target (see trelvik_precompile in CMakeLists.txt); a
// source still includes what it uses itself.
#pragma once
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
