#include "commands/catalogue.h"
#include "settings/command_config_file.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

using namespace command_config;

constexpr std::string_view kCommands = "指令系统_指令列表";
constexpr std::string_view kTriggerBox = "指令系统_指令";
constexpr std::string_view kLevelBox = "指令系统_指令权限";
constexpr std::string_view kReplyBox = "指令系统_回复";
constexpr std::string_view kRefusalBox = "指令系统_权限不足回复";

constexpr size_t kTriggerColumn = 1;
constexpr size_t kKeyColumn = 2;  // Empty in the row of a category.
constexpr size_t kLevelColumn = 3;
constexpr size_t kReplyColumn = 4;
constexpr std::string_view kCategoryMark = "*";  // In the place of a level.

bool IsCommand(const TableRow& row) { return !row.Cell(kKeyColumn).empty(); }

void LoadCommandPage(const Context&, Settings& settings, Form& form) {
  Table& table = form.List(kCommands);
  for (const CommandCategory& category : CommandCatalogue()) {
    table.AppendNumbered({std::string(category.name), "", std::string(kCategoryMark), ""});
    for (const auto& [key, trigger, level, reply] : category.commands) {
      table.AppendNumbered({settings.GetOr({kTriggers, key}, trigger), std::string(key),
                            settings.GetOr({kLevels, key}, NameOf(level)),
                            settings.GetOr({kReplies, key}, reply)});
    }
  }
  TidyWhileLoading(settings, kFile, SeedCommandDefaults);
}

void StoreLevel(const TableRow& row, IniFile& ini) {
  ini.Set(kLevels.name, row.Cell(kKeyColumn), row.Cell(kLevelColumn));
}

void StoreCommand(const TableRow& row, IniFile& ini) {
  StoreLevel(row, ini);
  ini.Set(kTriggers.name, row.Cell(kKeyColumn), row.Cell(kTriggerColumn));
  ini.Set(kReplies.name, row.Cell(kKeyColumn), row.Cell(kReplyColumn));
}

void StoreCommands(const Form& form, IniFile& ini) {
  for (const TableRow& row : form.List(kCommands).rows) {
    if (IsCommand(row)) StoreCommand(row, ini);
  }
}

bool EditNow(PageEvent& event, const std::function<void(IniFile&)>& change) {
  return WriteNow(event, [&](Settings& settings) { return settings.Edit(kFile, change); });
}

void OnCommandRowClicked(PageEvent& event) {
  Form& form = event.form;
  const TableRow* row = form.List(kCommands).SelectedRow();
  if (!row) return;
  form.SetText(kTriggerBox, row->Cell(kTriggerColumn));
  if (row->Cell(kLevelColumn) != kCategoryMark) form.SetText(kLevelBox, row->Cell(kLevelColumn));
  form.SetText(kReplyBox, RestoreLineBreaks(row->Cell(kReplyColumn)));
}

void OnCommandSetClicked(PageEvent& event) {
  Form& form = event.form;
  TableRow* row = form.List(kCommands).SelectedRow();
  if (!row || !IsCommand(*row)) return;
  TableRow changed = *row;
  changed.cells[kTriggerColumn] = WithoutLineBreaks(form.Text(kTriggerBox));
  changed.cells[kLevelColumn] = form.Text(kLevelBox);
  changed.cells[kReplyColumn] = StoreLineBreaks(form.Text(kReplyBox));
  if (EditNow(event, [&](IniFile& ini) { StoreCommand(changed, ini); })) *row = changed;
}

void OnCommandSetPermissionClicked(PageEvent& event) {
  Table& table = event.form.List(kCommands);
  Table changed = table;
  for (TableRow& row : changed.rows) {
    if (row.ticked) row.cells[kLevelColumn] = event.form.Text(kLevelBox);
  }
  const auto storeLevels = [&](IniFile& ini) {
    for (const TableRow& row : changed.rows) {
      if (IsCommand(row)) StoreLevel(row, ini);
    }
  };
  if (EditNow(event, storeLevels)) table = changed;
}

Element LevelCombo() {
  using enum PermissionLevel;
  return Combo(kLevelBox, {NameOf(kNobody), NameOf(kOwner), NameOf(kSuperAdmins), NameOf(kAdmins),
                           NameOf(kMembers)})
      .StartingAt(NameOf(kAdmins));
}

Element CommandEditor() {
  return Box(
      "编辑指令",
      Grid(2, {
                  Label("指令："),
                  Row({Edit(kTriggerBox), Label("权限："), LevelCombo()}),
                  Label("回复："),
                  TextArea(kReplyBox).Height(56),
                  Blank(),
                  Row({
                      Button("指令系统_全选", "全选", TickAll(kCommands)),
                      Button("指令系统_反选", "反选", InvertTicks(kCommands)),
                      Button("指令系统_设置权限", "设置选中指令权限", OnCommandSetPermissionClicked)
                          .Saving(),
                      Space(),
                      Hint("*设置后立即对当前群生效"),
                      Button("指令系统_设置", "设置", OnCommandSetClicked).Width(80).Saving(),
                  }),
              }));
}

Element Permissions() {
  return Box(
      "权限设置",
      Grid(2, {
                  Label("超管多个用|分割："),
                  Edit("指令系统_超管").Bind(kSuperAdminList),
                  Column({Check("指令系统_是否提示权限不足", "权限不足提示").Bind(kRefuseAloud),
                          DefaultButton("指令系统_默认", kRefusalBox, kDefaultRefusal)}),
                  TextArea(kRefusalBox).Bind(kRefusal, kDefaultRefusal).Height(54),
              }));
}

}  // namespace

Element CommandPage() {
  return PageOf(
      {.file = kFile, .load = LoadCommandPage, .store = StoreCommands},
      Column({
          List(kCommands, {{"序号", 60}, {"指令", 150}, {"说明", 190}, {"权限", 85}, {"回复", 240}})
              .WithTicks()
              .OnClick(OnCommandRowClicked),
          CommandEditor(),
          Permissions(),
          Footer(Hint("*批量保存会把全部指令和超管一并复制到选中群"), "指令系统_保存配置",
                 "保存配置"),
      }));
}

}  // namespace suiming::window
