#include "settings/qa_file.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"
#include "window/pages/rule_list.h"

namespace suiming::window {
namespace {

// The names of one page's boxes.
struct Boxes {
  std::string question;
  std::string mode;
  std::string answer;
};

Cells CellsOf(const QaEntry& entry) { return ToCells({entry.question, entry.mode, entry.answer}); }
QaEntry EntryOf(const TableRow& row) { return {row.Cell(1), row.Cell(2), row.Cell(3)}; }

Cells Compose(const Boxes& boxes, Form& form) {
  if (form.Text(boxes.question).empty() || form.Text(boxes.answer).empty()) return {};
  return CellsOf(
      {form.Text(boxes.question), form.Text(boxes.mode), StoreLineBreaks(form.Text(boxes.answer))});
}

void Show(const Boxes& boxes, const TableRow& row, Form& form) {
  const QaEntry entry = EntryOf(row);
  form.SetText(boxes.question, entry.question);
  form.SetText(boxes.mode, entry.mode);
  form.SetText(boxes.answer, RestoreLineBreaks(entry.answer));
}

// The names of the page's controls all begin with `prefix`.
Element QaPage(const std::string& prefix, const qa::List& stored) {
  const Boxes boxes{.question = prefix + "问", .mode = prefix + "模式", .answer = prefix + "答"};
  const RuleList list{.name = prefix + "问答",
                      .buttonPrefix = prefix,
                      .columns = {{"问", 100}, {"识别模式", 100}, {"答", 266}},
                      .entries = stored.entries,
                      .parse = Parser(CellsOf),
                      .format = Formatter(EntryOf),
                      .compose = std::bind_front(Compose, boxes),
                      .show = std::bind_front(Show, boxes),
                      .whenIncomplete = "问答不可为空",
                      .identifyingCells = 2};
  return RulePage(
      list, {},
      Column({
          RuleEditor(list, "编辑问答",
                     Grid(2,
                          {
                              Label("问："),
                              Row({Edit(boxes.question), Label("识别模式："),
                                   Combo(boxes.mode, {qa::kExact, qa::kFuzzy}).Width(80)}),
                              Label("答："),
                              TextArea(boxes.answer).Height(100),
                          }),
                     Hint("*精准：消息与问题完全相同时回答；模糊：消息包含问题即回答")),
          Footer(Row({Label("回复延迟："), NumberEdit(prefix + "延迟").Bind(stored.delay),
                      Label("毫秒")}),
                 prefix + "保存", "保存配置"),
      }));
}

}  // namespace

Element QaPages() {
  return Tabs("高级选择夹3", {
                                 {"群聊问答", QaPage("问答系统_群聊", qa::kGroupList)},
                                 {"好友问答", QaPage("问答系统_好友", qa::kFriendList)},
                                 {"群临时问答", QaPage("问答系统_群临时", qa::kGroupTempList)},
                             });
}

}  // namespace suiming::window
