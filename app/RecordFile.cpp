#include "app/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/magic.h>
#include <pthread.h>
#include <sys/vfs.h>
#define MT_HAVE_STATFS 1
#endif

#include "core/PrintableText.h"

namespace mt::app {

namespace {

// Paths are the player's own, so they are shown whole unless they are very long.
constexpr std::size_t kPathChars = 200;

std::string Shown(const std::string& path) {
    return PrintableExcerpt(path, kPathChars);
}

// What kind of thing is at a path that is no regular file, for the message.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// Files of the kernel's own folders look regular but are made as they are read.
bool OnKernelFileSystem([[maybe_unused]] int fd) {
#ifdef MT_HAVE_STATFS
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0) return false;
    return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC || fs.f_type == DEBUGFS_MAGIC;
#else
    return false;
#endif
}

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the run without a
// word; held back while the record is written, the write fails with EPIPE instead and is told.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
#ifdef MT_HAVE_STATFS
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        held_ = pthread_sigmask(SIG_BLOCK, &pipe, &before_) == 0;
#endif
    }
    ~PipeSignalHeld() {
#ifdef MT_HAVE_STATFS
        if (!held_) return;
        // A SIGPIPE the write raised is taken here, so it never arrives once it is let through.
        sigset_t pending;
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) &&
            !sigismember(&before_, SIGPIPE)) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now{0, 0};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
#endif
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
#ifdef MT_HAVE_STATFS
    sigset_t before_{};
    bool held_ = false;
#endif
};

}  // namespace

bool ReadRecordText(const std::string& path, std::string& text, std::string& error,
                    std::uintmax_t maxBytes) {
    text.clear();
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) {
        error = "cannot read the record " + Shown(path) + " (" + std::strerror(errno) + ")";
        return false;
    }
    // Looked at before it is opened: opening a pipe waits for a writer, a device may act.
    if (!S_ISREG(before.st_mode)) {
        error = Shown(path) + " is " + KindOf(before.st_mode) + ", not a match record file";
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the record " + Shown(path) + " (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat opened {};
    bool ok = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    if (!ok) {
        error = Shown(path) + " is no regular file, not a match record file";
    } else if (OnKernelFileSystem(fd)) {
        ok = false;
        error = Shown(path) + " is a file the system makes as it is read, not a match record file";
    } else if (std::uintmax_t(opened.st_size) > maxBytes) {
        ok = false;
        error = Shown(path) + " is too large to be a match record";
    }
    if (ok) {
        text.reserve(std::size_t(opened.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                ok = false;
                error = "cannot read the record " + Shown(path) + " (" + std::strerror(errno) + ")";
                break;
            }
            // A file that grows while it is read is held to the same limit.
            if (text.size() + std::size_t(n) > maxBytes) {
                ok = false;
                error = Shown(path) + " is too large to be a match record";
                break;
            }
            text.append(buffer, std::size_t(n));
        }
    }
    close(fd);
    if (!ok) text.clear();
    return ok;
}

bool RecordFileWriter::Open(const std::string& path) {
    Close();
    path_ = path;
    // Opened without waiting, so a pipe nobody reads is an error rather than a run that hangs;
    // the writes then wait as any writer does.
    fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        Fail("write the record to", errno);
        return false;
    }
    const int flags = fcntl(fd_, F_GETFL);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail("write the record to", errno);
        return false;
    }
    return true;
}

bool RecordFileWriter::Write(std::string_view text) {
    if (fd_ < 0) return false;
    const PipeSignalHeld held;
    while (!text.empty()) {
        const ssize_t n = write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("write the record to", n < 0 ? errno : EIO);
            return false;
        }
        text.remove_prefix(std::size_t(n));
    }
    return true;
}

bool RecordFileWriter::Close() {
    if (fd_ < 0) return problem_.empty();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) {
        Fail("finish the record in", errno);
        return false;
    }
    return problem_.empty();
}

void RecordFileWriter::Fail(const std::string& doing, int error) {
    if (problem_.empty()) {
        problem_ = "cannot " + doing + " " + Shown(path_) + " (" + std::strerror(error) + ")";
    }
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

}  // namespace mt::app
