#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The people and groups that the stand-in host pretends to be connected to.
namespace suiming::stand_in {

inline constexpr int64_t kRobot = 100000;
inline constexpr int64_t kOwner = 100001;  // Of the robot, not of a group.
inline constexpr int64_t kAdmin = 100002;
inline constexpr int64_t kMember = 100003;
inline constexpr int64_t kOtherMember = 100004;
inline constexpr int64_t kStranger = 100005;  // In no group.

inline constexpr int64_t kGroup = 200001;       // Belongs to the robot.
inline constexpr int64_t kOtherGroup = 200002;  // Belongs to kAdmin; the robot administers it.

struct Person {
  std::string nickname;
  std::string signature;
  int32_t sex = 0;  // 0 male, 1 female, 255 unknown.
  int32_t level = 0;
  int32_t age = 0;
  std::string country = "中国";
  std::string province = "广东";
  std::string city = "广州";
  int32_t likes = 0;
};

enum class Rank { kOutsider, kMember, kAdmin, kOwner };

struct Member {
  Rank rank = Rank::kMember;
  std::string card;
  int64_t joinTime = 0;  // Unix seconds, as is the next.
  int64_t lastMessageTime = 0;
};

struct Group {
  std::string name;
  std::map<int64_t, Member> members;
  bool allMuted = false;

  Rank RankOf(int64_t qq) const;
  std::vector<int64_t> Holders(Rank rank) const;

  // Whether the robot may kick or mute him: only those of a lower rank.
  bool RobotOutranks(int64_t qq) const;

  // As a plain member, unless he is in the group already.
  void Admit(int64_t qq);
};

// Any number names somebody or some group: an unknown one is made up when it is first met.
struct World {
  std::map<int64_t, Person> people;
  std::map<int64_t, Group> groups;

  Person& PersonOf(int64_t qq);
  Group& GroupOf(int64_t number);
};

World SampleWorld();

}  // namespace suiming::stand_in
