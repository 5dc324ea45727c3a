#pragma once
// The files match records are read from and written to. A record is read only from a regular
// file (a pipe with no writer would wait for ever, a device or a file of /proc may never end or
// fail midway), and written to a file, a pipe or standard output; a write that fails (a full
// disk, a closed pipe) is an error the run ends with.

#include <cstdint>
#include <string>
#include <string_view>

namespace mt::app {

// The largest record file read: far beyond a day of play.
inline constexpr std::uintmax_t kMaxRecordBytes = 512ull * 1024 * 1024;

// The whole text of the record file at `path`; false with a printable line in `error` when it is
// no regular file, is larger than `maxBytes` or cannot be read.
bool ReadRecordText(const std::string& path, std::string& text, std::string& error,
                    std::uintmax_t maxBytes = kMaxRecordBytes);

// A record file being written as a match goes. The first write that fails closes it and is
// kept as its problem; nothing more is written after.
class RecordFileWriter {
public:
    RecordFileWriter() = default;
    ~RecordFileWriter() { Close(); }
    RecordFileWriter(const RecordFileWriter&) = delete;
    RecordFileWriter& operator=(const RecordFileWriter&) = delete;

    // Creates or empties the file (a pipe or a terminal is written as it is); false when it
    // cannot be opened.
    bool Open(const std::string& path);
    // Writes all of `text`; false when the file is not open or the write failed.
    bool Write(std::string_view text);
    // Closes the file; false when closing reported a write that failed.
    bool Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The first problem, one printable line ("" while there was none).
    const std::string& Problem() const { return problem_; }

private:
    void Fail(const std::string& doing, int error);

    int fd_ = -1;
    std::string path_;
    std::string problem_;
};

}  // namespace mt::app
