#include <windows.h>

#include <array>

#include "host/win32/copy_events.h"
#include "scripted_host.h"

namespace suiming {
namespace {

using HostRecordTest = ScriptedHostTest;

constexpr int64_t kBig = 0x1'0000'0000;

uint32_t NewBlock(size_t size) {
  return WordOf(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size));
}

void FreeBlock(uint32_t block) { HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(block)); }

uint32_t NewText(std::string_view text) {
  const uint32_t block = NewBlock(text.size() + 1);
  text.copy(reinterpret_cast<char*>(block), text.size());
  return block;
}

uint32_t NewArray(std::initializer_list<uint32_t> elements) {
  const uint32_t block = NewBlock(8 + 4 * elements.size());
  Poke(block, 0, 1);
  Poke(block, 4, elements.size());
  size_t offset = 4;
  for (const uint32_t element : elements) Poke(block, offset += 4, element);
  return block;
}

// Each text is its own offset in decimal.
void PutTexts(uint32_t record, std::initializer_list<size_t> offsets) {
  for (const size_t offset : offsets) Poke(record, offset, NewText(std::to_string(offset)));
}

// Each number is its own offset, plus kBig.
void PutNumbers(uint32_t record, std::initializer_list<size_t> offsets) {
  for (const size_t offset : offsets) Poke(record, offset, kBig + offset);
}

uint32_t NewMember() {
  const uint32_t record = NewBlock(80);
  PutTexts(record, {12, 16, 20, 24, 28, 32});
  Poke(record, 0, NewText("4294967296"));
  PutNumbers(record, {52, 60});
  return record;
}

void FillProfile(uint32_t record) {
  PutTexts(record, {0, 12, 16, 20, 28, 44, 48, 52, 64});
  Poke(record, 32, std::array{255, 36, 40});
  Poke(record, 56, NewArray({NewBlock(8), NewBlock(8)}));
}

int CountHeapBlocks() {
  int count = 0;
  HeapLock(GetProcessHeap());
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(GetProcessHeap(), &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++count;
  }
  HeapUnlock(GetProcessHeap());
  return count;
}

// A heap may keep a few released blocks for reuse, so a leak is one block or more for every call.
void ExpectNoLeak(const std::function<void()>& call) {
  constexpr int kCalls = 100;
  for (int round = 0; round < kCalls; ++round) call();
  const int before = CountHeapBlocks();
  for (int round = 0; round < kCalls; ++round) call();
  EXPECT_LT(CountHeapBlocks() - before, kCalls / 2);
  EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

TEST_F(HostRecordTest, MembersAreCopiedAndReleasedWhoeverReleasesTheEmptyArray) {
  for (const bool hostReleases : {false, true}) {
    Offer("取群成员列表", [hostReleases](const uint32_t* words) {
      EXPECT_EQ(Peek(Peek(words[5]), 0), 1u);
      EXPECT_EQ(Peek(Peek(words[5]), 4), 0u);
      if (hostReleases) FreeBlock(Peek(words[5]));
      Poke(words[5], 0, NewArray({NewMember(), 0, NewBlock(4)}));
      return 3;
    });
    const auto members = api.GetGroupMemberList(1, 2);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].qq, kBig);
    EXPECT_EQ(members[0].nickname, "12");
    EXPECT_EQ(members[0].card, "20");
    EXPECT_EQ(members[0].joinTime, kBig + 52);
    EXPECT_EQ(members[0].lastMessageTime, kBig + 60);
    EXPECT_EQ(members[1].card, "");
    ExpectNoLeak([&] { api.GetGroupMemberList(1, 2); });
  }
}

TEST_F(HostRecordTest, ABlockThatTookThePlaceOfALentOneIsLeftAlone) {
  uint32_t kept = 0;
  Offer("取群列表", [&kept](const uint32_t* words) {
    kept = Peek(words[3]);
    const size_t size = HeapSize(GetProcessHeap(), 0, reinterpret_cast<void*>(kept));
    std::memset(reinterpret_cast<void*>(kept), 'x', size);
    Poke(words[3], 0, 0);
    return 0;
  });
  EXPECT_TRUE(api.GetGroupList(1).empty());
  ASSERT_TRUE(HeapValidate(GetProcessHeap(), 0, reinterpret_cast<void*>(kept)));
  FreeBlock(kept);
}

