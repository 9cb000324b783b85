/*
 * Tests TextFile's character and line reading over in-memory text, its open errors, and
 * FileBuffer's whole-file reading. A line ends at a CR together with at most one following LF, a
 * lone LF is text, and Ctrl-Z ends the file. Open failures become EInOutError with a message and a
 * numeric code. FileBuffer reads only the size the file had at opening and keeps its own bytes, so
 * later writes don't show. It refuses files larger than the memory that AvailableMemoryOverride
 * can stand in for, and it never changes the file.
 */
#include "platform/runtime/TextFile.h"
#include "platform/runtime/AvailableMemory.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FileBuffer.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace svo {
namespace {

// Opens from text in memory, so no disk is involved. The TextFile is returned by value.
TextFile OpenText(std::string_view content) {
    TextFile file;
    file.Open(FileBuffer::FromText(content));
    return file;
}

// The lines as the reader walks them: read the rest of the line, skip to the next, until the end.
std::vector<std::string> Lines(std::string_view content) {
    TextFile file = OpenText(content);
    std::vector<std::string> lines;
    // After the last line's CR LF is skipped, Eof is already true, so "ab\r\ncd\r\n" yields two
    // lines and no trailing empty one.
    while (!file.Eof()) {
        lines.emplace_back(file.ReadRestOfLine());
        file.SkipLine();
    }
    return lines;
}

struct LinesCase {
    const char* Name;
    std::string Content;
    std::vector<std::string> Lines;
};

// The cases show that everything from a Ctrl-Z onward is ignored, including a line end after it,
// and that a Ctrl-Z first gives no lines at all.
TEST(TextFileTest, SplitsLinesAtCrWithOneFollowingLf) {
    const LinesCase cases[] = {
        {"empty file", "", {}},
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"CR alone", "ab\rcd\r", {"ab", "cd"}},
        {"mixed CR LF and CR", "ab\rcd\r\nef", {"ab", "cd", "ef"}},
        {"last line without end", "ab\r\ncd", {"ab", "cd"}},
        {"lone LF is no line end", "ab\ncd\n", {"ab\ncd\n"}},
        {"LF before CR stays in the line", "ab\n\r\ncd", {"ab\n", "cd"}},
        {"only one LF belongs to the line end", "ab\r\n\ncd", {"ab", "\ncd"}},
        {"empty line between", "ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"CR CR LF", "ab\r\r\ncd", {"ab", "", "cd"}},
        {"Ctrl-Z ends the file", "ab\r\ncd\x1a\r\nef\r\n", {"ab", "cd"}},
        {"Ctrl-Z first",
         "\x1a"
         "ab\r\n",
         {}},
        {"Ctrl-Z right after a line end",
         "ab\r\n\x1a"
         "cd",
         {"ab"}},
        {"TABs and blanks are text", " a\tb \r\n", {" a\tb "}},
        {"NUL is text", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Lines(c.Content), c.Lines);
    }
}

TEST(TextFileTest, ReadCharGivesCtrlZAtTheEndWithoutMoving) {
    TextFile file = OpenText("a\tb\x1a"
                             "cd");
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_EQ(file.ReadChar(), '\t');
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadChar(), 'b');
    // After 'b' the next character is Ctrl-Z, so Eof and Eoln are both true although "cd" follows.
    EXPECT_TRUE(file.Eof());
    EXPECT_TRUE(file.Eoln());
    // At the end ReadChar keeps returning CtrlZ without advancing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file.ReadChar(), CtrlZ);
    }
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.ReadRestOfLine(), "");
    file.SkipLine();
    EXPECT_TRUE(file.Eof());
}

