/*
 * Holds the two byte streams behind the HTTP client's bodies: a memory stream that keeps its bytes
 * in one realloc'd block, and a file stream over a raw descriptor. The memory stream keeps size_
 * within capacity_ but lets the position run past the size, and zero-fills that gap on the next
 * write. The file stream checks once, when opened, whether the descriptor is a regular file. If it
 * is not (a device or pipe), the stream does not seek and tracks the position and a reported size
 * itself. All file failures throw EStreamError with the system's text for errno appended.
 */
#include "http/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef _WIN32
#include <io.h>
#define tavlox_lseek _lseeki64
#define tavlox_read _read
#define tavlox_write _write
#define tavlox_close _close
#else
#include <unistd.h>
#define tavlox_lseek lseek
#define tavlox_read read
#define tavlox_write write
#define tavlox_close close
#endif

// The block comes from realloc, so it is released with free rather than delete.
TMemoryStream::~TMemoryStream() { std::free(data_); }

// Unlike SetSize(0), this also gives the block back.
void TMemoryStream::Clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = position_ = 0;
}

// Only ever grows; a smaller or equal request returns at once. If the allocation fails, bad_alloc
// leaves data_ and capacity_ as they were, because realloc keeps the old block on failure.
void TMemoryStream::Reserve(int64_t capacity) {
  if (capacity <= capacity_) return;
  if (capacity < 0 || uint64_t(capacity) > SIZE_MAX) throw std::bad_alloc();
  void* p = std::realloc(data_, size_t(capacity));
  if (!p) throw std::bad_alloc();
  data_ = static_cast<char*>(p);
  capacity_ = capacity;
}

// The position is not clamped to the size here; a later Write zero-fills up to it, and a Read
// there returns 0.
void TMemoryStream::SetPosition(int64_t position) { position_ = position < 0 ? 0 : position; }

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) size = 0;
  // An exact size: callers that know the final size get a single allocation.
  if (size > capacity_) Reserve(size);
  size_ = size;
  if (position_ > size_) position_ = size_;
}

// Example: capacity 1000, position 900, count 200 gives end 1100 and grown 1500, so the block
// becomes 1500 bytes.
int64_t TMemoryStream::Write(const void* data, int64_t count) {
  if (count <= 0) return 0;
  int64_t end = position_ + count;
  if (end > capacity_) {
    // Grow by half again at least, so a stream written in blocks is not reallocated per block.
    int64_t grown = capacity_ + capacity_ / 2;
    Reserve(end > grown ? end : grown);
  }
  // Bytes between the old end and a position set beyond it read back as zeros.
  if (position_ > size_) std::memset(data_ + size_, 0, size_t(position_ - size_));
  std::memcpy(data_ + position_, data, size_t(count));
  position_ = end;
  if (end > size_) size_ = end;
  return count;
}

// n comes out negative when the position is past the size, and that case returns 0 like the end
// does.
int64_t TMemoryStream::Read(void* data, int64_t count) {
  int64_t n = size_ - position_;
  if (count < n) n = count;
  if (n <= 0) return 0;
  std::memcpy(data, data_ + position_, size_t(n));
  position_ += n;
  return n;
}

namespace {
// errno is read when this is called, so it must run straight after the failing call.
EStreamError FileError(const std::string& what) { return EStreamError(what + ": " + std::strerror(errno)); }
}  // namespace

TFileStream::TFileStream(const std::string& path, Mode mode) {
#ifdef _WIN32
  // _O_BINARY stops the C runtime from translating line ends in the bytes.
  int flags = mode == Mode::Create ? (_O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY) : (_O_RDONLY | _O_BINARY);
  fd_ = _open(path.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
  int flags = mode == Mode::Create ? (O_WRONLY | O_CREAT | O_TRUNC) : O_RDONLY;
  // On POSIX the 0666 mode is further reduced by the process umask when the file is created.
  fd_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
#endif
  if (fd_ < 0) throw FileError("Cannot open file \"" + path + "\"");
#ifdef _WIN32
  struct _stati64 st {};
  // If the stat fails, regular_ keeps its default of true and the stream is treated as a seekable
  // file.
  if (_fstati64(fd_, &st) == 0) regular_ = (st.st_mode & _S_IFMT) == _S_IFREG;
#else
  struct stat st {};
  if (fstat(fd_, &st) == 0) regular_ = S_ISREG(st.st_mode);
#endif
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) tavlox_close(fd_);
}

void TFileStream::SetPosition(int64_t position) {
  if (position < 0) position = 0;
  if (regular_ && tavlox_lseek(fd_, position, SEEK_SET) < 0) throw FileError("Seek failed");
  position_ = position;
}

int64_t TFileStream::Size() const {
  // For a device, the reported size is the largest of the set size and the position reached.
  if (!regular_) return deviceSize_ > position_ ? deviceSize_ : position_;
#ifdef _WIN32
  struct _stati64 st {};
  if (_fstati64(fd_, &st) != 0) return position_;
#else
  struct stat st {};
  if (fstat(fd_, &st) != 0) return position_;
#endif
  // A regular file's size is read from the system on each call; if that fails, the position stands
  // in for it.
  return int64_t(st.st_size);
}

void TFileStream::SetSize(int64_t size) {
  if (size < 0) size = 0;
  if (!regular_) {
    deviceSize_ = size;
    if (position_ > size) position_ = size;
    return;
  }
#ifdef _WIN32
  if (_chsize_s(fd_, size) != 0) throw FileError("Cannot set the file size");
#else
  if (ftruncate(fd_, off_t(size)) != 0) throw FileError("Cannot set the file size");
#endif
  // Goes through SetPosition so that the descriptor's offset is moved too, not just position_.
  if (position_ > size) SetPosition(size);
}

int64_t TFileStream::Write(const void* data, int64_t count) {
  const char* p = static_cast<const char*>(data);
  int64_t done = 0;
  while (done < count) {
    int64_t chunk = count - done;
    // Each call moves at most 1 << 30 bytes, because the count is passed on as an unsigned int.
    if (chunk > (1 << 30)) chunk = 1 << 30;
    auto n = tavlox_write(fd_, p + done, (unsigned)chunk);
    // A write interrupted by a signal is repeated; any other failure throws.
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError("Write failed");
    }
    done += n;
  }
  position_ += done;
  // On a device, the reported size follows the furthest point written.
  if (!regular_ && position_ > deviceSize_) deviceSize_ = position_;
  return done;
}

int64_t TFileStream::Read(void* data, int64_t count) {
  char* p = static_cast<char*>(data);
  int64_t done = 0;
  while (done < count) {
    int64_t chunk = count - done;
    if (chunk > (1 << 30)) chunk = 1 << 30;
    auto n = tavlox_read(fd_, p + done, (unsigned)chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError("Read failed");
    }
    // A 0 from read is the end of the file; the bytes read so far are returned, possibly fewer
    // than asked.
    if (n == 0) break;
    done += n;
  }
  position_ += done;
  return done;
}
