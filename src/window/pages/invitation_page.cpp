#include "host/host_api.h"
#include "settings/invitation_file.h"
#include "toolkit/date_time.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

constexpr std::string_view kMembers = "邀请系统_邀请数据";

void LoadInvitationPage(const Context& context, Settings& settings, Form& form) {
  Table& table = form.List(kMembers);
  const bool readable = settings.IsReadable(invitation::kFile);
  const std::string unread(kReadFailed);
  for (const GroupMemberEntry& member :
       context.host.GetGroupMemberList(settings.Robot(), settings.Group())) {
    const std::string qq = std::to_string(member.qq);
    const std::string joined = DateTimeText(TimestampToDateTime(member.joinTime));
    if (!readable) {
      table.AppendNumbered({qq, member.nickname, unread, unread, unread, joined});
      continue;
    }
    const invitation::Counts counts = invitation::ReadCounts(settings.Read(invitation::kFile), qq);
    table.AppendNumbered({qq, member.nickname, std::to_string(counts.total),
                          std::to_string(counts.left),
                          settings.GetOr({invitation::kInviters, qq}, "无记录"), joined});
  }
}

Element Notice(std::string_view caption, const NoticeSetting& notice) {
  return NoticeEditor(Check(Concat("邀请系统_", caption, "开关"), caption),
                      Concat("邀请系统_", caption, "默认"), Concat("邀请系统_", caption, "提示"),
                      notice);
}

}  // namespace

Element InvitationPage() {
  return PageOf({.file = invitation::kFile, .confirms = true, .load = LoadInvitationPage},
                Column({
                    Box("邀请提示", Grid(2, {Notice("邀请进群", invitation::kInvited),
                                             Notice("查邀请人", invitation::kInviterQuery),
                                             Notice("我的邀请", invitation::kOwnQuery),
                                             Notice("查询邀请", invitation::kMemberQuery)}))
                        .Weight(3),
                    Box("邀请数据", List(kMembers, {{"序号", 50},
                                                    {"QQ", 100},
                                                    {"昵称", 130},
                                                    {"邀请人数", 70},
                                                    {"退群人数", 70},
                                                    {"邀请人", 100},
                                                    {"入群时间", 190}}))
                        .Weight(2),
                    Footer(Blank(), "邀请系统_保存"),
                }));
}

}  // namespace suiming::window