// Eoln looks at the next character: it is true at a CR or at the end, and ReadChar does not skip
// the CR.
TEST(TextFileTest, EndOfLineIsTrueAtCrAndAtTheEndButNotAtLf) {
    TextFile file = OpenText("a\nb\r\nc");
    EXPECT_FALSE(file.Eoln());
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_FALSE(file.Eoln()) << "an LF does not end a line";
    EXPECT_EQ(file.ReadChar(), '\n');
    EXPECT_EQ(file.ReadChar(), 'b');
    EXPECT_TRUE(file.Eoln());
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadChar(), '\r') << "the CR itself can be read";
    EXPECT_EQ(file.ReadChar(), '\n');
    EXPECT_EQ(file.ReadChar(), 'c');
    EXPECT_TRUE(file.Eoln());
    EXPECT_TRUE(file.Eof());
}

TEST(TextFileTest, EmptyFileIsAtItsEnd) {
    TextFile file = OpenText("");
    EXPECT_TRUE(file.Eof());
    EXPECT_TRUE(file.Eoln());
    EXPECT_EQ(file.ReadChar(), CtrlZ);
    EXPECT_EQ(file.ReadRestOfLine(), "");
}

// ReadRestOfLine stops before the CR and leaves the position on it. SkipLine then moves past the
// CR and one LF.
TEST(TextFileTest, RestOfLineStartsAtTheCurrentCharacter) {
    TextFile file = OpenText("-abc\r\nnext");
    EXPECT_EQ(file.ReadChar(), '-');
    EXPECT_EQ(file.ReadRestOfLine(), "abc");
    EXPECT_TRUE(file.Eoln());
    EXPECT_EQ(file.ReadRestOfLine(), "") << "at the CR the rest of the line is empty";
    file.SkipLine();
    EXPECT_EQ(file.ReadRestOfLine(), "next");
}

// A 300000-character line shows that line length is not bounded by a fixed buffer.
TEST(TextFileTest, ReadsLinesOfAnyLength) {
    const std::string longLine(300000, 'x');
    EXPECT_EQ(Lines(longLine + "\r\n" + "y"), (std::vector<std::string>{longLine, "y"}));
}

struct OpenErrorCase {
    const char* Name;
    std::string Path;
    const char* Message;
    int Code;
};

// Codes: 2 for file not found, 3 for an invalid path, 5 for access denied. An empty name gives the
// folder itself as the path. A named pipe must be refused without blocking.
TEST(TextFileOpenTest, ReportsTheInputOutputErrorsOfOpening) {
    TempFolder folder;
    const std::string plainFile = folder.Write("plain.Vlf", "x");
    const std::string fifo = folder.Path("pipe.Vlf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const OpenErrorCase cases[] = {
        {"missing file", folder.Path("missing.Vlf"), "File not found", 2},
        {"missing folder", folder.Path("no-folder/missing.Vlf"), "Invalid filename", 3},
        {"missing folders", folder.Path("no/such/folder/x.Vlf"), "Invalid filename", 3},
        {"a file used as folder", plainFile + "/x.Vlf", "Invalid filename", 3},
        {"a folder as the path", folder.Path(""), "File access denied", 5},
        // A pipe would wait for a writer that never comes.
        {"a named pipe", fifo, "File access denied", 5},
    };
    for (const OpenErrorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TextFile file;
        try {
            file.Open(c.Path);
            ADD_FAILURE() << "no error for " << c.Path;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Message(), c.Message);
            EXPECT_EQ(error.ErrorCode(), c.Code);
        }
    }
}

// Restores the process's descriptor limit and closes the descriptors a test used up.
class DescriptorLimit {
public:
    // The soft descriptor limit is lowered to the requested value, capped at the hard limit; the
    // destructor first closes the descriptors used up, then restores the old limit.
    explicit DescriptorLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = std::min(limit, old_.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() {
        for (int fd : used_) {
            ::close(fd);
        }
        ::setrlimit(RLIMIT_NOFILE, &old_);
    }
    // Opens /dev/null until open fails and keeps every descriptor, so the process stands at its
    // limit.
    void UseAll() {
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                return;
            }
            used_.push_back(fd);
        }
    }

private:
    rlimit old_{};
    std::vector<int> used_;
};

