#include <gmock/gmock.h>

#include <random>
#include <tuple>

#include "settings/entry_fields.h"
#include "settings/forward_rule_file.h"
#include "settings/invitation_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/message_log_file.h"
#include "settings/owner_relay_id_file.h"
#include "settings/payment_password.h"
#include "settings/qa_file.h"
#include "settings/timed_message_file.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

TEST(EntryFields, EmptyFieldsCountButALastSeparatorBeginsNone) {
  EXPECT_THAT(QaEntry::Parse("[+][+]答[+]more"), Optional(FieldsAre("", "", "答")));
  EXPECT_THAT(QaEntry::Parse("问[+]精准[+][+]"), Optional(FieldsAre("问", "精准", "")));
  EXPECT_FALSE(QaEntry::Parse("问[+]精准[+]"));
  EXPECT_EQ(CountFields(""), 0U);
}

TEST(EntryFields, TheSecondByteOfACharacterBeginsNoSeparator) {
  EXPECT_THAT(QaEntry::Parse("\x81[+][+]模糊[+]答"), Optional(FieldsAre("\x81[+]", "模糊", "答")));
}

// Entries as owners might edit them by hand: separators and half separators, cut and whole
// characters, numbers, and the marks of the records.
std::string RandomEntry(std::mt19937& random) {
  static constexpr std::string_view kPieces[] = {"[+]", "[+]", "[",    "+",        "]",
                                                 "a",   "空",  "\x81", "\xB0\xA1", "7",
                                                 "-",   "|",   " ",    "群:",      "成员:"};
  std::string entry;
  for (size_t count = random() % 16; count > 0; --count)
    entry += kPieces[random() % std::size(kPieces)];
  return entry;
}

std::string Printable(std::string_view text) {
  std::string printable;
  for (const char byte : text) {
    const auto unit = static_cast<unsigned char>(byte);
    printable += unit < 0x80
                     ? std::string(1, byte)
                     : Concat("\\x", "0123456789ABCDEF"[unit / 16], "0123456789ABCDEF"[unit % 16]);
  }
  return printable;
}

// Whatever Parse takes is written by Text so that Parse takes it again, field for field.
template <typename Entry, typename Fields>
void ExpectEveryReadEntryToReadBack(Fields fields) {
  std::mt19937 random(2024);
  int parsed = 0;
  for (int i = 0; i < 20'000; ++i) {
    const std::string text = RandomEntry(random);
    const std::optional<Entry> entry = Entry::Parse(text);
    if (!entry) continue;
    ++parsed;
    const std::string written = entry->Text();
    const std::optional<Entry> again = Entry::Parse(written);
    ASSERT_TRUE(again) << Printable(text) << " was written as " << Printable(written);
    ASSERT_EQ(fields(*again), fields(*entry))
        << Printable(text) << " was written as " << Printable(written);
  }
  EXPECT_GT(parsed, 10);
}

TEST(EntryFields, EveryKindReadsBackWhatItWrites) {
  ExpectEveryReadEntryToReadBack<KeywordRule>([](const KeywordRule& rule) {
    return std::tuple(rule.words, rule.action, rule.replyMode, rule.reply, rule.notifyOwner);
  });
  ExpectEveryReadEntryToReadBack<QaEntry>(
      [](const QaEntry& entry) { return std::tuple(entry.question, entry.mode, entry.answer); });
  ExpectEveryReadEntryToReadBack<MenuEntry>(
      [](const MenuEntry& entry) { return std::tuple(entry.title, entry.content); });
  ExpectEveryReadEntryToReadBack<TimedMessageEntry>([](const TimedMessageEntry& entry) {
    return std::tuple(entry.time, entry.kind, entry.targets, entry.content, entry.robot);
  });
  ExpectEveryReadEntryToReadBack<ForwardRule>([](const ForwardRule& rule) {
    return std::tuple(rule.watchedGroups, rule.watchedSenders, rule.blockedWords, rule.keywords,
                      rule.replacements, rule.targetGroups, rule.prefix, rule.suffix);
  });
  ExpectEveryReadEntryToReadBack<MessageLogEntry>([](const MessageLogEntry& entry) {
    return std::tuple(entry.robot, entry.group, entry.messageRandom, entry.messageReq, entry.sender,
                      entry.content, entry.twin);
  });
  ExpectEveryReadEntryToReadBack<RelayedMessageRecord>(
      [](const RelayedMessageRecord& record) { return std::tuple(record.sender, record.group); });
  ExpectEveryReadEntryToReadBack<PendingFriendRequest>([](const PendingFriendRequest& request) {
    return std::tuple(request.requester, request.eventSeq);
  });
  ExpectEveryReadEntryToReadBack<PendingInvitation>([](const PendingInvitation& invitation) {
    return std::tuple(invitation.group, invitation.target, invitation.eventSeq);
  });
}

