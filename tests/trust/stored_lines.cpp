/*
 * Compares two snapshots entry by entry instead of file by file. Each changed file is parsed on
 * both sides into a map from names to values, and the maps are compared in both directions to find
 * new, changed and vanished names. Numbers in the names are collapsed, so that different groups,
 * accounts and days give the same shape, which IsRecord can look up in a fixed table.
 */
#include "trust/stored_lines.h"

#include <algorithm>
#include <map>
#include <set>

#include "toolkit/text.h"

namespace suiming::trust {
namespace {

// The values under each "[section]key"; a damaged file may have several.
using Lines = std::map<std::string, std::vector<std::string_view>>;

std::string WithoutNumbers(std::string_view text) {
  std::string shape;
  for (const char byte : text) {
    // A hyphen before a digit is dropped, so a date or a negative number becomes one "#":
    // "2024-3-5数据" gives "#数据".
    if (IsDigit(byte) && shape.ends_with('-')) shape.pop_back();
    if (!IsDigit(byte)) {
      shape += byte;
    } else if (!shape.ends_with('#')) {
      shape += '#';
    }
  }
  return shape;
}

Lines IniLines(std::string_view text) {
  Lines lines;
  std::string header;
  while (!text.empty()) {
    const std::string_view whole = FirstLine(text);
    // The extra one steps over the line break. The last line may have none, and removing more than
    // is left would be undefined.
    text.remove_prefix(std::min(whole.size() + 1, text.size()));
    const std::string_view line = Trim(whole);
    if (line.starts_with('[')) {
      header = Concat('[', Trim(line.substr(1, Find(line, "]") - 1)), ']');
      // The header is an entry of its own, so a section that is added, repeated or removed shows
      // up even without keys.
      lines[header].push_back(line);
    } else if (!line.empty()) {
      const std::string_view key = line.substr(0, line.find('='));
      // A line without "=" is all key, and the minimum then leaves an empty value.
      lines[Concat(header, Trim(key))].push_back(
          line.substr(std::min(key.size() + 1, line.size())));
    }
  }
  return lines;
}

// A list's entries are its numbers, whatever stands between them.
Lines ListLines(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  Lines lines;
  for (size_t at = text.find_first_of(kDigits); at != kNotFound; at = text.find_first_of(kDigits)) {
    text.remove_prefix(at);
    const std::string_view number = text.substr(0, text.find_first_not_of(kDigits));
    // A repeated number gets a second value, so a duplicate in a list also counts as a change.
    lines[std::string(number)].push_back(number);
    text.remove_prefix(number.size());
  }
  return lines;
}

}  // namespace

std::vector<Change> ChangesBetween(const Snapshot& before, const Snapshot& after) {
  std::vector<Change> changes;
  for (const std::string& file : ChangedFiles(before, after)) {
    // The ending must be exact: a file ending in "黑名单拉黑原因.ini" has sections and is parsed as such.
    const auto linesOf = file.ends_with("名单.ini") ? ListLines : IniLines;
    const Lines old = linesOf(BytesOf(before, file));
    const Lines fresh = linesOf(BytesOf(after, file));
    for (const auto& [name, values] : fresh) {
      const auto known = old.find(name);
      if (known != old.end() && known->second == values) continue;
      const bool isNew = known == old.end();
      changes.push_back(
          {WithoutNumbers(file + name), std::string(isNew ? values[0] : known->second[0]), isNew});
    }
    for (const auto& [name, values] : old) {
      if (!fresh.contains(name))
        changes.push_back({WithoutNumbers(file + name), std::string(values[0])});
    }
  }
  return changes;
}

bool IsRecord(const Change& change) {
  struct RecordSection {
    std::string_view name;
    // Sections that name no keys accept numeric ones, such as an account.
    std::vector<std::string_view> keys = {"#"};
  };
  static const std::map<std::string_view, std::vector<RecordSection>> kRecords = {
      {"#\\信息记录\\#.ini",
       {{"群内信息"}, {"#"}, {"记录数", {"#", "群内信息"}}, {"删除数", {"#", "群内信息"}}}},
      {"#\\数据统计\\#.ini",
       {{"#"}, {"#数据", {"今日发言QQ", "总发言条数", "入群人数", "被踢人数", "退群人数"}}}},
      {"#\\违规检测\\#.ini", {{"警告次数"}, {"重复信息"}, {"重复次数"}, {"限制时间"}, {"次数"}}},
      {"#\\签到系统\\#.ini", {{"#"}, {"上次签到"}, {"红包个数", {"#", "历史个数"}}}},
      {"#\\邀请系统\\#.ini", {{"邀请人目录"}, {"邀请总数"}, {"退群人数"}, {"#"}, {"#邀请人数"}}},
      {"#\\名片管理\\#.ini", {{"名片记录"}}},
      {"#\\进群验证\\验证.ini", {{"验证时间"}, {"验证码"}}},
      {"#\\主人系统\\id记录.ini",
       {{"id数", {"id数"}}, {"被加好友id数", {"id数"}}, {"好友信息"}, {"被加好友"}, {"id数属于"}}},
      {"#\\黑白名单\\#黑名单拉黑原因.ini", {{"拉黑原因"}}},
      {"黑白名单\\全局黑名单拉黑原因.ini", {{"拉黑原因"}}},
  };
  static const std::set<std::string> kShapes = [] {
    std::set<std::string> shapes;
    for (const auto& [file, sections] : kRecords) {
      for (const auto& [section, keys] : sections) {
        // IniLines reports headers too, so a header counts as a record along with its keys.
        shapes.insert(Concat(file, '[', section, ']'));
        for (const std::string_view key : keys) shapes.insert(Concat(file, '[', section, ']', key));
      }
    }
    return shapes;
  }();
  // The log drops what it cannot number, however that is named.
  const bool leavesLog = !change.isNewName && change.shape.starts_with("#\\信息记录\\");
  // An inviter is counted under whatever the file calls him.
  const bool countsInviter = change.shape.starts_with("#\\邀请系统\\#.ini[退群人数]") ||
                             change.shape.starts_with("#\\邀请系统\\#.ini[邀请总数]");
  // The prefixes accept whatever key follows them, while the table needs the exact shape.
  return leavesLog || countsInviter || kShapes.contains(change.shape);
}

}  // namespace suiming::trust