TEST(TextFileOpenTest, ReportsTooManyOpenFiles) {
    TempFolder folder;
    const std::string path = folder.Write("a.Vlf", "-\r\nyear\r\n");
    std::exception_ptr caught;
    {
        // With a limit of 64 and every descriptor taken, Open must throw. The exception is held in
        // an exception_ptr until the scope has restored the descriptors.
        DescriptorLimit limit(64);
        limit.UseAll();
        TextFile file;
        try {
            file.Open(path);
        } catch (...) {
            caught = std::current_exception();
        }
    }
    // Looked at only now: the sanitizers need descriptors of their own to check the error object.
    ASSERT_TRUE(caught) << "opened a file with no descriptor left";
    try {
        std::rethrow_exception(caught);
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Message(), "Too many open files");
        EXPECT_EQ(error.ErrorCode(), 4);
    }
}

TEST(FileBufferTest, ReadsEveryByteOfFilesOfAnySize) {
    TempFolder folder;
    // 2 << 20 is 2 MiB. The sizes sit on either side of the 4096 and 2 MiB boundaries, plus 5 MiB
    // + 3.
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    const std::size_t sizes[] = {
        0, 1, 4095, 4096, 4097, HugePage - 1, HugePage, HugePage + 1, 5 * HugePage + 3};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            // The byte pattern changes with both i and i / 251, so a chunk read at the wrong
            // offset would differ.
            content[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        }
        const std::string path = folder.Write("sized.Vlf", content);
        const auto buffer = FileBuffer::ReadWholeFile(path);
        ASSERT_EQ(buffer->Text().size(), size);
        // Comparing with == inside EXPECT_TRUE keeps a failure from printing megabytes of text.
        EXPECT_TRUE(buffer->Text() == content);
    }
}

TEST(FileBufferTest, KeepsWhatWasReadWhenTheFileChangesLater) {
    TempFolder folder;
    const std::string original = "first\r\nsecond\r\n" + std::string(10000, 'z');
    const std::string path = folder.Write("changing.Vlf", original);
    TextFile file;
    // The TextFile is opened before the file is truncated and rewritten, and it still reads the
    // old lines, so opening must take its own copy of the bytes.
    file.Open(path);
    const auto buffer = FileBuffer::ReadWholeFile(path);

    folder.Write("changing.Vlf", "");        // truncated by the program that writes it
    folder.Write("changing.Vlf", "other\r"); // and rewritten

    EXPECT_TRUE(buffer->Text() == original);
    EXPECT_EQ(file.ReadRestOfLine(), "first");
    file.SkipLine();
    EXPECT_EQ(file.ReadRestOfLine(), "second");
}

// The file is read as it stood when it was opened: bytes written to it during the reading are left
// out, and a file cut short during the reading gives an error, never a mix of old and new text.
TEST(FileBufferTest, ReadsTheSizeTheFileHadAtOpening) {
    TempFolder folder;
    std::string content;
    for (int i = 0; content.size() < 100000; ++i) {
        content += std::to_string(i) + "\r\n";
    }
    const std::string path = folder.Write("growing.Vlf", content);
    const struct {
        const char* Name;
        std::size_t SizeAtOpening;
        const char* Error;
    } cases[] = {
        {"as it stands", content.size(), nullptr},
        {"grown since opening", 4099, nullptr},
        {"empty at opening", 0, nullptr},
        {"shortened since opening", content.size() + 1, "File shortened while it was read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // ReadOpenFile reads exactly SizeAtOpening bytes. A size smaller than the file stands for
        // growth, and a size one past the end stands for a file cut short.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        try {
            const auto buffer = FileBuffer::ReadOpenFile(fd, c.SizeAtOpening, path);
            // A null Error means success is expected; EXPECT_STREQ treats null as equal only to
            // null, so an unexpected error also fails.
            EXPECT_EQ(c.Error, nullptr);
            EXPECT_TRUE(buffer->Text() == std::string_view(content).substr(0, c.SizeAtOpening));
        } catch (const EInOutError& error) {
            EXPECT_STREQ(error.what(), c.Error);
        }
        ::close(fd);
    }
}

