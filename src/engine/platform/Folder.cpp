/*
 * Carries out the folder operations on a disk through POSIX calls and in memory through a map,
 * with the steps of a careful replacement written once for both. Such a replacement writes a
 * draft, syncs it, renames it over the target and then syncs the folder. Failed system calls
 * become a `FileError` with the path and the system's reason. A separate lock file tells other
 * processes that a folder is in use.
 */
#include "engine/platform/Folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varuk {
namespace {

// The default argument reads `errno` as the call is made, before the formatting here can change
// it.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path, std::strerror(error)));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) Fail("open", path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;

    const int descriptor;
};

void MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("make the folder", path, error.value());
}

void WriteFile(const std::string& path, std::string_view bytes, int flags) {
    MakeFolders(std::filesystem::path(path).parent_path());
    const OpenFile file(path, O_WRONLY | O_CREAT | flags);
    // `write` may take fewer bytes than it is offered, so the view shrinks by what was taken until
    // nothing is left. An interrupted call takes nothing and is tried again.
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", path);
        if (count > 0) bytes.remove_prefix(count);
    }
}

}  // namespace

std::string Folder::FreeName(const std::string& stem, const std::string& ending) {
    std::string name = stem + ending;
    // With "shot.png" and "shot-2.png" taken, this gives "shot-3.png".
    for (int number = 2; Has(name); ++number) name = fmt::format("{}-{}{}", stem, number, ending);
    return name;
}

void Folder::Replace(const std::string& name, std::string_view bytes) {
    // The draft is synced before the rename, or a power cut could leave the name pointing at
    // contents that never reached the disk.
    Rename(WriteDraft(name, bytes), name);
    Sync(".");
}

std::string Folder::WriteDraft(const std::string& name, std::string_view bytes) {
    const std::string draft = name + ".new";
    try {
        Write(draft, bytes);
        Sync(draft);
    } catch (const FileError&) {
        // On a full disk, half a file would keep it full.
        Remove(draft);
        throw;
    }
    return draft;
}

std::optional<std::size_t> DiskFolder::SizeOf(const std::string& name) {
    struct stat status {};
    if (stat(PathOf(name).c_str(), &status) == 0) return status.st_size;
    // Only a missing file counts as none. If a refused access did too, `Has` would report an
    // existing file as absent.
    if (errno != ENOENT) Fail("look at", PathOf(name));
    return std::nullopt;
}

std::string DiskFolder::Read(const std::string& name) {
    const OpenFile file(PathOf(name), O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 14> buffer;
    // Zero marks the end of the file and stops the loop; -1 enters the body, where an interruption
    // leads to another try.
    while (const ssize_t count = read(file.descriptor, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", PathOf(name));
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

void DiskFolder::Write(const std::string& name, std::string_view bytes) {
    WriteFile(PathOf(name), bytes, O_TRUNC);
}

void DiskFolder::Append(const std::string& name, std::string_view bytes) {
    WriteFile(PathOf(name), bytes, O_APPEND);
}

void DiskFolder::Sync(const std::string& name) {
    const OpenFile file(PathOf(name), O_RDONLY);
    // Some network file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(file.descriptor) != 0 && errno != EINVAL) Fail("sync", PathOf(name));
}

void DiskFolder::Rename(const std::string& from, const std::string& to) {
    if (rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) Fail("rename", PathOf(from));
}

void DiskFolder::Remove(const std::string& name) {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", PathOf(name));
}

std::optional<std::size_t> MemoryFolder::SizeOf(const std::string& name) {
    return files.contains(name) ? std::optional(files[name].size()) : std::nullopt;
}

std::string MemoryFolder::Read(const std::string& name) {
    if (!files.contains(name)) Fail("read", name, ENOENT);
    return files[name];
}

void MemoryFolder::Rename(const std::string& from, const std::string& to) {
    // The right side is evaluated first, so a missing source throws before `to` is touched.
    files[to] = MemoryFolder::Read(from);
    files.erase(from);
}

FolderLock::FolderLock(const std::string& path) {
    MakeFolders(path);
    // Without write access the descriptor stays -1, and the check below reports this just like a
    // failed `open`.
    if (access(path.c_str(), W_OK) == 0) {
        descriptor = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) Fail("write to the folder", path);
    // The system drops the lock when the process ends in any way, so it never goes stale.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw FileError(fmt::format("another game is already running on the folder {}", path));
    }
}

FolderLock::~FolderLock() {
    // Closing releases the lock; the lock file itself stays in the folder.
    close(descriptor);
}

}  // namespace varuk
