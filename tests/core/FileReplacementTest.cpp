// Replacing a file in one step: temporaries, permission bits, failures.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FileReplacement.h"
#include "TempFolder.h"

namespace quillo {
namespace {

namespace fs = std::filesystem;

// What a killed replacement leaves behind goes with the next one, once old;
// nothing else does.
TEST(FileReplacementTest, RemovesItsOwnStaleTemporaries) {
  TempFolder folder;
  const auto age = [&](const std::string& name, std::chrono::seconds howOld) {
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - howOld);
  };
  const std::vector<std::string> kept = {
      ".quillo.ini.saving-Fresh1",  // young: another process may be writing it
      ".quillo.ini.saving-abc",     // not six characters
      ".quillo.ini.saving-abc-12",  // not letters and digits
      ".quillo.ini.saving-Folder",  // not a regular file
      ".other.ini.saving-aB3dE6",   // another file's
      "quillo.ini.saving-aB3dE6",   // no leading dot
      ".quillo.ini.aB3dE6",         // no "saving-"
  };
  for (const std::string& name : kept) {
    if (name.ends_with("Folder")) {
      ASSERT_TRUE(fs::create_directory(folder / name));
    } else {
      WriteFile(folder / name, "not ours to remove");
    }
    if (!name.ends_with("Fresh1")) age(name, kStaleTemporaryAge + std::chrono::hours(1));
  }
  age(kept[0], kStaleTemporaryAge - std::chrono::minutes(1));
  for (const char* stale : {".quillo.ini.saving-aB3dE6", ".quillo.ini.saving-ZZ9zz0"}) {
    WriteFile(folder / stale, "[SalesTax]\nRate=1");  // torn by a kill
    age(stale, kStaleTemporaryAge + std::chrono::seconds(1));
  }

  ASSERT_TRUE(ReplaceFileAtomically(folder / "quillo.ini", "new\n"));
  std::vector<std::string> expected = kept;
  expected.push_back("quillo.ini");
  std::vector<std::string> names = Names(folder.path());
  std::sort(expected.begin(), expected.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
}

TEST(FileReplacementTest, WritesNewFilesPrivately) {
  TempFolder folder;
  const std::string path = folder / "quillo.ini";
  ASSERT_TRUE(ReplaceFileAtomically(path, "[SalesTax]\nRate=1,5\n"));
  EXPECT_EQ(ReadFile(path), "[SalesTax]\nRate=1,5\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"quillo.ini"});
}

TEST(FileReplacementTest, KeepsAnExistingFilesPermissions) {
  TempFolder folder;
  const std::string path = folder / "quillo.ini";
  WriteFile(path, "old contents that are longer than the new ones\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFileAtomically(path, "new\n"));
  EXPECT_EQ(ReadFile(path), "new\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"quillo.ini"});
}

TEST(FileReplacementTest, FailsCleanly) {
  TempFolder folder;
  EXPECT_FALSE(ReplaceFileAtomically(folder / "no-such-folder/quillo.ini", "x"));
  EXPECT_FALSE(ReplaceFileAtomically(folder / "", "x"));

  // A folder in the way: the rename fails, and neither it nor a temporary
  // file is left behind changed.
  ASSERT_TRUE(fs::create_directory(folder / "quillo.ini"));
  WriteFile(folder / "quillo.ini/inside", "kept");
  EXPECT_FALSE(ReplaceFileAtomically(folder / "quillo.ini", "x"));
  EXPECT_EQ(ReadFile(folder / "quillo.ini/inside"), "kept");
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"quillo.ini"});
}

// Extended attributes (and so POSIX ACLs, which are kept in them) go with
// the contents' replacement as the permission bits do.
TEST(FileReplacementTest, KeepsAnExistingFilesExtendedAttributes) {
  TempFolder folder;
  const std::string path = folder / "quillo.ini";
  WriteFile(path, "old\n");
  const std::string binary("\0\x01\xFF tag", 7);
  if (setxattr(path.c_str(), "user.quillo.note", "kept", 4, 0) != 0) {
    GTEST_SKIP() << "no user attributes on " << folder.path() << ": " << std::strerror(errno);
  }
  ASSERT_EQ(setxattr(path.c_str(), "user.quillo.binary", binary.data(), binary.size(), 0), 0);
  // An access ACL giving uid 65534 read permission, in the kernel's form:
  // version 2, then (tag, permissions, id) entries in the order of their tags.
  const auto entry = [](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
    std::string bytes(8, '\0');
    std::memcpy(&bytes[0], &tag, 2);
    std::memcpy(&bytes[2], &permissions, 2);
    std::memcpy(&bytes[4], &id, 4);
    return bytes;
  };
  constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  const std::string acl = std::string("\x02\0\0\0", 4) + entry(0x01, 6, kNoId) +
                          entry(0x02, 4, 65534) + entry(0x04, 4, kNoId) + entry(0x10, 4, kNoId) +
                          entry(0x20, 0, kNoId);
  const bool hasAcl =
      setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  ASSERT_TRUE(ReplaceFileAtomically(path, "new\n"));
  EXPECT_EQ(ReadFile(path), "new\n");
  const auto attribute = [&](const char* name) {
    char value[64];
    const ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? std::string("<none>") : std::string(value, static_cast<std::size_t>(size));
  };
  EXPECT_EQ(attribute("user.quillo.note"), "kept");
  EXPECT_EQ(attribute("user.quillo.binary"), binary);
  if (hasAcl) {
    EXPECT_EQ(attribute("system.posix_acl_access"), acl);
  }
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"quillo.ini"});
}

}  // namespace
}  // namespace quillo
