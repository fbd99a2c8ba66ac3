#include "platform/files/disk_storage.h"

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/files/file_descriptor.h"

namespace Korvalo::Platform {
namespace {

namespace fs = std::filesystem;

template <class Error = Engine::StorageError>
[[noreturn]] void Refuse(const fs::path& path, std::error_code error) {
  throw Error(fmt::format("{}: {}", path.string(), error.message()), error);
}

void Check(const fs::path& path, std::error_code error) {
  if (error) Refuse(path, error);
}

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Retried(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

template <class Call>
auto Checked(const fs::path& path, Call call) {
  const auto result = Retried(call);
  if (result < 0) Check(path, {errno, std::generic_category()});
  return result;
}

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

[[noreturn]] void Withheld(const fs::path& path, int number) {
  Refuse<Engine::AccessError>(path, {number, std::generic_category()});
}

/// A missing file is no access error; whatever else fails is a file that refuses to be read.
template <class Call>
auto CheckedRead(const fs::path& path, Call call) {
  const auto result = Retried(call);
  if (result < 0 && !IsMissing(errno)) Withheld(path, errno);
  if (result < 0) Check(path, {errno, std::generic_category()});
  return result;
}

/// None for a missing file. A status that the system cannot tell says nothing of the file, which
/// may well be whole: it is withheld, as bytes that cannot be read are.
std::optional<struct stat> StatusOf(const fs::path& path) {
  struct stat status {};
  if (Retried([&] { return stat(path.c_str(), &status); }) == 0) return status;
  if (!IsMissing(errno)) Withheld(path, errno);
  return std::nullopt;
}

FileDescriptor Open(const fs::path& path, int flags) {
  return FileDescriptor(Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); }));
}

/// Never waits: a FIFO or a device in a file's place would hold the game for good. Then
/// RequireRegular, since what is open is not always a file.
int OpenWithoutWaiting(const fs::path& path, int flags) {
  const auto openFile = [&] {
    return open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  };
  return (flags & O_ACCMODE) == O_RDONLY ? CheckedRead(path, openFile) : Checked(path, openFile);
}

void RequireRegular(const fs::path& path, const FileDescriptor& file) {
  struct stat status {};
  Checked(path, [&] { return fstat(file.Number(), &status); });
  if (!S_ISREG(status.st_mode)) {
    throw Engine::StorageError(fmt::format("{}: not a regular file", path.string()));
  }
}

/// Never through a link: one in the file's place would have the game write outside its folder, and
/// a dangling one make a file there.
void Put(const fs::path& path, int flags, std::string_view bytes) {
  const FileDescriptor file(OpenWithoutWaiting(path, O_WRONLY | O_CREAT | O_NOFOLLOW | flags));
  RequireRegular(path, file);
  while (!bytes.empty()) {
    bytes.remove_prefix(
        Checked(path, [&] { return write(file.Number(), bytes.data(), bytes.size()); }));
  }
}

}  // namespace

DiskStorage::DiskStorage(const fs::path& folder) : folder(fs::absolute(folder)) {}

std::string DiskStorage::FullPath(std::string_view path) const { return folder / path; }

bool DiskStorage::Exists(std::string_view path) const { return StatusOf(Locate(path)).has_value(); }

std::size_t DiskStorage::Size(std::string_view path) const {
  const fs::path file = Locate(path);
  const std::optional<struct stat> status = StatusOf(file);
  if (!status) Refuse(file, std::make_error_code(std::errc::no_such_file_or_directory));
  if (S_ISDIR(status->st_mode)) Refuse(file, std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(status->st_mode)) Refuse(file, std::make_error_code(std::errc::not_supported));
  return static_cast<std::size_t>(status->st_size);
}

std::string DiskStorage::Read(std::string_view path) const {
  const fs::path source = Locate(path);
  const FileDescriptor file(OpenWithoutWaiting(source, O_RDONLY));
  RequireRegular(source, file);
  std::string bytes;
  std::array<char, 16384> block;
  const auto readBlock = [&] { return read(file.Number(), block.data(), block.size()); };
  while (const auto count = CheckedRead(source, readBlock)) {
    bytes.append(block.data(), count);
  }
  return bytes;
}

void DiskStorage::Write(std::string_view path, std::string_view bytes) {
  Put(Locate(path), O_TRUNC, bytes);
}

void DiskStorage::Append(std::string_view path, std::string_view bytes) {
  Put(Locate(path), O_APPEND, bytes);
}

void DiskStorage::Sync(std::string_view path) {
  const fs::path target = Locate(path);
  const FileDescriptor file = Open(target, O_RDONLY);
  Checked(target, [&] { return fsync(file.Number()); });
}

void DiskStorage::Rename(std::string_view from, std::string_view to) {
  const fs::path source = Locate(from);
  std::error_code error;
  fs::rename(source, Locate(to), error);
  Check(source, error);
}

void DiskStorage::CreateFolder(std::string_view path) {
  const fs::path target = Locate(path);
  std::error_code error;
  fs::create_directories(target, error);
  Check(target, error);
}

void DiskStorage::Remove(std::string_view path) {
  const fs::path target = Locate(path);
  std::error_code error;
  fs::remove_all(target, error);
  Check(target, error);
}

std::optional<Engine::FreeRoom> DiskStorage::Room() const {
  struct statvfs system {};
  // Some file systems, as those of a network or in user space may, tell no size at all.
  if (statvfs(folder.c_str(), &system) != 0 || system.f_frsize == 0 || system.f_blocks == 0) {
    return std::nullopt;
  }
  return Engine::FreeRoom{.bytes = std::uintmax_t{system.f_bavail} * system.f_frsize,
                          .blockSize = system.f_frsize};
}

fs::path DiskStorage::Locate(std::string_view path) const {
  if (!StaysInside(path)) throw Engine::StorageError(fmt::format("{}: outside the folder", path));
  return path.empty() ? folder : folder / path;
}

}  // namespace Korvalo::Platform
