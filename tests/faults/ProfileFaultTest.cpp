// The profile under faults, each on a real file written by the calculator
// window's own code in a process of its own (profile_closer): killed while
// saving, a read-only folder, a huge or garbage profile, two instances,
// symbolic links and files the user may not write, a file-size limit, a
// profile that would grow past what is read back.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "IniFile.h"
#include "TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using quillo::IniFile;

constexpr char kProfileName[] = "QUILLO.INI";
// Temporary files of a save are named after the profile with a dot before.
constexpr char kTemporaryPrefix[] = ".QUILLO.INI.";

std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const std::string& name : Names(folder)) {
    if (name.starts_with(kTemporaryPrefix)) names.push_back(name);
  }
  return names;
}

// A profile as a user's would grow: the program's keys among sections and
// comments of others. Some 900 KB, just below the size the program reads, so
// that a save takes milliseconds, a window a kill can hit. A profile the
// program has saved holds the top edge too (22, the designed one, in the
// window that never shows).
std::string Profile(std::string_view left, std::string_view rate, int foreignSections = 9000,
                    std::string_view top = "") {
  std::string text;
  for (int i = 0; i < foreignSections; ++i) {
    if (i == foreignSections * 4 / 9) {
      text += "[Position]\nLeft=" + std::string(left) + "\n";
      if (!top.empty()) text += "Top=" + std::string(top) + "\n";
    }
    if (i == foreignSections * 6 / 9) text += "[SalesTax]\r\nRate=" + std::string(rate) + "\r\n";
    const std::string n = std::to_string(i);
    text += "[Foreign " + n + "]\n; kept by hand " + n + "\nKey" + n + "=value " + n +
            " xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n";
  }
  return text;
}

// Both of the program's sections are there, with these values.
void ExpectKeys(const std::string& text, const std::string& left, const std::string& rate) {
  const IniFile profile = IniFile::Parse(text);
  EXPECT_EQ(profile.Get("Position", "Left"), left);
  EXPECT_EQ(profile.Get("SalesTax", "Rate"), rate);
}

