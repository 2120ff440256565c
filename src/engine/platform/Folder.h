#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace varuk {

/// A file operation failed; the message says which and why.
class FileError : public Fault {
public:
    using Fault::Fault;
};

/// The files of one folder: all that the services know of a disk. Whatever fails throws a `FileError`.
class Folder {
public:
    virtual ~Folder() = default;

    /// None when there is no such file.
    virtual std::optional<std::size_t> SizeOf(const std::string& name) = 0;
    virtual std::string Read(const std::string& name) = 0;
    /// Both make the file, and the folders above it, when they are missing.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    virtual void Append(const std::string& name, std::string_view bytes) = 0;
    /// Returns once the file is safe from a power cut; for "." that is the folder's list of names.
    virtual void Sync(const std::string& name) = 0;
    /// Replaces `to`, all at once.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& name) = 0;

    bool Has(const std::string& name) { return SizeOf(name).has_value(); }
    /// `stem + ending`, or with the lowest number between the two that makes it unused.
    std::string FreeName(const std::string& stem, const std::string& ending = "");
    /// Writes and syncs a file beside `name`, ready to be renamed to it, and gives that file's name.
    std::string WriteDraft(const std::string& name, std::string_view bytes);
    /// Writes by way of a draft, so that the file is whole or as it was.
    void Replace(const std::string& name, std::string_view bytes);
};

class DiskFolder : public Folder {
public:
    explicit DiskFolder(std::string path) : path(std::move(path)) {}

    std::optional<std::size_t> SizeOf(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Append(const std::string& name, std::string_view bytes) override;
    void Sync(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    std::string PathOf(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

/// What a service works on when it was given no folder.
class MemoryFolder : public Folder {
public:
    std::optional<std::size_t> SizeOf(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override { files[name] = bytes; }
    void Append(const std::string& name, std::string_view bytes) override { files[name] += bytes; }
    void Sync(const std::string&) override {}
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override { files.erase(name); }

    std::map<std::string, std::string> files;
};

/// Makes the folder if need be, and keeps other processes out of it for as long as this lives.
class FolderLock {
public:
    /// A `FileError` when the folder cannot be written or is taken.
    explicit FolderLock(const std::string& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace varuk
