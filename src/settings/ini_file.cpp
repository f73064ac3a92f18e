#include "settings/ini_file.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <optional>

#include "toolkit/text.h"

namespace suiming {
namespace {

bool IsLineBreak(char byte) { return byte == '\r' || byte == '\n'; }

// Whether one of the eight bytes is CR or a lower one, as LF is.
bool MayHoldLineBreak(const char* bytes) {
  constexpr uint64_t kEachByte = 0x0101'0101'0101'0101;
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return ((word - kEachByte * ('\r' + 1)) & ~word & kEachByte * 0x80) != 0;
}

// Takes the first line off `text` and returns it with its CR, LF or CR LF.
std::string_view TakeLine(std::string_view& text) {
  size_t end = 0;
  while (end + 8 <= text.size() && !MayHoldLineBreak(&text[end])) end += 8;
  while (end < text.size() && !IsLineBreak(text[end])) ++end;
  end += text.substr(end).starts_with(kLineBreak) ? 2 : 1;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(line.size());
  return line;
}

std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, Find(line, "]")));
}

std::string_view MissingLineBreak(std::string_view text) {
  return text.empty() || IsLineBreak(text.back()) ? "" : kLineBreak;
}

bool IsSectionName(std::string_view name) {
  return !name.empty() && FirstLine(name) == name && HeaderName(Concat('[', name, ']')) == name;
}

bool IsKey(std::string_view key) {
  return !key.empty() && key.find_first_of("=\r\n") == kNotFound && key[0] != '[' && key[0] != ';';
}

uint32_t CaseBlindHash(std::string_view name) {
  uint32_t hash = 2166136261;  // FNV-1a
  for (const char byte : name) hash = (hash ^ static_cast<uint8_t>(byte | 0x20)) * 16777619;
  return hash ^ (hash >> 16);
}

struct KeyLine {
  std::string_view key;
  std::string_view whole;  // With its line break.

  std::string_view AfterEquals() const { return whole.substr(whole.find('=') + 1); }
};

// The lines of a section that have a key, in file order and by key.
class KeyIndex {
 public:
  explicit KeyIndex(std::string_view body) {
    while (!body.empty()) {
      const std::string_view line = TakeLine(body);
      const size_t equals = line.find('=');
      const std::string_view key = equals == kNotFound ? "" : Trim(line.substr(0, equals));
      if (!key.empty() && key[0] != ';') lines_.push_back({key, line});
    }
    slots_.resize(std::bit_ceil(lines_.size() * 2));
    for (const KeyLine& line : lines_) {
      const KeyLine*& slot = slots_[SlotOf(line.key)];
      if (!slot) slot = &line;
    }
  }
  KeyIndex(const KeyIndex&) = delete;
  KeyIndex& operator=(const KeyIndex&) = delete;

  const std::vector<KeyLine>& Lines() const { return lines_; }

  const KeyLine* FindLine(std::string_view key) const { return slots_[SlotOf(key)]; }

 private:
  // Where the key's first line is filed, or would be. At least one slot is always free.
  size_t SlotOf(std::string_view key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = CaseBlindHash(key) & mask;
    while (slots_[slot] && !EqualsIgnoringCase(slots_[slot]->key, key)) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<KeyLine> lines_;
  std::vector<const KeyLine*> slots_;
};

}  // namespace