// A profile_closer process: the calculator window on a profile, driven
// through its stdin and stdout.
class Closer {
 public:
  // Runs profile_closer on profile; prefix goes before it on the command
  // line (a program that runs the rest of its arguments).
  explicit Closer(const std::string& profile, std::vector<std::string> prefix = {}) {
    static const TempFolder runtime;  // Qt wants a private one (0700) when run as root
    std::vector<std::string> arguments = std::move(prefix);
    arguments.push_back(PROFILE_CLOSER);
    arguments.push_back(profile);
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                            "XDG_RUNTIME_DIR=" + runtime.path().string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view text = *variable;
      if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("XDG_RUNTIME_DIR=") &&
          !text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=")) {
        environment.emplace_back(text);
      }
    }

    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }
  ~Closer() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    close(input_);
    close(output_);
  }

  // The next line the process printed, or "" after 20 s or at its end.
  std::string ReadLine() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd readable{output_, POLLIN, 0};
      if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return {};
      char chunk[256];
      const ssize_t got = read(output_, chunk, sizeof chunk);
      if (got <= 0) return {};
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  void Send(std::string_view commands) {
    while (!commands.empty()) {
      const ssize_t written = write(input_, commands.data(), commands.size());
      if (written <= 0) return;
      commands.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Kill() { kill(pid_, SIGKILL); }

  // The wait status of the ended process.
  int Wait() {
    int status = -1;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

  // Sends the commands, then expects the closing report and a clean exit.
  ::testing::AssertionResult CloseWith(const std::string& commands) {
    Send(commands + "close\n");
    const std::string report = ReadLine();
    const int status = Wait();
    if (report != "closed beeps=0 boxes=0")
      return ::testing::AssertionFailure() << "report: '" << report << "'";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return ::testing::AssertionFailure() << "wait status " << status;
    return ::testing::AssertionSuccess();
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
};

// The number after "name=" in a report line such as "created left=447 ...".
std::string Field(const std::string& line, const std::string& name) {
  const auto start = line.find(" " + name + "=");
  if (start == std::string::npos) return "<none>";
  const auto from = start + name.size() + 2;
  return line.substr(from, line.find(' ', from) - from);
}

// Waits up to 5 s for a write to begin in the folder that the inotify
// descriptor fd watches: a file created or changed.
bool WaitForWriteToBegin(int fd) {
  alignas(inotify_event) char events[4096];
  pollfd readable{fd, POLLIN, 0};
  return poll(&readable, 1, 5000) > 0 && read(fd, events, sizeof events) > 0;
}

TEST(ProfileFaultTest, KillDuringSaveLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  const std::string path = folder / kProfileName;
  const std::string before = Profile("447", "1.00");
  const std::string saved[] = {Profile("447", "2.25", 9000, "22"),
                               Profile("447", "3.5", 9000, "22")};
  WriteFile(path, before);

  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, folder.path().c_str(), IN_CREATE | IN_MODIFY), 0);

  // Half the kills come at a random moment of the save loop, half a random
  // few microseconds after a save began to write, inside the write. Seeded, so that a failure can
  // be run again.
  std::mt19937 random(20240611);
  constexpr int kKills = 100;
  int killsLeavingATemporary = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::size_t temporariesBefore = Temporaries(folder.path()).size();
    Closer closer(path);
    ASSERT_TRUE(closer.ReadLine().starts_with("created "));
    char drained[4096];
    while (read(watch, drained, sizeof drained) > 0) {
    }
    closer.Send("loop 2.25 3.5\n");
    ASSERT_EQ(closer.ReadLine(), "looping");
    if (kill % 2 == 0) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
    } else {
      ASSERT_TRUE(WaitForWriteToBegin(watch));
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution(0, 2500)(random)));
    }
    closer.Kill();
    closer.Wait();

    const std::string after = ReadFile(path);
    ASSERT_TRUE(after == before || after == saved[0] || after == saved[1])
        << "torn profile of " << after.size() << " bytes";
    ExpectKeys(after, "447", after == before ? "1.00" : after == saved[0] ? "2.25" : "3.5");
    if (Temporaries(folder.path()).size() > temporariesBefore) ++killsLeavingATemporary;
  }
  close(watch);
  // Some kills hit a save between creating its temporary file and renaming
  // it over the profile, so the moments tested include the dangerous ones.
  EXPECT_GT(killsLeavingATemporary, 0);
  RecordProperty("kills_leaving_a_temporary", killsLeavingATemporary);

  // Those temporaries are the next save's to remove once they are old
  // enough that no save still writes them; a fresh one may be another
  // instance's save in progress and stays.
  const std::vector<std::string> leftovers = Temporaries(folder.path());
  ASSERT_EQ(leftovers.size(), static_cast<std::size_t>(killsLeavingATemporary));
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const std::string& name : leftovers) fs::last_write_time(folder.path() / name, longAgo);
  WriteFile(folder / ".QUILLO.INI.saving-fresh1", "a save in progress");
  Closer closer(path);
  ASSERT_TRUE(closer.ReadLine().starts_with("created "));
  EXPECT_TRUE(closer.CloseWith("rate 4.75\n"));
  EXPECT_EQ(Names(folder.path()),
            (std::vector<std::string>{".QUILLO.INI.saving-fresh1", kProfileName}));
  EXPECT_EQ(ReadFile(path), Profile("447", "4.75", 9000, "22"));
}

// A folder the process cannot write to: read-only for root too, which
// ignores permission bits, by a read-only bind mount in a mount namespace of
// its own.
std::vector<std::string> ReadOnlyPrefix(const fs::path& folder) {
  if (geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    return {};
  }
  return {"unshare",
          "--mount",
          "--propagation",
          "private",
          "sh",
          "-c",
          "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"",
          "sh",
          folder.string()};
}

TEST(ProfileFaultTest, ReadOnlyFolderKeepsTheProfileAndReportsNothing) {
  for (const bool hasProfile : {true, false}) {
    SCOPED_TRACE(hasProfile ? "profile there" : "no profile yet");
    TempFolder folder;
    const std::string path = folder / kProfileName;
    const std::string before =
        "; mine\n[Position]\nLeft=300\n[SalesTax]\nRate=6.5\n[Other]\nKeep=me\n";
    if (hasProfile) WriteFile(path, before);
    const std::vector<std::string> names = Names(folder.path());

    Closer closer(path, ReadOnlyPrefix(folder.path()));
    const std::string created = closer.ReadLine();
    ASSERT_TRUE(created.starts_with("created ")) << "'" << created << "'";
    EXPECT_EQ(Field(created, "rate"), hasProfile ? "6.5" : "0.00");
    EXPECT_TRUE(closer.CloseWith("rate 9.5\nmove 200\n"));

    EXPECT_EQ(Names(folder.path()), names);
    if (hasProfile) {
      EXPECT_EQ(ReadFile(path), before);
    }
  }
}