TEST_F(HostRecordTest, GroupsAreCopiedAndReleased) {
  Offer("取群列表", [](const uint32_t* words) {
    const uint32_t record = NewBlock(216);
    PutNumbers(record, {8, 64, 136, 168});
    Poke(record, 56, kBig);
    PutTexts(record, {208, 212});
    Poke(words[3], 0, NewArray({record}));
    return 1;
  });
  const auto groups = api.GetGroupList(1);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].groupNumber, kBig + 8);
  EXPECT_TRUE(groups[0].allMuted);
  EXPECT_EQ(groups[0].muteTime, kBig + 64);
  EXPECT_EQ(groups[0].memberCount, kBig + 136);
  EXPECT_EQ(groups[0].ownerQQ, kBig + 168);
  EXPECT_EQ(groups[0].groupName, "208");
  ExpectNoLeak([&] { api.GetGroupList(1); });
}

TEST_F(HostRecordTest, MemoryOfAnotherOwnerIsReadAndLeftAlone) {
  HANDLE heap = HeapCreate(0, 0, 0);
  void* record = HeapAlloc(heap, HEAP_ZERO_MEMORY, 80);
  Poke(WordOf(record), 0, "10001");
  const uint32_t array[] = {1, 2, WordOf(record), WordOf(record)};
  Offer("取群成员列表", [&array](const uint32_t* words) {
    Poke(words[5], 0, WordOf(array));
    return 2;
  });
  const auto members = api.GetGroupMemberList(1, 2);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].qq, 10001);
  EXPECT_TRUE(HeapValidate(heap, 0, record));
  HeapDestroy(heap);
}

TEST_F(HostRecordTest, AProfileIsFilledInPlaceOrReplaced) {
  for (const bool replaced : {false, true}) {
    Offer("查询好友信息", [replaced](const uint32_t* words) {
      const uint32_t details = Peek(Peek(words[5]), 56);
      EXPECT_EQ(Peek(details, 4), 1u);
      EXPECT_EQ(Peek(Peek(details, 8), 4), 0u);
      if (replaced) Poke(words[5], 0, NewBlock(76));
      FillProfile(Peek(words[5]));
      return 1;
    });
    const FriendInfoRecord info = api.QueryFriendInfo(1, 2);
    EXPECT_EQ(Join({info.signature, info.country, info.province, info.city}, " "), "28 44 48 52");
    EXPECT_EQ(Concat(info.sex, " ", info.level, " ", info.age), "255 36 40");
    ExpectNoLeak([&] { api.QueryFriendInfo(1, 2); });
  }
}

TEST_F(HostRecordTest, TheSummaryGivesTheMemberCount) {
  Offer("取群成员简略信息", [](const uint32_t* words) {
    const uint32_t record = Peek(words[5]);
    EXPECT_EQ(Peek(Peek(record, 16), 4), 1u);
    Poke(record, 4, 321);
    Poke(record, 16, NewArray({}));
    return 0;
  });
  EXPECT_EQ(api.GetGroupMemberSummary(1, 2).memberCount, 321);
  ExpectNoLeak([&] { api.GetGroupMemberSummary(1, 2); });
}

TEST_F(HostRecordTest, APaymentsRecordGoesBackToTheHostAsItCame) {
  PaymentVerifyRecord check;
  Offer("付款", [](const uint32_t* words) {
    PutTexts(Peek(words[6]), {0, 16, 24, 36});
    Poke(Peek(words[6]), 20, 7);
    return 0;
  });
  api.Pay(1, "a", 0, "b", &check);

  Offer("提交支付验证码", [](const uint32_t* words) {
    const uint32_t record = Peek(words[3]);
    for (const size_t offset : {0, 16, 24, 36}) {
      EXPECT_EQ(reinterpret_cast<const char*>(Peek(record, offset)), std::to_string(offset));
    }
    EXPECT_EQ(Peek(record, 4), 0u);
    EXPECT_EQ(Peek(record, 20), 7u);
    return WordOf("成功");
  });
  EXPECT_EQ(api.SubmitPaymentCode(1, check, "a", "b"), "成功");
  ExpectNoLeak([&] { api.SubmitPaymentCode(1, check, "a", "b"); });
}

TEST_F(HostRecordTest, AnExclusiveRedPacketAlwaysGivesTheHostARecordToFill) {
  Offer("群聊专属红包", [](const uint32_t* words) {
    if (Peek(words[12]) == 0) return WordOf("no record");
    PutTexts(Peek(words[12]), {0, 36});
    return WordOf("sent");
  });
  const auto send = [&] {
    return api.SendGroupExclusiveRedPacket(1, 1, 50, 2, "3", "a", false, "pw");
  };
  EXPECT_EQ(send(), "sent");
  ExpectNoLeak(send);
}

