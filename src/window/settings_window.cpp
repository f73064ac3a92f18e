#include "window/settings_window.h"

#include <utility>

#include "chat/avatar.h"
#include "settings/plugin_options.h"
#include "settings/window_state_file.h"
#include "toolkit/http/clients.h"
#include "window/frame.h"

namespace suiming::window {
namespace {

std::string FetchOneLineQuote(const Context& context, const std::stop_token& stop) {
  const HttpCall call{
      .url = context.options.quoteEndpointUrl,
      .headers =
          "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like "
          "Gecko) Chrome/50.0.2661.87 Safari/537.36"};
  return Utf8ToGbk(HttpRequestWinHttp(context.http, call, stop).body);
}

class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;
  ~RaisedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

SettingsWindow::SettingsWindow(const Context& context, Desktop& desktop)
    : context_(context),
      desktop_(desktop),
      root_(
          Frame([this](PageEvent&) { OnRobotChosen(); }, [this](PageEvent&) { OnGroupChosen(); })),
      errands_(context.tasks, desktop) {
  Register(root_, 0);
  ShowPage(form_, 0);

  errands_.Start(Topic::kRobots, [this, &context](const std::stop_token&) {
    const std::vector<std::string> robots = ListRobots(context);
    const RobotGroups first = robots.empty() ? RobotGroups() : ListGroups(context, robots.front());
    return [this, robots, first] { OnRobotsListed(robots, first); };
  });
  errands_.Start(Topic::kQuote, [this, &context](const std::stop_token& stop) {
    return [this, quote = FetchOneLineQuote(context, stop)] { form_.SetText(kQuote, quote); };
  });
}

void SettingsWindow::Click(std::string_view name) {
  const Control& control = ControlNamed(name);
  Handle(control, control.element->onClick);
}

void SettingsWindow::RightClick(std::string_view name) {
  const Control& control = ControlNamed(name);
  Handle(control, control.element->onRightClick);
}

void SettingsWindow::Drop(std::string_view name, std::string_view path) {
  const Control& control = ControlNamed(name);
  const DropHandler& onDrop = control.element->onDrop;
  if (onDrop) Handle(control, [&](PageEvent& event) { onDrop(event, path); });
}

void SettingsWindow::TakeDeliveries() {
  if (busy_) return;
  const RaisedFlag busy(busy_);
  errands_.Deliver();
}

void SettingsWindow::Register(const Element& element, size_t page) {
  if (element.page) {
    page = pages_.size();
    pages_.push_back({element.page});
  }
  if (!element.name.empty()) controls_.emplace(element.name, Control{&element, page});
  if (element.kind == Kind::kCombo) form_.SetItems(element.name, element.items);
  if (element.kind == Kind::kCombo || element.kind == Kind::kLabel) {
    form_.SetText(element.name, element.text);
  }
  for (const Element& child : element.children) Register(child, page);
}

const SettingsWindow::Control& SettingsWindow::ControlNamed(std::string_view name) const {
  return controls_.at(name);
}

void SettingsWindow::Handle(const Control& control, const Handler& handler) {
  if (!handler || busy_ || (control.element->saves && IsLoading())) return;
  const PageSlot& slot = pages_[control.page];
  PageEvent event{.context = context_,
                  .page = *slot.page,
                  .form = form_,
                  .desktop = desktop_,
                  .robot = robot_,
                  .group = group_,
                  .loaded = slot.state == PageState::kLoaded,
                  .startLoader = [this](Loader loader) { StartLoader(std::move(loader)); }};
  {
    const RaisedFlag busy(busy_);
    handler(event);
  }
  TakeDeliveries();
}

void SettingsWindow::OnRobotsListed(const std::vector<std::string>& robots,
                                    const RobotGroups& first) {
  if (robots.empty()) return desktop_.ShowMessage("框架未登录任何QQ请登录QQ后重新打开窗口");
  form_.SetItems(kRobotSelector, robots);
  UseRobot(first, ReloadKind::kEverything);
}

void SettingsWindow::OnRobotChosen() {
  errands_.Start(Topic::kRobots, [this, &context = context_,
                                  item = form_.Text(kRobotSelector)](const std::stop_token&) {
    return [this, robot = ListGroups(context, item)] {
      if (!robot.groups.empty()) return UseRobot(robot, ReloadKind::kRobot);
      form_.SetText(kRobotSelector, robotItem_);
      desktop_.ShowMessage("获取群列表失败，请检测该QQ是否已经登陆");
    };
  });
}

void SettingsWindow::OnGroupChosen() {
  const std::string& item = form_.Text(kGroupSelector);
  if (item.empty()) return;
  Settings settings(context_.store, robot_);
  BestEffort(window_state::SetLastGroup(settings, item));
  UseGroup(ReloadKind::kGroup);
}

void SettingsWindow::UseRobot(const RobotGroups& robot, ReloadKind kind) {
  robotItem_ = robot.item;
  robot_ = NumberOf(robot.item);
  form_.SetText(kAvatar, "");
  errands_.Start(Topic::kAvatar, [this, &context = context_,
                                  qq = std::to_string(robot_)](const std::stop_token& stop) {
    return [this, picture = DownloadAvatar(context, qq, stop)] { form_.SetText(kAvatar, picture); };
  });
  form_.SetItems(kGroupSelector, robot.groups);
  form_.SetText(kGroupSelector, robot.lastGroup);
  UseGroup(kind);
}

void SettingsWindow::UseGroup(ReloadKind kind) {
  group_ = NumberOf(form_.Text(kGroupSelector));
  ReloadSettingsPages(kind);
}

// Also loads the pages that a superseded reload still owed.
void SettingsWindow::ReloadSettingsPages(ReloadKind kind) {
  std::map<size_t, PageSlot> due;
  for (size_t index = 0; index < pages_.size(); ++index) {
    PageSlot& slot = pages_[index];
    if (slot.page->reloadedBy <= kind) slot.state = PageState::kStale;
    if (slot.state == PageState::kStale) due.emplace(index, slot);
  }
  if (kind != ReloadKind::kGroup) errands_.Cancel(Topic::kHandler);

  errands_.Start(Topic::kPages, [this, &context = context_, robot = robot_, group = group_,
                                 due](const std::stop_token& stop) mutable {
    Form loaded;
    for (auto& [index, slot] : due) {
      if (stop.stop_requested()) break;
      const bool read =
          LoadPage(*slot.page, context, Settings(context.store, robot, group), loaded);
      slot.state = read ? PageState::kLoaded : PageState::kUnreadable;
    }
    return [this, due, loaded = std::move(loaded)]() mutable {
      form_.Take(std::move(loaded));
      for (const auto& [index, slot] : due) pages_[index] = slot;
    };
  });
}

void SettingsWindow::StartLoader(Loader loader) {
  errands_.Start(Topic::kHandler, [this, &context = context_, robot = robot_, group = group_,
                                   loader = std::move(loader)](const std::stop_token&) {
    Settings settings(context.store, robot, group);
    Form loaded;
    loader(context, settings, loaded);
    return [this, loaded = std::move(loaded)]() mutable { form_.Take(std::move(loaded)); };
  });
}

}  // namespace suiming::window