TEST(ProfileFaultTest, HugeProfileIsNeitherReadNorReplaced) {
  TempFolder folder;
  const std::string path = folder / kProfileName;
  std::string huge(100u << 20, '\0');
  std::mt19937_64 random(7);
  for (std::size_t i = 0; i + 8 <= huge.size(); i += 8) {
    const auto bits = random();
    std::memcpy(&huge[i], &bits, 8);
  }
  std::memcpy(&huge[huge.size() / 2], "\n[SalesTax]\nRate=1.5\n", 21);  // not to be read either
  WriteFile(path, huge);

  Closer closer(path);
  const std::string created = closer.ReadLine();
  EXPECT_EQ(Field(created, "left"), "447");
  EXPECT_EQ(Field(created, "rate"), "0.00");
  // Start-up reads a few hundred kilobytes of its own (fonts and the like),
  // far from the profile's 100 MB.
  EXPECT_LT(std::stoll(Field(created, "read")), 10ll << 20);
  EXPECT_TRUE(closer.CloseWith("rate 6.5\n"));

  // It is no profile of this program, and what the program did not read it
  // cannot keep: the file stays as it was, the values go unsaved.
  EXPECT_TRUE(ReadFile(path) == huge);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{kProfileName});
}

TEST(ProfileFaultTest, GarbageProfileGivesDefaultsAndKeepsItsBytes) {
  TempFolder folder;
  const std::string path = folder / kProfileName;
  std::string garbage(256 * 1024, '\0');
  std::mt19937 random(42);
  for (char& c : garbage) c = static_cast<char>(random());
  WriteFile(path, garbage);

  Closer closer(path);
  const std::string created = closer.ReadLine();
  EXPECT_EQ(Field(created, "left"), "447");
  EXPECT_EQ(Field(created, "rate"), "0.00");
  EXPECT_TRUE(closer.CloseWith("rate 6.5\n"));

  // Every byte stays; the two keys' lines come after them, and nothing else.
  const std::string after = ReadFile(path);
  ASSERT_GT(after.size(), garbage.size());
  EXPECT_TRUE(after.compare(0, garbage.size(), garbage) == 0);
  const std::string added = after.substr(garbage.size());
  EXPECT_LE(added.size(),
            std::string("\r\n\r\n[Position]\r\nLeft=447\r\n\r\n[SalesTax]\r\nRate=6.5\r\n").size())
      << added;
  ExpectKeys(added, "447", "6.5");
}

TEST(ProfileFaultTest, TwoInstancesClosingOneAfterTheOtherLeaveTheLastOnesValues) {
  for (const bool firstClosesLast : {false, true}) {
    SCOPED_TRACE(firstClosesLast ? "first started closes last" : "last started closes last");
    TempFolder folder;
    const std::string path = folder / kProfileName;
    WriteFile(path, Profile("447", "1.00", 30));

    Closer first(path);
    ASSERT_TRUE(first.ReadLine().starts_with("created "));
    Closer second(path);
    ASSERT_TRUE(second.ReadLine().starts_with("created "));
    // An editor adds a section while both run.
    WriteFile(path, ReadFile(path) + "[Added]\nBy=editor\n");

    Closer& closesFirst = firstClosesLast ? second : first;
    Closer& closesLast = firstClosesLast ? first : second;
    ASSERT_TRUE(closesFirst.CloseWith("move 300\nrate 2.5\n"));
    ASSERT_TRUE(closesLast.CloseWith("move 200\nrate 3.75\n"));

    EXPECT_EQ(ReadFile(path), Profile("200", "3.75", 30, "22") + "[Added]\nBy=editor\n");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{kProfileName});
  }
}

// What a folder holds: each entry's kind, permission bits, owner, and its
// bytes or a link's target.
using Snapshot = std::map<std::string, std::tuple<char, unsigned, unsigned, std::string>>;

