#pragma once

#include "settings/notice_setting.h"

// What a group is told when its members come, go or change rank. An empty text is sent as it is.
namespace suiming::notice {

inline constexpr DataFile kFile{Scope::kGroup, "提示系统"};
inline constexpr Section kOptions{kFile, "群内提示"};

inline constexpr NoticeSetting kWelcome{
    .enabled = {kOptions, "进群欢迎开关"},
    .text = {kOptions, "进群欢迎语句"},
    .defaultText =
        "◆…欢迎新人到来…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "★：新人 Q Q：[新人QQ]\r\n"
        "☆：呼叫新人：[at新人QQ]\r\n"
        "★：新人昵称：[新人昵称]\r\n"
        "☆：操作管理：[操作QQ]\r\n"
        "★：管理昵称：[操作QQ昵称]\r\n"
        "☆：呼叫管理：[at操作QQ]\r\n"
        "★：新人地区：[国家][省份][城市]\r\n"
        "☆：进群时间：[时间]\r\n"
        "★：新人个签：[个签]\r\n"
        "☆：新人性别：[性别]\r\n"
        "★：新人等级：[等级]\r\n"
        "☆：新人年龄：[年龄]\r\n"
        "★：温馨提示：您是本群第[群人数]位成员~\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kPrivateWelcome{
    .enabled = {kOptions, "进群私聊开关"},
    .text = {kOptions, "进群私聊语句"},
    .defaultText =
        "◆…欢迎新人到来…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "☆：新人 Q Q：[新人QQ]\r\n"
        "☆：新人昵称：[新人昵称]\r\n"
        "☆：操作管理：[操作QQ]\r\n"
        "★：管理昵称：[操作QQ昵称]\r\n"
        "☆：呼叫管理：[at操作QQ]\r\n"
        "★：新人地区：[国家][省份][城市]\r\n"
        "☆：进群时间：[时间]\r\n"
        "★：新人个签：[个签]\r\n"
        "☆：新人性别：[性别]\r\n"
        "★：新人等级：[等级]\r\n"
        "☆：新人年龄：[年龄]\r\n"
        "☆：温馨提示：您是本群第[群人数]位成员~\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kLeft{
    .enabled = {kOptions, "退群提示开关"},
    .text = {kOptions, "退群提示语句"},
    .defaultText =
        "◆◆…真遗憾…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "☆：退群成员：[退群昵称]\r\n"
        "★：退群 Q Q：[退群QQ]\r\n"
        "★：成员地区：[国家][省份][城市]\r\n"
        "☆：成员个签：[签名]\r\n"
        "★：退群时间：[时间]\r\n"
        "☆：温馨提示：本群还有[群人数]位成员~\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kKicked{
    .enabled = {kOptions, "被踢提示开关"},
    .text = {kOptions, "被踢提示语句"},
    .defaultText =
        "◆◆…真遗憾…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "☆：被踢成员：[被踢昵称]\r\n"
        "★：被踢 Q Q：[被踢QQ]\r\n"
        "☆：操作管理：[操作QQ]\r\n"
        "★：管理昵称：[操作QQ昵称]\r\n"
        "☆：呼叫管理：[at操作QQ]\r\n"
        "★：成员地区：[国家][省份][城市]\r\n"
        "☆：成员个签：[签名]\r\n"
        "★：被踢时间：[时间]\r\n"
        "☆：温馨提示：本群还有[群人数]位成员~\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kPromoted{
    .enabled = {kOptions, "升管提示开关"},
    .text = {kOptions, "升管提示语句"},
    .defaultText =
        "◆◆…恭喜[管理昵称]升为管理…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "☆：管理 Q Q：[管理QQ]\r\n"
        "★：呼叫管理：[at管理QQ]\r\n"
        "☆：管理时间：[时间]\r\n"
        "★：温馨提示：请您管理好本群哦~\r\n"
        "      ……★穗鸣群管★…",
};

inline constexpr NoticeSetting kDemoted{
    .enabled = {kOptions, "下管提示开关"},
    .text = {kOptions, "下管提示语句"},
    .defaultText =
        "◆◆…真遗憾[管理昵称]被取消管理…◆◆\r\n"
        "[头像]\r\n"
        "★：本群群名：[群名]\r\n"
        "☆：本群群号：[群号]\r\n"
        "☆：管理 Q Q：[管理QQ]\r\n"
        "★：呼叫管理：[at管理QQ]\r\n"
        "☆：管理时间：[时间]\r\n"
        "★：温馨提示：请您下次继续努力哦~\r\n"
        "      ……★穗鸣群管★……",
};

}  // namespace suiming::notice
