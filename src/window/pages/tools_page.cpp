#include <array>

#include "host/msg_code.h"
#include "window/page.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

constexpr std::string_view kPictureCode = "其他_图片代码";
constexpr std::string_view kVariableList = "其他_变量表";

struct FeatureVariables {
  std::string_view feature;
  std::string_view variables;
};

// A reference for whoever writes templates. Each sender has its own list of what it fills.
constexpr auto kTemplateVariables = std::to_array<FeatureVariables>({
    {"查邀请人", "[昵称][QQ]"},
    {"存在群拒绝理由", "[存在群]"},
    {"群问答", "[at发言QQ][时间]"},
    {"签到系统", "[at签到QQ][头像][本月签到]"},
    {"定时系统", "[时间][@全体]"},
    {"通知主人", "[好友QQ][好友昵称][信息内容]"},
    {"警告模式", "[at发言QQ][头像][操作][昵称][头像]"},
    {"字数检测", "[at发言QQ][头像][字数][操作][昵称][头像]"},
    {"行数检测", "[at发言QQ][头像][行数][操作][昵称][头像]"},
    {"图片检测", "[at发言QQ][头像][张数][操作][昵称][头像]"},
    {"词汇检测", "[at发言QQ][触发关键词][昵称][头像][操作]"},
    {"我的邀请", "[at查询人][总邀请数][有效邀请数][退群人数]"},
    {"名片检测", "[旧名片][新名片][成员昵称][成员QQ][at成员QQ]"},
    {"进群改名片", "[昵称][月][日][性别][国家][省份][城市][年龄]"},
    {"更改名片", "[昵称][月][日][性别][国家][省份][城市][年龄]"},
    {"防撤回", "[撤回QQ][at撤回QQ][撤回昵称][撤回信息][头像]"},
    {"升管提示", "[群名][群号][管理QQ][管理昵称][at管理QQ][时间][头像]"},
    {"降管提示", "[群名][群号][管理QQ][管理昵称][at管理QQ][时间][头像]"},
    {"邀请进群", "[at邀请人][at被邀请人][有效邀请数][退群人数][总邀请数]"},
    {"名片检测", "[at发言QQ][头像][操作][昵称][头像][违规名片][更改名片]"},
    {"查询邀请",
     "[总邀请数][at被查询人][被查询人昵称][被查询人QQ][有效邀请数][退群人数][总邀请数]"
     "[at查询人]"},
    {"群成员退群",
     "[群名][退群QQ][群号][at退群QQ][时间][国家][省份][城市][签名][头像][退群昵称][群人数]"},
    {"验证成功",
     "[群名][群号][群人数][at新人QQ][新人昵称][新人QQ][头像][性别][等级][年龄][国家][省份]"
     "[城市][个签][时间]"},
    {"进群验证",
     "[群名][群号][群人数][at新人QQ][新人昵称][新人QQ][头像][性别][等级][年龄][国家][省份]"
     "[城市][个签][时间][验证码]"},
    {"群成员被踢",
     "[群名][被踢QQ][群号][at被踢QQ][时间][被踢昵称][国家][省份][城市][签名][头像][群人数]"
     "[操作QQ][操作QQ昵称][at操作QQ]"},
    {"进群私聊",
     "[群名][群号][群人数][新人昵称][新人QQ][头像][性别][等级][年龄][国家][省份][城市][个签]"
     "[时间][操作QQ][操作QQ昵称][at操作QQ]"},
    {"进群欢迎",
     "[群名][群号][群人数][新人昵称][新人QQ][头像][性别][等级][年龄][国家][省份][城市][个签]"
     "[时间][操作QQ][操作QQ昵称][at操作QQ]"},
});

void FillTemplateVariableList(const Context&, Settings&, Form& form) {
  for (const auto& [feature, variables] : kTemplateVariables) {
    form.List(kVariableList).rows.push_back({{std::string(feature), std::string(variables)}});
  }
}

void OnPictureFileDropped(PageEvent& event, std::string_view path) {
  event.form.SetText(kPictureCode, MsgCode::BuildPictureFileCode(path));
}

void OnChoosePictureClicked(PageEvent& event) {
  if (const auto path = event.desktop.ChooseFile()) OnPictureFileDropped(event, *path);
}

void OnCopyVariableSelected(PageEvent& event) {
  const TableRow* row = event.form.List(kVariableList).SelectedRow();
  if (row && event.desktop.SetClipboard(row->Cell(1))) event.desktop.ShowMessage("复制成功");
}

Element PictureTool() {
  return Box("图片转代码",
             Column({
                 Label("图片转代码：获取到的图片代码可使用在发送群信息或私聊信息中"),
                 Row({Edit(kPictureCode).OnDrop(OnPictureFileDropped),
                      Button("其他_选择图片", "选择图片", OnChoosePictureClicked).Width(104)}),
                 Hint("注：直接将图片拖入编辑框即可获得代码"),
             }));
}

Element VariableTable() {
  return Box("变量表", Column({
                           List(kVariableList, {{"使用说明", 100}, {"变量", 881}})
                               .OnClick(Menu({{"复制变量", OnCopyVariableSelected}})),
                           Hint("*点击一行即可复制该功能可用的变量"),
                       }));
}

}  // namespace

Element ToolsPage() {
  return PageOf({.reloadedBy = ReloadKind::kEverything, .load = FillTemplateVariableList},
                Column({PictureTool(), VariableTable()}));
}

}  // namespace suiming::window