Snapshot Snap(const fs::path& folder) {
  Snapshot snapshot;
  for (const std::string& name : Names(folder)) {
    const std::string path = folder / name;
    struct stat status {};
    lstat(path.c_str(), &status);
    const bool link = S_ISLNK(status.st_mode);
    const char kind = link ? 'l' : S_ISREG(status.st_mode) ? 'f' : '?';
    snapshot[name] = {kind, status.st_mode & 07777, status.st_uid,
                      link ? fs::read_symlink(path).string() : ReadFile(path)};
  }
  return snapshot;
}

// A user id that is not the process's own: root may give files to it.
constexpr uid_t kOtherUser = 65534;

// Gives path (a link itself, not what it leads to) to user; a case set up
// wrong would prove nothing.
void Own(const fs::path& path, uid_t user) {
  if (lchown(path.c_str(), user, user) != 0) {
    throw fs::filesystem_error("lchown", path, std::error_code(errno, std::generic_category()));
  }
}

constexpr fs::perms kMine = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The profile as a symbolic link into a dotfiles folder, and profiles the
// user may not write: written through the link, in the target's folder, so
// the link stays; or left exactly as they are, with nothing reported.
TEST(ProfileFaultTest, LinksAreWrittenThroughAndFilesNotTheUsersAreLeftAlone) {
  struct Case {
    const char* name;
    // Sets up the profile "config/QUILLO.INI" and "dotfiles/"; returns the
    // path of the file that gets the new profile, or "" for none.
    std::string (*setUp)(const fs::path& config, const fs::path& dotfiles);
    bool needsRoot;
  };
  static const std::string kOld = "; mine\n[Position]\nLeft=300\n[SalesTax]\nRate=1.5\n";
  const Case cases[] = {
      {"relative link to a file of the user's",
       [](const fs::path& config, const fs::path& dotfiles) {
         WriteFile(dotfiles / "quillo.ini", kOld);
         fs::permissions(dotfiles / "quillo.ini", kMine);
         fs::create_symlink("../dotfiles/quillo.ini", config / kProfileName);
         return (dotfiles / "quillo.ini").string();
       },
       false},
      {"chain of links, absolute then relative",
       [](const fs::path& config, const fs::path& dotfiles) {
         WriteFile(dotfiles / "quillo.ini", kOld);
         fs::create_symlink("quillo.ini", dotfiles / "current");
         fs::create_symlink(dotfiles / "current", config / kProfileName);
         return (dotfiles / "quillo.ini").string();
       },
       false},
      {"link to no file yet",
       [](const fs::path& config, const fs::path& dotfiles) {
         fs::create_symlink(dotfiles / "quillo.ini", config / kProfileName);
         return (dotfiles / "quillo.ini").string();
       },
       false},
      {"read-only profile (0444)",
       [](const fs::path& config, const fs::path&) {
         WriteFile(config / kProfileName, kOld);
         fs::permissions(config / kProfileName, kReadOnly);
         return std::string();
       },
       false},
      {"link to a read-only file",
       [](const fs::path& config, const fs::path& dotfiles) {
         WriteFile(dotfiles / "quillo.ini", kOld);
         fs::permissions(dotfiles / "quillo.ini", fs::perms::owner_read);
         fs::create_symlink(dotfiles / "quillo.ini", config / kProfileName);
         return std::string();
       },
       false},
      {"links in a loop",
       [](const fs::path& config, const fs::path& dotfiles) {
         fs::create_symlink(dotfiles / "b", dotfiles / "a");
         fs::create_symlink(dotfiles / "a", dotfiles / "b");
         fs::create_symlink(dotfiles / "a", config / kProfileName);
         return std::string();
       },
       false},
      {"link to another user's file",
       [](const fs::path& config, const fs::path& dotfiles) {
         WriteFile(dotfiles / "passwd", kOld);
         fs::permissions(dotfiles / "passwd",
                         kMine | fs::perms::others_read | fs::perms::others_write);
         Own(dotfiles / "passwd", kOtherUser);
         fs::create_symlink(dotfiles / "passwd", config / kProfileName);
         return std::string();
       },
       true},
      {"another user's link to a file of the user's",
       [](const fs::path& config, const fs::path& dotfiles) {
         WriteFile(dotfiles / "quillo.ini", kOld);
         fs::create_symlink(dotfiles / "quillo.ini", config / kProfileName);
         Own(config / kProfileName, kOtherUser);
         return std::string();
       },
       true},
      {"another user's profile, writable by all",
       [](const fs::path& config, const fs::path&) {
         WriteFile(config / kProfileName, kOld);
         fs::permissions(config / kProfileName, fs::perms::all);
         Own(config / kProfileName, kOtherUser);
         return std::string();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && geteuid() != 0) continue;  // only root gives files away
    TempFolder root;
    const fs::path config = root.path() / "config";
    const fs::path dotfiles = root.path() / "dotfiles";
    fs::create_directory(config);
    fs::create_directory(dotfiles);
    const std::string written = c.setUp(config, dotfiles);
    const Snapshot configBefore = Snap(config);
    Snapshot dotfilesBefore = Snap(dotfiles);

    Closer closer(config / kProfileName);
    ASSERT_TRUE(closer.ReadLine().starts_with("created "));
    ASSERT_TRUE(closer.CloseWith("rate 6.5\n"));

    // The profile's own entry, a link or a file, is as it was.
    EXPECT_EQ(Snap(config), configBefore);
    if (written.empty()) {
      EXPECT_EQ(Snap(dotfiles), dotfilesBefore);
      continue;
    }
    // Only the link's target changed: its bytes, not its permissions (a new
    // one is the user's alone); no temporary is left in either folder.
    const std::string name = fs::path(written).filename();
    const bool existed = dotfilesBefore.count(name) == 1;
    auto& [kind, mode, owner, bytes] = dotfilesBefore[name];
    if (!existed) std::tie(kind, mode, owner) = std::make_tuple('f', 0600u, geteuid());
    bytes = existed ? "; mine\n[Position]\nLeft=300\nTop=22\n[SalesTax]\nRate=6.5\n"
                    : "[Position]\nLeft=447\nTop=22\n\n[SalesTax]\nRate=6.5\n";
    EXPECT_EQ(Snap(dotfiles), dotfilesBefore);
  }
}

// Under a file-size limit smaller than the profile the save fails with
// EFBIG instead of the process being killed by SIGXFSZ: the old profile
// stays, no temporary is left, the exit is clean.
TEST(ProfileFaultTest, FileSizeLimitKeepsTheOldProfile) {
  TempFolder folder;
  const std::string path = folder / kProfileName;
  const std::string before = Profile("447", "1.00");
  WriteFile(path, before);

  Closer closer(path, {"prlimit", "--fsize=" + std::to_string(before.size() / 2), "--"});
  ASSERT_TRUE(closer.ReadLine().starts_with("created "));
  EXPECT_TRUE(closer.CloseWith("rate 2.25\n"));
  EXPECT_TRUE(ReadFile(path) == before);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{kProfileName});
}

