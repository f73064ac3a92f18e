#include "platform/secret.h"

#include <gmock/gmock.h>

namespace suiming {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Secret, ComesBackWholeAndIsNotReadableMeanwhile) {
  const std::string bytes = ProtectSecret("密码123456").value_or("");
  EXPECT_THAT(bytes, Not(HasSubstr("123456")));
  EXPECT_EQ(UnprotectSecret(bytes), "密码123456");
}

TEST(Secret, ForeignBytesAreRefused) {
  EXPECT_EQ(UnprotectSecret("123456"), std::nullopt);
  EXPECT_EQ(UnprotectSecret({}), std::nullopt);
}

}  // namespace
}  // namespace suiming
