#pragma once

#include "settings/settings.h"
#include "window/element.h"
#include "window/form.h"

// Every page, each from the file of its name. The frame gives them their places.
namespace suiming::window {

Element OwnerPage();
Element TimedPage();
Element ForwardPage();
Element GlobalListPage();
Element StatisticsPage();
Element ToolsPage();

Element JoinReviewPage();
Element NoticePage();
Element InvitationPage();
Element SpeechCheckPage();
Element KeywordPage();
Element MenuPage();
Element CommandPage();
Element QaPages();
Element SignInPage();
Element BlackWhiteListPage();
Element RecallPage();
Element CardCheckPage();
Element MemberCountPage();

// The two lists of the robot's groups. The page's loader fills both.
Element ManagementPage();
Element GroupListPanel();

// Switches a group's management, and shows that in the management list and the title strip.
[[nodiscard]] bool SwitchGroup(Settings& settings, Form& form, GroupNumber group, bool on);

}  // namespace suiming::window