// What is written is read back at the next start: a profile that a long
// rate would make larger than IniFile::kMaxFileBytes is not written.
TEST(ProfileFaultTest, ProfileIsWrittenOnlyUpToTheSizeThatIsReadBack) {
  for (const std::size_t over : {0, 1}) {
    SCOPED_TRACE(over == 0 ? "exactly the largest size read" : "one byte more");
    TempFolder folder;
    const std::string path = folder / kProfileName;
    // Others' lines fill the profile to a thousand bytes below the limit.
    std::string before = Profile("447", "1.00");
    before += "; " + std::string(IniFile::kMaxFileBytes - 1000 - before.size() - 3, 'x') + "\n";
    WriteFile(path, before);
    // "1.00" becomes the rate, "6.5" and spaces (which reading trims), and
    // the line "Top=22" comes in: the file grows by the spaces less one and
    // by that line.
    const std::size_t topLine = std::string_view("Top=22\n").size();
    const std::string rate =
        "6.5" + std::string(IniFile::kMaxFileBytes + over + 1 - topLine - before.size(), ' ');

    Closer closer(path);
    ASSERT_TRUE(closer.ReadLine().starts_with("created "));
    EXPECT_TRUE(closer.CloseWith("rate " + rate + "\n"));
    const std::string after = ReadFile(path);
    if (over == 0) {
      EXPECT_EQ(after.size(), IniFile::kMaxFileBytes);
      EXPECT_EQ(IniFile::Load(path).Get("SalesTax", "Rate"), "6.5");
    } else {
      EXPECT_TRUE(after == before);
    }
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{kProfileName});
  }
}

