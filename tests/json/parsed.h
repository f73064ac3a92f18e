#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "json/document.h"

namespace suiming {

inline JsonDocument Parsed(std::string_view text) {
  JsonDocument document;
  EXPECT_TRUE(document.Parse(text)) << text.substr(0, 80);
  return document;
}

}  // namespace suiming
