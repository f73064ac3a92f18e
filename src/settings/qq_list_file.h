#pragma once

#include <string>
#include <string_view>

#include "host/ids.h"

namespace suiming {

// The text of a black or white list: one QQ a line, the newest first. Owners type anything between
// the numbers, and an edit keeps it. Settings reads and writes the file.
class QQListFile {
 public:
  QQListFile() = default;
  explicit QQListFile(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }

  // Whether the QQ stands anywhere in the text with no digit before or after it.
  bool Contains(QQ qq) const;

  // The stricter test of the self-check: whether a line is the QQ and nothing else.
  bool ContainsLine(QQ qq) const;

  // Both return whether they changed the list.
  bool Add(QQ qq);
  bool Remove(QQ qq);

 private:
  size_t FindEntry(std::string_view digits, size_t from) const;

  std::string text_;
};

}  // namespace suiming
