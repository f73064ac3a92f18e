#include "tools/host/world.h"

#include <ctime>

#include "toolkit/text.h"

namespace suiming::stand_in {

Rank Group::RankOf(int64_t qq) const {
  const auto member = members.find(qq);
  return member == members.end() ? Rank::kOutsider : member->second.rank;
}

std::vector<int64_t> Group::Holders(Rank rank) const {
  std::vector<int64_t> holders;
  for (const auto& [qq, member] : members) {
    if (member.rank == rank) holders.push_back(qq);
  }
  return holders;
}

bool Group::RobotOutranks(int64_t qq) const {
  return members.contains(qq) && RankOf(kRobot) > RankOf(qq);
}

void Group::Admit(int64_t qq) {
  const int64_t now = std::time(nullptr);
  members.try_emplace(qq, Member{.joinTime = now, .lastMessageTime = now});
}

Person& World::PersonOf(int64_t qq) {
  return people.try_emplace(qq, Person{.nickname = Concat("用户", qq)}).first->second;
}

Group& World::GroupOf(int64_t number) {
  return groups.try_emplace(number, Group{.name = Concat("群", number)}).first->second;
}

World SampleWorld() {
  const auto member = [](Rank rank, const char* card, int64_t day) {
    const int64_t time = 1'700'000'000 + day * 86'400;
    return Member{.rank = rank, .card = card, .joinTime = time, .lastMessageTime = time};
  };
  World world;
  world.people = {
      {kRobot, {.nickname = "穗鸣", .sex = 255, .level = 16, .age = 1}},
      {kOwner, {.nickname = "主人", .signature = "天道酬勤", .level = 64, .age = 30}},
      {kAdmin, {.nickname = "阿管", .signature = "有事私聊", .sex = 1, .level = 48, .age = 27}},
      {kMember, {.nickname = "小明", .signature = "好好学习", .level = 20, .age = 18}},
      {kOtherMember,
       {.nickname = "小红", .signature = "天天向上", .sex = 1, .level = 9, .age = 19}},
      {kStranger, {.nickname = "路人", .signature = "随便看看", .level = 3, .age = 22}},
  };
  world.groups[kGroup] = {.name = "演示一群",
                          .members = {{kRobot, member(Rank::kOwner, "", 0)},
                                      {kOwner, member(Rank::kMember, "", 1)},
                                      {kAdmin, member(Rank::kAdmin, "值班阿管", 2)},
                                      {kMember, member(Rank::kMember, "一班小明", 3)},
                                      {kOtherMember, member(Rank::kMember, "", 4)}}};
  world.groups[kOtherGroup] = {.name = "演示二群",
                               .members = {{kAdmin, member(Rank::kOwner, "", 0)},
                                           {kRobot, member(Rank::kAdmin, "", 1)},
                                           {kOwner, member(Rank::kMember, "", 2)},
                                           {kMember, member(Rank::kMember, "", 3)}}};
  return world;
}

}  // namespace suiming::stand_in
