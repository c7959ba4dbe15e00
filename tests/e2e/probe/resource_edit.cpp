// Changes a resource of a copy of the program, for the start-up tests of the end-to-end suite.
//
//   resource_edit replace EXE TYPE NAME FILE   put FILE's bytes (possibly none) in place of the
//                                              resource TYPE/NAME, in every language it has
//   resource_edit delete EXE TYPE NAME         remove the resource TYPE/NAME
//   resource_edit empty EXE TYPE NAME          keep the resource TYPE/NAME but let it hold no bytes
//                                              (its size is set to 0 in place: the platform's
//                                              update functions refuse a resource of no bytes)
//   resource_edit show EXE TYPE NAME           print "LANGUAGE SIZE" for each language the
//                                              resource has, nothing when there is none
//
// TYPE and NAME are numbers (10 for RCDATA) or names ("TYPELIB", "TAVLOX_SKIN"). The program's
// resources are read whole and written back with the change, so that a removal does not depend
// on the platform removing single entries. Exit code 0 on success, 1 when the change failed, 2 on
// bad arguments; every failure says why.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// A resource type or name: an integer identifier or a text.
struct ResId {
  bool numeric = false;
  WORD number = 0;
  std::wstring text;

  static ResId From(LPCWSTR id) {
    ResId r;
    if (IS_INTRESOURCE(id)) {
      r.numeric = true;
      r.number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(id));
    } else {
      r.text = id;
    }
    return r;
  }
  // A number stands for the integer identifier, anything else for the name.
  static ResId Parse(const std::wstring& text) {
    ResId r;
    if (!text.empty() && text.find_first_not_of(L"0123456789") == std::wstring::npos) {
      r.numeric = true;
      r.number = static_cast<WORD>(std::wcstoul(text.c_str(), nullptr, 10));
    } else {
      r.text = text;
    }
    return r;
  }
  LPCWSTR Get() const { return numeric ? MAKEINTRESOURCEW(number) : text.c_str(); }
  bool operator==(const ResId& o) const {
    return numeric == o.numeric && (numeric ? number == o.number : _wcsicmp(text.c_str(), o.text.c_str()) == 0);
  }
};

struct Resource {
  ResId type, name;
  WORD language = 0;
  std::vector<char> bytes;
};

struct Walk {
  HMODULE image;
  std::vector<Resource>* out;
  ResId type, name;
};

BOOL CALLBACK TakeLanguage(HMODULE image, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
  auto* walk = reinterpret_cast<Walk*>(param);
  Resource r{walk->type, walk->name, language, {}};
  if (HRSRC info = FindResourceExW(image, walk->type.Get(), walk->name.Get(), language)) {
    const DWORD size = SizeofResource(image, info);
    HGLOBAL loaded = LoadResource(image, info);
    const auto* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (data) r.bytes.assign(data, data + size);
  }
  walk->out->push_back(std::move(r));
  return TRUE;
}

BOOL CALLBACK TakeName(HMODULE image, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  auto* walk = reinterpret_cast<Walk*>(param);
  walk->name = ResId::From(name);
  EnumResourceLanguagesW(image, type, name, TakeLanguage, param);
  return TRUE;
}

BOOL CALLBACK TakeType(HMODULE image, LPWSTR type, LONG_PTR param) {
  auto* walk = reinterpret_cast<Walk*>(param);
  walk->type = ResId::From(type);
  EnumResourceNamesW(image, type, TakeName, param);
  return TRUE;
}

int Fail(const char* what) {
  std::fprintf(stderr, "resource_edit: %s failed (error %lu)\n", what, GetLastError());
  return 1;
}

// The file offset of a relative virtual address, from the section table.
long OffsetOf(const IMAGE_SECTION_HEADER* sections, int count, DWORD rva) {
  for (int i = 0; i < count; ++i) {
    const IMAGE_SECTION_HEADER& s = sections[i];
    const DWORD size = s.Misc.VirtualSize ? s.Misc.VirtualSize : s.SizeOfRawData;
    if (rva >= s.VirtualAddress && rva < s.VirtualAddress + size)
      return long(rva - s.VirtualAddress + s.PointerToRawData);
  }
  return -1;
}

// The entry of `id` in a resource directory at `dir` (an offset into the file), or nullptr.
const IMAGE_RESOURCE_DIRECTORY_ENTRY* FindEntry(const std::vector<char>& file, long base, long dir, const ResId& id) {
  const auto* d = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(file.data() + dir);
  const auto* entries = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(d + 1);
  for (int i = 0; i < d->NumberOfNamedEntries + d->NumberOfIdEntries; ++i) {
    const IMAGE_RESOURCE_DIRECTORY_ENTRY& e = entries[i];
    if (e.NameIsString) {
      const auto* name = reinterpret_cast<const IMAGE_RESOURCE_DIR_STRING_U*>(file.data() + base + e.NameOffset);
      const std::wstring text(reinterpret_cast<const wchar_t*>(name->NameString), name->Length);
      if (!id.numeric && _wcsicmp(text.c_str(), id.text.c_str()) == 0) return &e;
    } else if (id.numeric && e.Id == id.number) {
      return &e;
    }
  }
  return nullptr;
}