TEST(EntryFields, AnEmptyLastFieldIsKept) {
  const std::optional<KeywordRule> rule = KeywordRule::Parse("a[+]b[+]c[+]d[+][+]");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->Text(), "a[+]b[+]c[+]d[+][+]");
  EXPECT_EQ((ForwardRule{"1", "2", "3", "4", "5", "6", "前", ""}.Text()),
            "1[+]2[+]3[+]4[+]5[+]6[+]前[+][+]");
}

TEST(ForwardRule, PrefixAndSuffixCountOnlyTogether) {
  EXPECT_FALSE(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]"));
  EXPECT_THAT(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]6[+]前"),
              Optional(FieldsAre("1", "2", "3", "4", "5", "6", "空", "空")));
  EXPECT_THAT(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]6\x81"),
              Optional(FieldsAre("1", "2", "3", "4", "5", "6", "空", "空")));
  EXPECT_THAT(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]6[+]前[+]后[+]9"),
              Optional(FieldsAre("1", "2", "3", "4", "5", "6", "前", "后")));
}

TEST(MessageLogEntry, AnyContentComesBackWithItsTwin) {
  for (const std::string content : {"", "你好", "a[+]5[+]", "cut\xB0"}) {
    const std::string text = MessageLogEntry{1, 2, 5'000'000'000, -4, 5, content, 7}.Text();
    EXPECT_EQ(text, "1[+]2[+]5000000000[+]-4[+]5[+]" + content + "[+]7");
    EXPECT_THAT(MessageLogEntry::Parse(text),
                Optional(FieldsAre(1, 2, 5'000'000'000, -4, 5, content, 7)));
  }
  for (const char* text : {"", "1[+]2[+]3[+]4[+]5[+]a", "1[+]2[+]3[+]4[+]5[+]a[+]"}) {
    EXPECT_FALSE(MessageLogEntry::Parse(text)) << text;
  }
}

TEST(EntryList, ANewEntryNeverTakesAKeyInUse) {
  const auto rule = [](const std::string& lines) {
    return keyword::kRules.FreeKey(IniFile("[关键词]\n" + lines));
  };
  EXPECT_EQ(rule(""), "关键词1");
  EXPECT_EQ(rule("关键词1=a\n关键词5=b\n"), "关键词6");
  EXPECT_EQ(rule("关键词3=a\n关键词4=b\n关键词2=c\n"), "关键词5");
  EXPECT_EQ(rule("关键词1=a\nmine=b\n"), "关键词2");

  const auto question = [](const std::string& lines) {
    return qa::kGroupList.entries.FreeKey(IniFile("[群聊问答]\n" + lines));
  };
  EXPECT_EQ(question("群聊问答1=a\n群聊问答3=b\n"), "群聊问答4");
  EXPECT_EQ(question("群聊问答9=a\n"), "群聊问答2");
}

TEST(OwnerRelay, IdsStayBetweenOneAndAHundred) {
  const std::pair<std::string, int> cases[] = {{"", 1}, {"99", 100}, {"100", 1}, {"250", 1}};
  for (const auto& [last, next] : cases) {
    IniFile ini("[id数]\nid数=" + last);
    EXPECT_EQ(owner_relay::NextRelayId(ini, owner_relay::kMessageCounter), next);
    EXPECT_EQ(ini.Get("id数", "id数"), std::to_string(next));
  }
}

TEST(OwnerRelay, RecordsKeepTheirStoredForms) {
  EXPECT_EQ((RelayedMessageRecord{456, 123}.Text()), "群:123成员:456");
  EXPECT_THAT(RelayedMessageRecord::Parse("群:123成员:456"), Optional(FieldsAre(456, 123)));
  EXPECT_THAT(RelayedMessageRecord::Parse("456"), Optional(FieldsAre(456, std::nullopt)));
  EXPECT_THAT(PendingFriendRequest::Parse("10001+3344"), Optional(FieldsAre(10001, 3344)));
  EXPECT_THAT(PendingInvitation::Parse("1+2+3"), Optional(FieldsAre(1, 2, 3)));
  EXPECT_FALSE(PendingInvitation::Parse("1+2+"));
}

TEST(Invitations, AnOlderTotalGivesBothCounts) {
  const IniFile ini("[邀请总数]\n1=7\n2=400001||400003|\n[退群人数]\n1=2\n2=9\n");
  EXPECT_THAT(invitation::ReadCounts(ini, "1"), FieldsAre(7, 2, false));
  EXPECT_THAT(invitation::ReadCounts(ini, "2"), FieldsAre(3, 1, true));
}

TEST(PaymentPassword, IsStoredProtectedAndReadInBothForms) {
  const std::string stored = ProtectPassword("密码246810").value_or("");
  EXPECT_THAT(stored, StartsWith("prot1:"));
  EXPECT_THAT(stored, Not(HasSubstr("246810")));
  EXPECT_EQ(UnprotectPassword(stored), "密码246810");
  EXPECT_EQ(UnprotectPassword("246810"), "246810");
  EXPECT_EQ(UnprotectPassword("prot1:!"), std::nullopt);
  EXPECT_EQ(UnprotectPassword("prot1:AAAA"), std::nullopt);
}

}  // namespace
}  // namespace suiming