// Everything under folder, by path relative to it: each entry's kind,
// permission bits, owner, and its bytes or a link's target.
Snapshot SnapTree(const fs::path& folder) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    struct stat status {};
    lstat(path.c_str(), &status);
    const bool link = S_ISLNK(status.st_mode);
    const char kind = link ? 'l' : S_ISDIR(status.st_mode) ? 'd' : 'f';
    snapshot[entry.path().lexically_relative(folder).string()] = {
        kind, status.st_mode & 07777, status.st_uid,
        link          ? fs::read_symlink(path).string()
        : kind == 'f' ? ReadFile(path)
                      : ""};
  }
  return snapshot;
}

// Who runs the program: the test's own user (root here), or an ordinary
// user (uid 65534) by setpriv. Another user is one who is neither.
struct Victim {
  const char* name;
  uid_t user;
  uid_t other;
  std::vector<std::string> prefix;
};

std::vector<Victim> Victims() {
  return {{"as root", 0, 65534, {}},
          {"as an ordinary user",
           65534,
           65533,
           {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"}}};
}

// The folders on the way to the profile and the links on it: written only
// where no other user can swap a part of the path, and every folder a save
// makes is the user's alone, whatever the umask.
TEST(ProfileFaultTest, EveryPartOfThePathIsCheckedAndNewFoldersArePrivate) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  struct Case {
    const char* name;
    // Sets up root/ for user and other; gives the path of the profile and
    // the file that gets the new profile ("" for none).
    std::pair<std::string, std::string> (*setUp)(const fs::path& root, uid_t user, uid_t other);
  };
  static const std::string kOld = "[SalesTax]\nRate=1.5\n";
  // config/QUILLO.INI links to shared/quillo.ini; makes shared and the file.
  static const auto linkInto = [](const fs::path& root, uid_t user, const char* folderName) {
    fs::create_directory(root / "config");
    fs::create_directory(root / folderName);
    WriteFile(root / folderName / "quillo.ini", kOld);
    fs::create_symlink(root / "shared/quillo.ini", root / "config" / kProfileName);
    for (const char* path : {"config", "config/QUILLO.INI"}) Own(root / path, user);
    Own(root / folderName / "quillo.ini", user);
  };
  const Case cases[] = {
      {"folders made under umask 000",
       [](const fs::path& root, uid_t, uid_t) {
         return std::make_pair((root / "home/.config/quillo" / kProfileName).string(),
                               (root / "home/.config/quillo" / kProfileName).string());
       }},
      {"link through another user's folder",
       [](const fs::path& root, uid_t user, uid_t other) {
         linkInto(root, user, "shared");
         Own(root / "shared", other);
         return std::make_pair((root / "config" / kProfileName).string(), std::string());
       }},
      {"link through another user's link to the user's own folder",
       [](const fs::path& root, uid_t user, uid_t other) {
         linkInto(root, user, "secret");
         Own(root / "secret", user);
         fs::permissions(root / "secret", fs::perms::owner_all);
         fs::create_symlink(root / "secret", root / "shared");
         Own(root / "shared", other);
         return std::make_pair((root / "config" / kProfileName).string(), std::string());
       }},
      {"link through a folder all may write",
       [](const fs::path& root, uid_t user, uid_t) {
         linkInto(root, user, "shared");
         Own(root / "shared", user);
         fs::permissions(root / "shared", fs::perms::all);
         return std::make_pair((root / "config" / kProfileName).string(), std::string());
       }},
      {"link through a sticky folder all may write",
       [](const fs::path& root, uid_t user, uid_t) {
         linkInto(root, user, "shared");
         Own(root / "shared", user);
         fs::permissions(root / "shared", fs::perms::all | fs::perms::sticky_bit);
         return std::make_pair((root / "config" / kProfileName).string(),
                               (root / "shared/quillo.ini").string());
       }},
      {"link through the user's own link to a folder",
       [](const fs::path& root, uid_t user, uid_t) {
         linkInto(root, user, "dotfiles");
         Own(root / "dotfiles", user);
         fs::create_symlink("dotfiles", root / "shared");
         Own(root / "shared", user);
         return std::make_pair((root / "config" / kProfileName).string(),
                               (root / "dotfiles/quillo.ini").string());
       }},
  };
  for (const Victim& victim : Victims()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(victim.name) + ": " + c.name);
      TempFolder folder;
      const fs::path root = folder.path() / "root";
      fs::create_directory(root);
      const auto [profile, written] = c.setUp(root, victim.user, victim.other);
      Own(folder.path(), victim.user);
      Own(root, victim.user);
      fs::create_directories(root / "home");
      Own(root / "home", victim.user);
      Snapshot expected = SnapTree(root);

      // Qt wants a runtime folder of the user's own.
      fs::create_directory(folder.path() / "runtime");
      Own(folder.path() / "runtime", victim.user);
      fs::permissions(folder.path() / "runtime", fs::perms::owner_all);
      std::vector<std::string> prefix = victim.prefix;
      prefix.push_back("env");
      prefix.push_back("XDG_RUNTIME_DIR=" + (folder.path() / "runtime").string());
      for (const char* word : {"sh", "-c", "umask 000 && exec \"$@\"", "sh"})
        prefix.push_back(word);
      Closer closer(profile, prefix);
      ASSERT_TRUE(closer.ReadLine().starts_with("created "));
      ASSERT_TRUE(closer.CloseWith("rate 6.5\n"));

      if (!written.empty()) {
        const std::string name = fs::path(written).lexically_relative(root).string();
        const bool existed = expected.count(name) == 1;
        for (fs::path made = fs::path(written).lexically_relative(root).parent_path();
             !made.empty(); made = made.parent_path()) {
          if (expected.count(made.string()) == 0)
            expected[made.string()] = {'d', 0700u, victim.user, ""};
        }
        auto& [kind, mode, owner, bytes] = expected[name];
        if (!existed) std::tie(kind, mode, owner) = std::make_tuple('f', 0600u, victim.user);
        bytes = existed ? "[SalesTax]\nRate=6.5\n\n[Position]\nLeft=447\nTop=22\n"
                        : "[Position]\nLeft=447\nTop=22\n\n[SalesTax]\nRate=6.5\n";
      }
      EXPECT_EQ(SnapTree(root), expected);
    }
  }
}

