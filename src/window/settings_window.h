#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chat/context.h"
#include "window/desktop.h"
#include "window/element.h"
#include "window/errands.h"
#include "window/form.h"
#include "window/page.h"
#include "window/robots.h"

namespace suiming::window {

// One opening of the settings window, without its looks: what it holds, and what happens when the
// user acts. Whoever shows it keeps the Form equal to the screen. For one thread.
class SettingsWindow {
 public:
  // Starts to load the robots, their groups and the pages.
  SettingsWindow(const Context& context, Desktop& desktop);

  const Element& Root() const { return root_; }
  Form& GetForm() { return form_; }

  // While this holds, the controls that save are disabled.
  bool IsLoading() const { return errands_.IsOut(Topic::kRobots) || errands_.IsOut(Topic::kPages); }

  // Whether anything at all is still to be delivered.
  bool HasErrands() const { return errands_.AnyIsOut(); }

  // The user's acts on a control, once the Form has what they changed.
  void Click(std::string_view name);
  void RightClick(std::string_view name);
  void Drop(std::string_view name, std::string_view path);

  // Puts what has been loaded meanwhile into the Form.
  void TakeDeliveries();

 private:
  enum class PageState { kStale, kUnreadable, kLoaded };

  struct PageSlot {
    std::shared_ptr<const Page> page;
    PageState state = PageState::kStale;
  };

  struct Control {
    const Element* element;
    size_t page;  // Its index in pages_.
  };

  void Register(const Element& element, size_t page);
  const Control& ControlNamed(std::string_view name) const;
  void Handle(const Control& control, const Handler& handler);

  void OnRobotsListed(const std::vector<std::string>& robots, const RobotGroups& first);
  void OnRobotChosen();
  void OnGroupChosen();
  void UseRobot(const RobotGroups& robot, ReloadKind kind);
  void UseGroup(ReloadKind kind);

  void ReloadSettingsPages(ReloadKind kind);
  void StartLoader(Loader loader);

  const Context& context_;
  Desktop& desktop_;
  const Element root_;
  Form form_;
  std::vector<PageSlot> pages_;
  std::map<std::string_view, Control> controls_;
  std::string robotItem_;  // The selector's item of the robot that the pages belong to.
  QQ robot_ = 0;
  GroupNumber group_ = 0;
  bool busy_ = false;  // In a handler or a delivery, which a message box may hold up.
  Errands errands_;
};

}  // namespace suiming::window
