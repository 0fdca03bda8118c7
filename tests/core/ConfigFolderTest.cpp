// The folder of the program's files under the environments users and
// session starters give it: a relative XDG_CONFIG_HOME is ignored, and with
// no usable HOME the home comes from the password database, never "/".

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "ConfigFolder.h"

namespace {

// Sets (or, for nullopt, unsets) a variable for one scope.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ConfigFolderTest, FollowsTheBaseDirectoryRules) {
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const std::string fromDatabase = std::string(user->pw_dir) + "/.config/quillo";
  struct Case {
    const char* name;
    std::optional<std::string> configHome, home;
    std::string folder;
  };
  const Case cases[] = {
      {"absolute XDG_CONFIG_HOME", "/x/config", "/home/u", "/x/config/quillo"},
      {"relative XDG_CONFIG_HOME", "config", "/home/u", "/home/u/.config/quillo"},
      {"XDG_CONFIG_HOME starting with a dot", "./config", "/home/u", "/home/u/.config/quillo"},
      {"empty XDG_CONFIG_HOME", "", "/home/u", "/home/u/.config/quillo"},
      {"only HOME", std::nullopt, "/home/u", "/home/u/.config/quillo"},
      {"neither", std::nullopt, std::nullopt, fromDatabase},
      {"empty HOME", std::nullopt, "", fromDatabase},
      {"relative HOME", "config", "home/u", fromDatabase},
  };
  for (const Case& c : cases) {
    const Variable configHome("XDG_CONFIG_HOME", c.configHome);
    const Variable home("HOME", c.home);
    EXPECT_EQ(quillo::ConfigFolder(), c.folder) << c.name;
  }
}

}  // namespace