// A profile bind-mounted over QUILLO.INI, as sandboxes and containers do,
// cannot be renamed over: it is written in place, and where that write
// fails (here its file system is full) its old contents stay.
TEST(ProfileFaultTest, BindMountedProfileIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root for a mount namespace";
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "its file system full" : "room to write");
    TempFolder folder;
    const fs::path config = folder.path() / "config";
    const fs::path small = folder.path() / "small";
    fs::create_directory(config);
    fs::create_directory(small);
    const std::string old = "; mounted\n[SalesTax]\nRate=1.5\n";
    const std::string mounted = folder / "mounted.ini";
    WriteFile(mounted, old);
    WriteFile(config / kProfileName, "under the mount\n");
    // The mounted file lives on a small file system of its own (a full one
    // when asked) and is copied back out when the program has ended.
    const std::vector<std::string> script = {
        "unshare",
        "--mount",
        "--propagation",
        "private",
        "sh",
        "-c",
        "small=$1 out=$2 target=$3 fill=$4; shift 4;"
        " mount -t tmpfs -o size=64k tmpfs \"$small\" && cp \"$out\" \"$small/p\" || exit 9;"
        " if [ \"$fill\" = full ]; then dd if=/dev/zero of=\"$small/fill\" bs=4k 2>/dev/null; fi;"
        " mount --bind \"$small/p\" \"$target\" || exit 9;"
        " \"$@\"; status=$?; cp \"$small/p\" \"$out\"; exit $status",
        "sh",
        small.string(),
        mounted,
        (config / kProfileName).string(),
        full ? "full" : "room"};
    Closer closer(config / kProfileName, script);
    const std::string created = closer.ReadLine();
    ASSERT_TRUE(created.starts_with("created ")) << "'" << created << "'";
    // Long enough to need more room than the old file's one page.
    EXPECT_TRUE(closer.CloseWith("rate 6.5" + std::string(full ? 20000 : 10, ' ') + "\n"));

    const std::string after = ReadFile(mounted);
    if (full) {
      EXPECT_EQ(after, old);
    } else {
      EXPECT_EQ(after, "; mounted\n[SalesTax]\nRate=6.5" + std::string(10, ' ') +
                           "\n\n[Position]\nLeft=447\nTop=22\n");
    }
    EXPECT_EQ(ReadFile(config / kProfileName), "under the mount\n");
    EXPECT_EQ(Names(config), std::vector<std::string>{kProfileName});
  }
}

}  // namespace
