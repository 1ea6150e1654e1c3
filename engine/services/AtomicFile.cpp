/*
 * Reads whole files and replaces them in ordered steps, each checked before the next: write the
 * temporary file, sync it, close it, rename it, sync the folder. Fd owns the descriptor across the
 * early returns, and Fail is the common exit up to the rename.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::AtomicFile {

namespace {

std::string Reason(const char* step, int err) { return std::string(step) + ": " + std::strerror(err); }

// Closes the descriptor when the scope ends.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership so that the destructor does not close the descriptor a second time; its
    // number may by then belong to another file.
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// One write may take fewer bytes than asked: with 10 left and 4 written, p moves on by 4 and 6
// remain. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has no parent path, so the current folder is synced.
    Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return false;
    return ::fsync(dir.fd) == 0;
}

// Callers build the reason from errno before this runs, so the removal cannot change it.
bool Fail(std::string* error, std::string reason, const std::filesystem::path& tmp) {
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    // Appended without a separator: prefs gives prefstmp in the same folder, which keeps the
    // rename on one file system.
    tmp += "tmp";
    return tmp;
}

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path folder = path.parent_path();
    const std::filesystem::path tmp = TempPathFor(path);
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, "create folder: " + ec.message(), tmp);

    Fd file{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.fd < 0) return Fail(error, Reason("open", errno), tmp);
    if (!WriteAll(file.fd, bytes)) return Fail(error, Reason("write", errno), tmp);
    // Synced before the rename, or a crash could leave the new name on data not yet stored.
    if (::fsync(file.fd) != 0) return Fail(error, Reason("fsync", errno), tmp);
    if (::close(file.Release()) != 0) return Fail(error, Reason("close", errno), tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return Fail(error, Reason("rename", errno), tmp);
    // The rename is only durable once the folder entry is on disk.
    if (!SyncFolder(folder)) {
        if (error) *error = Reason("fsync folder", errno);
        return false;
    }
    return true;
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine::AtomicFile