TEST_F(HostRecordTest, TheHostReplacesTextsAndBytes) {
  Offer("登录网页取ck", [](const uint32_t* words) {
    EXPECT_STREQ(reinterpret_cast<const char*>(Peek(words[6])), "old");
    Poke(words[6], 0, NewText("new"));
    return 1;
  });
  std::string cookie = "old";
  api.WebLoginGetCookie(1, "a", "b", "c", cookie);
  EXPECT_EQ(cookie, "new");

  Offer("发送数据包", [](const uint32_t* words) {
    EXPECT_EQ(Peek(Peek(words[5]), 4), 4u);
    EXPECT_EQ(Peek(Peek(words[5]), 8), 0x04030201u);
    Poke(words[5], 0, NewArray({0x630061, 0, 0}));
    return 1;
  });
  std::string packet = "\1\2\3\4";
  api.SendRawPacket(1, 2, 3, packet);
  EXPECT_EQ(packet, std::string("a\0c", 3));
}

TEST_F(HostRecordTest, RecordsOfUnknownLayoutComeAsBytes) {
  Offer("查询群信息", [](const uint32_t* words) {
    Poke(Peek(words[5]), 1, 'x');
    return 1;
  });
  RawRecord info{std::string(3, '\0')};
  api.QueryGroupInfo(1, 2, info);
  EXPECT_EQ(info.bytes, std::string("\0x\0", 3));

  Offer("取群未领红包", [](const uint32_t* words) {
    Poke(words[5], 0, NewArray({NewText("ab")}));
    return 1;
  });
  const auto packets = api.GetUnclaimedRedPackets(1, 2);
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].bytes, std::string("ab\0", 3));
}

// Every word of the record is its own offset, but for the texts, which are named by theirs.
class EventRecord {
 public:
  EventRecord(std::initializer_list<std::pair<size_t, const char*>> texts) {
    for (size_t index = 0; index < words_.size(); ++index) words_[index] = 4 * index;
    for (const auto& [offset, text] : texts) words_[offset / 4] = WordOf(text);
  }

  const void* Address() const { return words_.data(); }

 private:
  std::array<uint32_t, 32> words_;
};

constexpr int64_t WideAt(int64_t offset) { return (offset + 4) * kBig + offset; }

TEST(CopyEventTest, GroupMessage) {
  const auto event =
      CopyGroupMessageEvent(EventRecord{{32, "群"}, {36, nullptr}, {76, "你好"}}.Address());
  EXPECT_EQ(std::tie(event.senderQQ, event.robotQQ, event.groupNumber, event.messageRandom,
                     event.pieceSetId),
            std::tuple(WideAt(0), WideAt(8), WideAt(24), WideAt(44), WideAt(60)));
  EXPECT_EQ(std::tie(event.messageReq, event.pieceIndex, event.pieceCount), std::tuple(16, 52, 56));
  EXPECT_EQ(Join({event.groupName, event.senderCard, event.content}, "/"), "群//你好");
  EXPECT_EQ(CopyGroupMessageEvent(nullptr).robotQQ, 0);
}

TEST(CopyEventTest, PrivateMessage) {
  const auto event = CopyPrivateMessageEvent(EventRecord{{68, "你好"}, {104, "名"}}.Address());
  EXPECT_EQ(std::tie(event.senderQQ, event.robotQQ, event.sourceGroup, event.pieceSetId),
            std::tuple(WideAt(0), WideAt(8), WideAt(32), WideAt(60)));
  EXPECT_EQ(std::tie(event.pieceIndex, event.pieceCount, event.messageType, event.messageSubType),
            std::tuple(52, 56, PrivateMessageType{76}, 84));
  EXPECT_EQ(Join({event.content, event.sourceName}, "/"), "你好/名");
}

TEST(CopyEventTest, Framework) {
  const auto event =
      CopyFrameworkEvent(EventRecord{{44, "群"}, {48, "甲"}, {52, "乙"}, {56, "文"}}.Address());
  EXPECT_EQ(
      std::tie(event.robotQQ, event.groupNumber, event.operatorQQ, event.targetQQ, event.eventSeq),
      std::tuple(WideAt(0), WideAt(8), WideAt(16), WideAt(24), WideAt(32)));
  EXPECT_EQ(event.eventType, FrameworkEventType{60});
  EXPECT_EQ(
      Join({event.groupName, event.operatorNickname, event.targetNickname, event.content}, "/"),
      "群/甲/乙/文");
}

}  // namespace
}  // namespace suiming
