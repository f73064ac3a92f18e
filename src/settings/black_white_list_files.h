#pragma once

#include "settings/setting.h"

// The black and white lists, and what is done with them: one set for each group and a global one.
namespace suiming::lists {

inline constexpr std::string_view kFolder = "黑白名单";

inline constexpr ListFile kBlackListFile{{Scope::kGroup, kFolder, "黑名单.ini"}};
inline constexpr ListFile kWhiteListFile{{Scope::kGroup, kFolder, "白名单.ini"}};
inline constexpr ListFile kGlobalBlackListFile{{Scope::kGlobal, kFolder, "全局黑名单.ini"}};
inline constexpr ListFile kGlobalWhiteListFile{{Scope::kGlobal, kFolder, "全局白名单.ini"}};

inline constexpr Section kOptions{{Scope::kGroup, kFolder}, "分群黑白名单配置"};
inline constexpr Setting kListKicked{kOptions, "被踢拉黑"};
inline constexpr Setting kListLeavers{kOptions, "退群拉黑"};
inline constexpr Setting kSelfCheck{kOptions, "黑名单自检"};
inline constexpr Setting kSelfCheckGlobalList{kOptions, "全局黑名单自检"};
// The key reads "silently", but stored files mean by "1" that each kick is announced.
inline constexpr Setting kAnnounceSelfCheck{kOptions, "自检静默处理"};
inline constexpr Setting kRefuseEntry{kOptions, "拒绝黑名单进群"};
inline constexpr Setting kRefusalReason{kOptions, "拒绝进群理由"};
inline constexpr Setting kKickSpeakers{kOptions, "发言检测黑名单"};
inline constexpr Setting kSkipChecks{kOptions, "白名单跳过检测"};
inline constexpr Setting kBlackSeparator{kOptions, "黑名单分割符"};
inline constexpr Setting kWhiteSeparator{kOptions, "白名单分割符"};
inline constexpr Setting kSkipCardWatch{kOptions, "白名单跳过名片检测"};

inline constexpr Section kGlobalOptions{{Scope::kGlobal, kFolder, "配置.ini"}, "全局黑白名单配置"};
inline constexpr Setting kGlobalListKicked{kGlobalOptions, "被踢拉黑"};
inline constexpr Setting kGlobalListLeavers{kGlobalOptions, "退群拉黑"};
inline constexpr Setting kGlobalRefuseEntry{kGlobalOptions, "拒绝进群"};
inline constexpr Setting kGlobalRefusalReason{kGlobalOptions, "黑名单拒绝进群理由"};
inline constexpr Setting kGlobalSkipChecks{kGlobalOptions, "白名单跳过检测"};
inline constexpr Setting kGlobalSkipCardWatch{kGlobalOptions, "白名单跳过名片检测"};

}  // namespace suiming::lists
