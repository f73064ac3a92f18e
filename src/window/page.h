#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "chat/context.h"
#include "settings/settings.h"
#include "window/desktop.h"
#include "window/element.h"
#include "window/form.h"

namespace suiming::window {

// How much is loaded anew. Each kind includes those before it.
enum class ReloadKind {
  kGroup = 1,       // A group was chosen.
  kRobot = 2,       // A robot was chosen.
  kEverything = 3,  // The window was opened.
};

// Runs on a worker, and gives an empty Form the values of the controls that it fills. The settings
// are those of the chosen robot and group; the group is 0 when the robot has none.
using Loader = std::function<void(const Context&, Settings&, Form&)>;

// What is loaded and saved as one. Bound controls need no code: `load` and `store` are for the
// rest.
struct Page {
  ReloadKind reloadedBy = ReloadKind::kGroup;

  // The file that Save writes. When it is a group's, Save first asks which groups are meant.
  std::optional<DataFile> file;
  bool confirms = false;  // With "保存成功".

  Loader load;

  // What Save shows in place of saving; empty when the controls hold nothing that it must refuse.
  std::function<std::string_view(const Form&)> objection;

  // Runs for each target, inside the transaction that writes the bound controls.
  std::function<void(const Form&, IniFile&)> store;

  Elements fields;  // The bound controls, which PageOf collects.
};

Element PageOf(Page page, Element layout);

// What a handler is given. No load arrives while a handler runs.
struct PageEvent {
  const Context& context;
  const Page& page;
  Form& form;
  Desktop& desktop;
  QQ robot;           // 0 when none is chosen,
  GroupNumber group;  // and so is this.
  bool loaded;        // Whether the page shows what was read for them.

  // Runs a loader of the handler's own, whose values the Form takes when they are ready.
  std::function<void(Loader)> startLoader;
};

// Fills the page's controls. False when a file could not be read, so that they hold no more than
// defaults, which must not be saved over it.
bool LoadPage(const Page& page, const Context& context, Settings settings, Form& form);

// For a loader that also writes the chosen group's file. Nothing happens when there is no group,
// and a failure does not keep the page from being saved.
void TidyWhileLoading(const Settings& settings, const DataFile& file,
                      const std::function<void(IniFile&)>& change);

// Saves the page: to the chosen robot's or the global file, or to the groups that the user names.
Element SaveButton(std::string_view name, std::string_view caption);

// For a handler that writes at once, with the chosen robot's and group's settings. Shows "保存失败"
// when `write` fails, and in its place when the page is not loaded or lacks its robot or group.
bool WriteNow(PageEvent& event, const std::function<bool(Settings&)>& write);

struct MenuItem {
  std::string_view caption;
  Handler onChosen;
};

// A handler that pops up a menu.
Handler Menu(std::vector<MenuItem> items);

// Handlers for a list with ticks.
Handler TickAll(std::string_view list);
Handler InvertTicks(std::string_view list);

// The list whose ticked rows name the groups of a Save that is answered with Yes.
inline constexpr std::string_view kGroupList = "超级列表框_群号列表";

inline constexpr std::string_view kSaveFailed = "保存失败";

// What a table shows in place of a value whose file cannot be read.
inline constexpr std::string_view kReadFailed = "读取失败";

}  // namespace suiming::window
