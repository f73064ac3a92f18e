#include "events/newcomer_texts.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "toolkit/date_time.h"

namespace suiming {
namespace {

Value MadeOnce(Value value) {
  return [value = std::move(value), made = std::make_shared<std::optional<std::string>>()] {
    if (!*made) *made = value.Text();
    return **made;
  };
}

}  // namespace

NewcomerTexts::NewcomerTexts(Group& group, QQ member, const Value& nickname,
                             std::string_view groupName)
    : settings_(group.settings) {
  const ProfileValues profile = group.ProfileOf(member);
  const DateTime today(group.context.clock.Now());
  known_ = {
      {"[at新人QQ]", Mention(member)},
      {"[at进群QQ]", Mention(member)},
      {"[新人QQ]", member},
      {"[新人昵称]", FromMember(nickname)},
      {"[昵称]", FromMember(nickname)},
      {"[头像]", MadeOnce(group.AvatarOf(member))},
      {"[性别]", profile.sex},
      {"[等级]", profile.level},
      {"[年龄]", profile.age},
      {"[国家]", profile.country},
      {"[省份]", profile.province},
      {"[城市]", profile.city},
      {"[个签]", profile.signature},
      {"[群人数]", group.MemberCount()},
      {"[群名]", FromMember(groupName)},
      {"[群号]", group.number},
      {"[时间]", group.TimeNow()},
      {"[月]", today.month},
      {"[日]", today.day},
      LineBreakVariable(),
  };
}

std::string NewcomerTexts::Filled(const Setting& text,
                                  std::initializer_list<std::string_view> names) const {
  Variables chosen;
  for (const std::string_view name : names) {
    const auto found = std::ranges::find(known_, name, &Variable::name);
    if (found != known_.end()) chosen.push_back(*found);
  }
  return Fill(settings_.Get(text), chosen, Case::kExact);
}

}  // namespace suiming