bool ReadWhole(const wchar_t* path, std::vector<char>& data) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  data.resize(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  const BOOL ok = data.empty() || ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr);
  CloseHandle(file);
  return ok && read == data.size();
}

// Sets the size of every language of TYPE/NAME to 0 in the file itself.
int EmptyInPlace(const wchar_t* exe, const ResId& type, const ResId& name) {
  std::vector<char> file;
  if (!ReadWhole(exe, file)) return Fail("reading the program");
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(file.data() + dos->e_lfanew);
  const auto* sections = IMAGE_FIRST_SECTION(nt);
  const WORD magic = nt->OptionalHeader.Magic;
  const IMAGE_DATA_DIRECTORY& resources = magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
                                              ? reinterpret_cast<const IMAGE_NT_HEADERS64*>(nt)
                                                    ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE]
                                              : reinterpret_cast<const IMAGE_NT_HEADERS32*>(nt)
                                                    ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  const long base = OffsetOf(sections, nt->FileHeader.NumberOfSections, resources.VirtualAddress);
  if (base < 0) return Fail("finding the resources");
  const auto* typeEntry = FindEntry(file, base, base, type);
  if (!typeEntry || !typeEntry->DataIsDirectory) return Fail("finding the resource type");
  const auto* nameEntry = FindEntry(file, base, base + typeEntry->OffsetToDirectory, name);
  if (!nameEntry || !nameEntry->DataIsDirectory) return Fail("finding the resource name");
  const long languages = base + nameEntry->OffsetToDirectory;
  const auto* d = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(file.data() + languages);
  const auto* entries = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(d + 1);
  for (int i = 0; i < d->NumberOfNamedEntries + d->NumberOfIdEntries; ++i) {
    if (entries[i].DataIsDirectory) continue;
    auto* data = reinterpret_cast<IMAGE_RESOURCE_DATA_ENTRY*>(file.data() + base + entries[i].OffsetToData);
    data->Size = 0;
  }
  HANDLE out = CreateFileW(exe, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return Fail("writing the program");
  DWORD written = 0;
  const BOOL ok = WriteFile(out, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
  CloseHandle(out);
  return ok && written == file.size() ? 0 : Fail("writing the program");
}


}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool replace = argc == 6 && std::wcscmp(argv[1], L"replace") == 0;
  const bool remove = argc == 5 && std::wcscmp(argv[1], L"delete") == 0;
  const bool show = argc == 5 && std::wcscmp(argv[1], L"show") == 0;
  const bool empty = argc == 5 && std::wcscmp(argv[1], L"empty") == 0;
  if (!replace && !remove && !show && !empty) {
    std::fputs("usage: resource_edit replace EXE TYPE NAME FILE | delete|empty|show EXE TYPE NAME\n", stderr);
    return 2;
  }
  const std::wstring exe = argv[2];
  const ResId type = ResId::Parse(argv[3]), name = ResId::Parse(argv[4]);
  if (empty) return EmptyInPlace(exe.c_str(), type, name);

  std::vector<Resource> all;
  {
    HMODULE image = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!image) return Fail("loading the program as data");
    Walk walk{image, &all, {}, {}};
    EnumResourceTypesW(image, TakeType, reinterpret_cast<LONG_PTR>(&walk));
    FreeLibrary(image);
  }
  bool found = false;
  for (const Resource& r : all)
    if (r.type == type && r.name == name) {
      found = true;
      if (show) std::printf("%u %zu\n", r.language, r.bytes.size());
    }
  if (show) return 0;
  if (remove && !found) {
    std::fputs("resource_edit: the program has no such resource\n", stderr);
    return 1;
  }

  std::vector<char> data;
  if (replace) {
    if (!ReadWhole(argv[5], data)) return Fail("reading the data file");
    if (!found) all.push_back({type, name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), {}});
  }

  // Everything is written afresh: the other resources as they were, the one named changed.
  HANDLE update = BeginUpdateResourceW(exe.c_str(), TRUE);
  if (!update) return Fail("BeginUpdateResource");
  static char none;  // a null pointer would remove the resource
  for (Resource& r : all) {
    const bool target = r.type == type && r.name == name;
    if (target && remove) continue;
    if (target) r.bytes = data;
    if (!UpdateResourceW(update, r.type.Get(), r.name.Get(), r.language, r.bytes.empty() ? &none : r.bytes.data(),
                         static_cast<DWORD>(r.bytes.size()))) {
      const DWORD error = GetLastError();
      EndUpdateResourceW(update, TRUE);
      SetLastError(error);
      return Fail("UpdateResource");
    }
  }
  if (!EndUpdateResourceW(update, FALSE)) return Fail("EndUpdateResource");
  return 0;
}
