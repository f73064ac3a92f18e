#include "settings/data_folders.h"

#include "settings/black_white_list_files.h"
#include "settings/card_record_file.h"
#include "settings/command_config_file.h"
#include "settings/forward_rule_file.h"
#include "settings/group_switch_file.h"
#include "settings/invitation_file.h"
#include "settings/join_config_file.h"
#include "settings/keyword_file.h"
#include "settings/menu_file.h"
#include "settings/notice_config_file.h"
#include "settings/owner_config_file.h"
#include "settings/qa_file.h"
#include "settings/sign_in_file.h"
#include "settings/statistics_file.h"
#include "settings/store.h"
#include "settings/timed_message_file.h"
#include "settings/violation_config_file.h"
#include "toolkit/text.h"

namespace suiming {

void CreateDataFolders(Store& store, QQ robot) {
  for (const DataFile& file :
       {group_switch::kFile, forwarding::kFile, timed::kFile, lists::kGlobalOptions.file}) {
    store.CreateFolder(file.folder);
  }
  for (const DataFile& file :
       {menu::kFile, keyword::kFile, lists::kOptions.file, card_record::kFile, sign_in::kFile,
        join::kFile, statistics::kFile, notice::kFile, violation::kFile, qa::kFile,
        invitation::kFile, command_config::kFile, owner_config::kFile}) {
    store.CreateFolder(Concat(robot, '\\', file.folder));
  }
}

}  // namespace suiming
