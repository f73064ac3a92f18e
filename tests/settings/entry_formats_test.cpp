#include <gmock/gmock.h>

#include "settings/entry_fields.h"
#include "settings/forward_rule_file.h"
#include "settings/invitation_file.h"
#include "settings/keyword_file.h"
#include "settings/message_log_file.h"
#include "settings/owner_relay_id_file.h"
#include "settings/payment_password.h"
#include "settings/qa_file.h"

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

TEST(ForwardRule, PrefixAndSuffixCountOnlyTogether) {
  EXPECT_FALSE(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]"));
  EXPECT_THAT(ForwardRule::Parse("1[+]2[+]3[+]4[+]5[+]6[+]前"),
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
