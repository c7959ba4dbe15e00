// Owner of one Win32 handle, closed when the owner goes; the traits say which handle values are
// empty and how a handle is closed.
//
//   UniqueKernelHandle file(CreateFileA(...));   // INVALID_HANDLE_VALUE reads as empty
//   if (!file) throw ...;
//   UniqueRegKey key;
//   RegOpenKeyExA(root, path, 0, KEY_READ, key.Put());
#pragma once

#include <windows.h>

#include <utility>

namespace tavlox::ui {

template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : h_(Traits::IsEmpty(h) ? Traits::kEmpty : h) {}
  UniqueHandle(UniqueHandle&& o) noexcept : h_(o.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& o) noexcept {
    Reset(o.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Close(); }

  // Closes the handle held, if any, and holds `h` instead.
  void Reset(Handle h = Traits::kEmpty) {
    Close();
    h_ = Traits::IsEmpty(h) ? Traits::kEmpty : h;
  }
  // Closes the handle now; false when closing it failed (a file whose last writes did not reach
  // the disk). An empty owner closes nothing and succeeds.
  bool Close() {
    Handle h = std::exchange(h_, Traits::kEmpty);
    return Traits::IsEmpty(h) || Traits::Close(h);
  }
  // Gives the handle up without closing it.
  [[nodiscard]] Handle Release() { return std::exchange(h_, Traits::kEmpty); }

  Handle Get() const { return h_; }
  explicit operator bool() const { return !Traits::IsEmpty(h_); }
  // Out parameter for functions that return a handle; the old one is closed first.
  Handle* Put() {
    Reset();
    return &h_;
  }

 private:
  Handle h_ = Traits::kEmpty;
};

// Kernel objects (files, processes, snapshots, events): functions answer failure with either
// null or INVALID_HANDLE_VALUE depending on the function, so both read as empty.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static inline const HANDLE kEmpty = nullptr;
  static bool IsEmpty(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
  static bool Close(HANDLE h) { return CloseHandle(h) != FALSE; }
};

// A file search of FindFirstFile.
struct FindHandleTraits {
  using Handle = HANDLE;
  static inline const HANDLE kEmpty = INVALID_HANDLE_VALUE;
  static bool IsEmpty(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
  static bool Close(HANDLE h) { return FindClose(h) != FALSE; }
};

struct RegKeyTraits {
  using Handle = HKEY;
  static inline const HKEY kEmpty = nullptr;
  static bool IsEmpty(HKEY h) { return h == nullptr; }
  static bool Close(HKEY h) { return RegCloseKey(h) == ERROR_SUCCESS; }
};

// Memory of GlobalAlloc (the stored state of a control, clipboard data).
struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static inline const HGLOBAL kEmpty = nullptr;
  static bool IsEmpty(HGLOBAL h) { return h == nullptr; }
  static bool Close(HGLOBAL h) { return GlobalFree(h) == nullptr; }
};

// A library loaded with LoadLibrary.
struct ModuleTraits {
  using Handle = HMODULE;
  static inline const HMODULE kEmpty = nullptr;
  static bool IsEmpty(HMODULE h) { return h == nullptr; }
  static bool Close(HMODULE h) { return FreeLibrary(h) != FALSE; }
};

// Memory of LocalAlloc that a function handed over (CommandLineToArgvW's array, FormatMessage's
// text), typed as the function returns it.
template <class P>
struct LocalMemoryTraits {
  using Handle = P;
  static constexpr P kEmpty = nullptr;
  static bool IsEmpty(P h) { return h == nullptr; }
  static bool Close(P h) { return LocalFree(reinterpret_cast<HLOCAL>(h)) == nullptr; }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;
using UniqueRegKey = UniqueHandle<RegKeyTraits>;
using UniqueGlobalMemory = UniqueHandle<GlobalMemoryTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
template <class P>
using UniqueLocalMemory = UniqueHandle<LocalMemoryTraits<P>>;

}  // namespace tavlox::ui
