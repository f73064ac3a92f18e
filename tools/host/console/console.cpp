#include "tools/host/console/console.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "toolkit/text.h"
#include "tools/host/console/terminal.h"

namespace suiming::stand_in {
namespace {

struct Arguments {
  int64_t number = 0;
  std::string text;
};

struct Command {
  std::string_view word;
  std::string_view number;  // How `help` names the number that the command needs, if any.
  std::string_view text;    // And the text that may follow.
  std::string_view help;
  void (*run)(Console&, const Arguments&);
};

void Say(Console& console, const Arguments& arguments) {
  console.host.Say(console.group, console.speaker, arguments.text);
}

// The speaker does something to the person with the given number.
template <EventType kType>
void Act(Console& console, const Arguments& arguments) {
  console.host.Raise({kType, console.group, console.speaker, arguments.number, arguments.text});
}

void Recall(Console& console, const Arguments& arguments) {
  Act<EventType::kMessageRecalled>(console, {console.speaker, arguments.text});
}

void InviteRobot(Console& console, const Arguments& arguments) {
  console.host.Raise({EventType::kRobotInvited, arguments.number, console.speaker, kRobot});
}

void Kick(Console& console, const Arguments& arguments) {
  arguments.number == kRobot ? Act<EventType::kRobotRemoved>(console, arguments)
                             : Act<EventType::kMemberKicked>(console, arguments);
}

void Befriend(Console& console, const Arguments& arguments) {
  console.host.Raise({.type = EventType::kFriendRequest, .targetQQ = arguments.number});
}

void SetCard(Console& console, const Arguments& arguments) {
  World world = console.host.CopyWorld();
  world.GroupOf(console.group).members[console.speaker].card = arguments.text;
  console.host.SetWorld(std::move(world));
}

std::string Describe(const Member& member) {
  const std::string_view rank = member.rank == Rank::kOwner   ? ", owns the group"
                                : member.rank == Rank::kAdmin ? ", administrator"
                                                              : "";
  return Concat(member.card.empty() ? "" : ", card ", member.card, rank);
}

void ShowWorld(Console& console, const Arguments&) {
  World world = console.host.CopyWorld();
  for (const auto& [number, group] : world.groups) {
    if (group.members.empty()) continue;
    PrintLine(Concat("Group ", number, " ", group.name));
    for (const auto& [qq, member] : group.members) {
      PrintLine(Concat("  ", qq, " ", world.PersonOf(qq).nickname, Describe(member)));
    }
  }
  PrintLine(Concat("The robot is ", kRobot, ". You are ", console.speaker, " in ", console.group));
}

void ShowHelp(Console&, const Arguments&);

constexpr Command kCommands[] = {
    {"say", "", "TEXT", "speak in the group, as any line does that is no command", Say},
    {"private", "", "TEXT", "write to the robot as its friend",
     [](Console& console, const Arguments& arguments) {
       console.host.Whisper(console.speaker, arguments.text);
     }},
    {"temp", "", "TEXT", "write to the robot in a temporary session of the group",
     [](Console& console, const Arguments& arguments) {
       console.host.Whisper(console.speaker, arguments.text, console.group);
     }},
    {"as", "QQ", "", "be that person from now on",
     [](Console& console, const Arguments& arguments) { console.speaker = arguments.number; }},
    {"in", "GROUP", "", "be in that group from now on",
     [](Console& console, const Arguments& arguments) { console.group = arguments.number; }},
    {"who", "", "", "list the groups and their members", ShowWorld},
    {"card", "", "TEXT", "change your group card", SetCard},
    {"recall", "", "TEXT", "recall a message of yours", Recall},
    {"request", "QQ", "TEXT", "he asks to join the group", Act<EventType::kJoinRequest>},
    {"join", "QQ", "", "he joins", Act<EventType::kMemberJoined>},
    {"invite", "QQ", "", "he joins on your invitation", Act<EventType::kMemberInvited>},
    {"leave", "QQ", "", "he leaves", Act<EventType::kMemberLeft>},
    {"kick", "QQ", "", "remove him, or the robot", Kick},
    {"mute", "QQ", "", "mute him, or the robot", Act<EventType::kMemberMuted>},
    {"promote", "QQ", "", "make him an administrator", Act<EventType::kAdminAdded>},
    {"demote", "QQ", "", "make him a plain member", Act<EventType::kAdminRemoved>},
    {"befriend", "QQ", "", "he asks to be the robot's friend", Befriend},
    {"summon", "GROUP", "", "invite the robot into that group", InviteRobot},
    {"settings", "", "", "open the settings window, until you close it",
     [](Console& console, const Arguments&) { console.host.Dll().OnOpenSettings(); }},
    {"disable", "", "", "stop the plugin's background loops",
     [](Console& console, const Arguments&) { console.host.Dll().OnDisable(); }},
    {"enable", "", "", "start them again",
     [](Console& console, const Arguments&) { console.host.Dll().OnEnable(); }},
    {"wait", "SECONDS", "", "let them work",
     [](Console&, const Arguments& arguments) {
       std::this_thread::sleep_for(std::chrono::seconds(arguments.number));
     }},
    {"help", "", "", "show this", ShowHelp},
};

std::string HelpLine(std::string usage, std::string_view help) {
  usage.resize(18, ' ');
  return Concat("  ", usage, help);
}

std::string HelpLine(const Command& command) {
  const std::string_view gap = command.number.empty() ? "" : " ";
  return HelpLine(Concat(command.word, " ", command.number, gap, command.text), command.help);
}

void ShowHelp(Console&, const Arguments&) {
  for (const Command& command : kCommands) PrintLine(HelpLine(command));
  PrintLine(HelpLine("quit", "unload the plugin and leave"));
  PrintLine("In a text, \\n breaks the line and [@100003] mentions that member.");
}

// Removes the first word of `line`, with the blank after it.
std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, Find(line, " "));
  line.remove_prefix(std::min(word.size() + 1, line.size()));
  return word;
}

std::string MessageText(std::string_view typed) { return ReplaceAll(typed, "\\n", kLineBreak); }

}  // namespace

void Execute(Console& console, std::string_view line) {
  if (line.empty()) return;
  std::string_view rest = line;
  const std::string_view word = TakeWord(rest);
  const Command* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [word](const Command& each) { return each.word == word; });
  if (command == std::end(kCommands)) return Say(console, {.text = MessageText(line)});

  Arguments arguments;
  if (!command->number.empty()) {
    arguments.number = ToInt64(TakeWord(rest));
    if (arguments.number <= 0) return PrintLine(HelpLine(*command));
  }
  arguments.text = MessageText(rest);
  command->run(console, arguments);
}

}  // namespace suiming::stand_in
