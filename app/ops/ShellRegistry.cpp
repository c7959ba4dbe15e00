#include "app/ops/ShellRegistry.h"

#include <vector>

#include "ui/UniqueHandle.h"

namespace tavlox::ops {

namespace {

// The key opened for full access without creating it; empty when it cannot be opened.
ui::UniqueRegKey OpenFullAccess(HKEY root, const char* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) opened = nullptr;
  return ui::UniqueRegKey(opened);
}

}  // namespace

std::string ReadShellRegString(HKEY root, const char* key, const char* value) {
  const ui::UniqueRegKey k = OpenFullAccess(root, key);
  if (!k) return {};
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(k.Get(), value, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException(std::string("Invalid data type for '") + value + "'");
  // The value may grow between the two calls: ask again until the buffer holds it.
  std::vector<char> data;
  LONG rc;
  do {
    data.assign(size + 2, '\0');
    size = static_cast<DWORD>(data.size() - 2);
    rc = RegQueryValueExA(k.Get(), value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  } while (rc == ERROR_MORE_DATA);
  if (rc != ERROR_SUCCESS) return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException(std::string("Invalid data type for '") + value + "'");
  std::string text(data.data(), size < data.size() ? size : data.size());
  // The stored size counts the terminating zero; the text ends at the first one.
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

bool CanOpenKeyFullAccess(HKEY root, const char* key) { return static_cast<bool>(OpenFullAccess(root, key)); }

}  // namespace tavlox::ops
