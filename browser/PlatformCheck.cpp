/*
 * Checks for version 5.1 with service pack 2.0 or later. The two version functions are looked up
 * in kernel32 at run time, and the answer is false when either one is missing.
 */
#include "browser/PlatformCheck.h"

#include <windows.h>

namespace tavlox::browser {

bool IsXpSp2OrLater() {
  // Both functions came with Windows 2000: looked up, so that the program still starts before.
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (!kernel) return false;
  auto verify = reinterpret_cast<decltype(&::VerifyVersionInfoA)>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "VerifyVersionInfoA")));
  auto setMask = reinterpret_cast<decltype(&::VerSetConditionMask)>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "VerSetConditionMask")));
  if (!verify || !setMask) return false;
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwMajorVersion = 5;
  info.dwMinorVersion = 1;
  info.wServicePackMajor = 2;
  info.wServicePackMinor = 0;
  // Each field gets its own greater-or-equal condition. The type mask passed below must name the
  // same four fields, since the check compares only the fields it names.
  ULONGLONG mask = 0;
  mask = setMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = setMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = setMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  mask = setMask(mask, VER_SERVICEPACKMINOR, VER_GREATER_EQUAL);
  return verify(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR | VER_SERVICEPACKMINOR, mask) !=
         FALSE;
}

}  // namespace tavlox::browser
