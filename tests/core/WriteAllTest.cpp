/*
 * Checks WriteAll on real descriptors: its result is 0 on success and otherwise the errno of the
 * write that failed. A pipe with a reading thread covers the success, and a full device, a pipe
 * without a reader and a bad descriptor cover the failures.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "WriteAll.h"

namespace {

// A pipe holds 64 KiB: a larger text goes through in several partial
// writes while the other end reads, and arrives whole.
TEST(WriteAllTest, writesATextLargerThanOneWriteTakes) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string text(1 << 20, 'x');
  // Scattered letters make a lost or repeated piece show up in the comparison.
  for (std::size_t i = 0; i < text.size(); i += 997) text[i] = static_cast<char>('a' + i % 26);
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
      received.append(buffer, got);
  });
  EXPECT_EQ(quillo::WriteAll(ends[1], text), 0);
  // The reader's loop ends only at end of file, so join would hang without this close.
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(received, text);
}

TEST(WriteAllTest, givesTheErrnoOfTheFailedWrite) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(quillo::WriteAll(full, "text"), ENOSPC);
  close(full);

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  // By default SIGPIPE would end the test process before EPIPE could be returned.
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(quillo::WriteAll(ends[1], "text"), EPIPE);
  signal(SIGPIPE, previous);
  close(ends[1]);

  EXPECT_EQ(quillo::WriteAll(-1, "text"), EBADF);
  // With nothing to write, the bad descriptor goes unnoticed.
  EXPECT_EQ(quillo::WriteAll(-1, ""), 0);
}

}  // namespace
