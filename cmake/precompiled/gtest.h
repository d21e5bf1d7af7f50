// The test framework, which every test source includes.
#pragma once
#include <gtest/gtest.h>