// A file appended to all the time while it is read: whatever the timing, the result is a piece of the
// file from its start, no larger than the file has grown to.
TEST(FileBufferTest, ReadsAFileThatGrowsWhileItIsReadUpToItsSizeAtOpening) {
    TempFolder folder;
    const std::string line = "2001\t1\t1\t0.5\r\n";
    std::string start;
    // The start is at least 8 MiB of whole lines, and the writer appends whole lines, so every
    // complete line after the start must equal line.
    while (start.size() < (std::size_t{8} << 20)) {
        start += line;
    }
    const std::string path = folder.Write("growing.Vlf", start);
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        while (!stop) {
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.flush();
        }
    });
    std::shared_ptr<const FileBuffer> buffer;
    try {
        buffer = FileBuffer::ReadWholeFile(path);
    } catch (...) {
        // The writer is stopped and joined before rethrowing, because destroying a joinable
        // std::thread terminates the program.
        stop = true;
        writer.join();
        throw;
    }
    stop = true;
    writer.join();
    const std::string_view text = buffer->Text();
    ASSERT_GE(text.size(), start.size());
    // File size is taken after the writer stops, when it is at least what was read.
    EXPECT_LE(text.size(), std::filesystem::file_size(path));
    EXPECT_TRUE(text.substr(0, start.size()) == start);
    for (std::size_t at = start.size(); at + line.size() <= text.size(); at += line.size()) {
        ASSERT_TRUE(text.substr(at, line.size()) == line) << at;
    }
}

// A file larger than the machine can give a reading is refused before any of it is read.
TEST(FileBufferTest, RefusesAFileLargerThanTheMemoryAvailable) {
    TempFolder folder;
    const std::string content(std::size_t{3} << 20, 'x');
    const std::string path = folder.Write("large.Vlf", content);
    {
        // While the override is in scope, AvailableMemory reports 2 MiB, so the 3 MiB file must be
        // refused with EOutOfMemory. With 4 MiB it reads fully.
        const AvailableMemoryOverride available([] { return std::size_t{2} << 20; });
        try {
            FileBuffer::ReadWholeFile(path);
            ADD_FAILURE() << "read 3 MB with 2 MB available";
        } catch (const EOutOfMemory& error) {
            EXPECT_STREQ(error.what(), "Out of memory: reading this file would take more than 2 MB");
        }
    }
    const AvailableMemoryOverride available([] { return std::size_t{4} << 20; });
    EXPECT_EQ(FileBuffer::ReadWholeFile(path)->Text().size(), content.size());
}

TEST(AvailableMemoryTest, ComesFromTheSystemUnlessReplaced) {
    EXPECT_GT(AvailableMemory(), std::size_t{0});
    {
        const AvailableMemoryOverride available([] { return std::size_t{800}; });
        EXPECT_EQ(AvailableMemory(), 800U);
        // UsableMemory keeps seven eighths: 800 - 800 / 8 = 700.
        EXPECT_EQ(UsableMemory(), 700U) << "an eighth stays for the chart and the system";
    }
    // Once the override's scope ends, the value comes from the system again.
    EXPECT_NE(AvailableMemory(), 800U);
}

TEST(FileBufferTest, NeverWritesTheFile) {
    TempFolder folder;
    const std::string path = folder.Write("kept.Vlf", "a\r\nb\x1a"
                                                      "c");
    // The file is made read-only, and its size and modification time are compared down to
    // nanoseconds. The bytes after the Ctrl-Z must also be unchanged.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        TextFile file;
        file.Open(path);
        while (!file.Eof()) {
            file.ReadRestOfLine();
            file.SkipLine();
        }
        file.Close();
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_TRUE(FileBuffer::ReadWholeFile(path)->Text() == std::string_view("a\r\nb\x1a"
                                                                            "c"));
}

} // namespace
} // namespace svo