std::string_view AsReadBack(std::string_view value) {
  value = Trim(value);
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// One section with its header, or what stands before the first.
class IniFile::Block {
 public:
  using Storage = std::shared_ptr<const std::string>;

  // `text` lies in `storage`.
  Block(Storage storage, std::string_view text)
      : storage_(std::move(storage)),
        text_(text),
        body_(text),
        name_(HeaderName(TakeLine(body_))) {}
  explicit Block(const Storage& storage) : Block(storage, *storage) {}
  explicit Block(std::string text) : Block(std::make_shared<std::string>(std::move(text))) {}
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block() { delete keys_.load(); }

  std::string_view Text() const { return text_; }
  std::string_view Body() const { return body_; }

  bool IsNamed(std::string_view name) const { return name_ && EqualsIgnoringCase(*name_, name); }

  // Made when first needed: most sections of a log or of the statistics never are. Of two threads
  // that race, the first wins.
  const KeyIndex& Keys() const {
    const KeyIndex* known = keys_;
    if (known) return *known;
    auto made = std::make_unique<const KeyIndex>(body_);
    return keys_.compare_exchange_strong(known, made.get()) ? *made.release() : *known;
  }

  // The text with `part`, a view into it, replaced.
  std::string With(std::string_view part, std::string_view replacement) const {
    const size_t offset = part.data() - text_.data();
    return Concat(Text().substr(0, offset), replacement, Text().substr(offset + part.size()));
  }

  // The text with one more line, placed before the blank lines that end it.
  std::string WithLine(std::string_view line) const {
    std::string_view blankLines = Text().substr(text_.find_last_not_of(" \t\r\n"));
    const std::string_view lastLine = TakeLine(blankLines);
    return With(blankLines.substr(0, 0), Concat(MissingLineBreak(lastLine), line));
  }

 private:
  Storage storage_;
  std::string_view text_;
  std::string_view body_;
  std::optional<std::string_view> name_;
  mutable std::atomic<const KeyIndex*> keys_ = nullptr;
};

IniFile::IniFile(std::string_view bytes) {
  // One allocation for all sections: hundreds of every size would fragment the host's heap.
  const auto storage = std::make_shared<const std::string>(bytes);
  bytes = *storage;
  while (!bytes.empty()) {
    std::string_view rest = bytes;
    TakeLine(rest);
    for (std::string_view ahead = rest; !ahead.empty() && !HeaderName(TakeLine(ahead));) {
      rest = ahead;
    }
    const std::string_view text = bytes.substr(0, bytes.size() - rest.size());
    blocks_.push_back(std::make_shared<Block>(storage, text));
    bytes = rest;
  }
}

std::string IniFile::Bytes(std::string buffer) const {
  buffer.clear();
  for (const auto& block : blocks_) buffer += block->Text();
  return buffer;
}

bool IniFile::HasBytes(std::string_view bytes) const {
  for (const auto& block : blocks_) {
    if (!bytes.starts_with(block->Text())) return false;
    bytes.remove_prefix(block->Text().size());
  }
  return bytes.empty();
}

std::string_view IniFile::Get(std::string_view section, std::string_view key) const {
  return Find(section, key).value_or("");
}

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
  const Block* block = FindBlock(section);
  const KeyLine* line = block ? block->Keys().FindLine(Trim(key)) : nullptr;
  if (!line) return std::nullopt;
  return AsReadBack(line->AfterEquals());
}

std::vector<IniEntry> IniFile::Entries(std::string_view section) const {
  std::vector<IniEntry> entries;
  if (const Block* block = FindBlock(section)) {
    for (const KeyLine& line : block->Keys().Lines()) {
      if (block->Keys().FindLine(line.key) != &line) continue;
      entries.push_back({line.key, AsReadBack(line.AfterEquals())});
    }
  }
  return entries;
}

std::vector<IniEntry> IniFile::ReadIniSection(std::string_view section) const {
  std::vector<IniEntry> entries;
  const Block* block = FindBlock(section);
  for (std::string_view rest = block ? block->Body() : ""; !rest.empty();) {
    const std::string_view line = FirstLine(TakeLine(rest));
    const size_t equals = line.find('=');
    if (equals != kNotFound) entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
  }
  return entries;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  value = FirstLine(value);
  if (!IsSectionName(section) || !IsKey(key)) return false;

  const Block* block = FindBlock(section);
  if (const KeyLine* line = block ? block->Keys().FindLine(key) : nullptr) {
    const std::string_view old = FirstLine(line->AfterEquals());
    if (old != value) Rewrite(*block, block->With(old, value));
    return true;
  }
  const std::string line = Concat(key, '=', value, kLineBreak);
  if (block) {
    Rewrite(*block, block->WithLine(line));
    return true;
  }
  blocks_.push_back(std::make_shared<Block>(Concat('[', section, ']', kLineBreak, line)));
  if (blocks_.size() > 1) {
    const Block& before = *blocks_.end()[-2];
    Rewrite(before, Concat(before.Text(), MissingLineBreak(before.Text())));
  }
  return true;
}

int64_t IniFile::Add(std::string_view section, std::string_view key, int64_t amount) {
  int64_t count = 0;
  if (__builtin_add_overflow(ToInt64(Get(section, key)), amount, &count)) {
    count = amount > 0 ? INT64_MAX : INT64_MIN;
  }
  Set(section, key, std::to_string(count));
  return count;
}

void IniFile::Remove(std::string_view section, std::string_view key) {
  const Block* block = FindBlock(section);
  const KeyLine* line = block ? block->Keys().FindLine(Trim(key)) : nullptr;
  if (line) Rewrite(*block, block->With(line->whole, ""));
}

void IniFile::Clear(std::string_view section) {
  const Block* block = FindBlock(section);
  if (!block || block->Keys().Lines().empty()) return;
  std::string kept;
  const char* next = block->Text().data();
  for (const KeyLine& line : block->Keys().Lines()) {
    kept.append(next, line.whole.data());
    next = line.whole.data() + line.whole.size();
  }
  kept.append(next, block->Text().data() + block->Text().size());
  Rewrite(*block, std::move(kept));
}

const IniFile::Block* IniFile::FindBlock(std::string_view section) const {
  section = Trim(section);
  const auto found =
      std::ranges::find_if(blocks_, [&](const auto& block) { return block->IsNamed(section); });
  return found == blocks_.end() ? nullptr : found->get();
}

void IniFile::Rewrite(const Block& block, std::string text) {
  const auto place =
      std::ranges::find_if(blocks_, [&](const auto& other) { return other.get() == &block; });
  *place = std::make_shared<Block>(std::move(text));
}

}  // namespace suiming
