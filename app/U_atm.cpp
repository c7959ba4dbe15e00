/*
 * Sets up a small automation server with a single class, MyExt. InitComServer builds one
 * process-wide TComServer from the program's long path and the command-line start mode. InitAtm
 * then loads the type library from that same file and adds the one factory, whose constructor
 * rejects a coclass whose default interface TMyExt does not implement. StartComServer registers or
 * unregisters the library and tells the caller whether to end. FinalizeAtm destroys the server.
 * TMyExt answers IDispatch calls from the interface's type information through DispInvoke.
 */
#include "app/U_atm.h"

#include <shellapi.h>

#include <cstdio>
#include <vector>

#include "ui/Bstr.h"

namespace tavlox::atm {

namespace {

// The first call returns the size including the terminating null, so 1 or 0 means empty or failed.
// For "ab", n is 3 and the result keeps 2 bytes.
std::string WideToUtf8(const wchar_t* s) {
  int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

// Longer messages are cut at 255 characters by snprintf.
std::string ClassMessage(const char* format) {
  char text[256];
  std::snprintf(text, sizeof text, format, TMyExt::kClassName);
  return text;
}

// Releases a TYPEATTR on every path.
class TypeAttr {
 public:
  // If GetTypeAttr fails, OleCheck throws before construction completes, so the destructor only
  // releases an attribute that was returned.
  explicit TypeAttr(ITypeInfo* info) : info_(info) { OleCheck(info->GetTypeAttr(&attr_)); }
  ~TypeAttr() { info_->ReleaseTypeAttr(attr_); }
  TypeAttr(const TypeAttr&) = delete;
  TypeAttr& operator=(const TypeAttr&) = delete;
  const TYPEATTR* operator->() const { return attr_; }

 private:
  ITypeInfo* info_;
  TYPEATTR* attr_ = nullptr;
};

// InitComServer creates it only when absent, so repeated calls keep the first server.
std::unique_ptr<TComServer> g_server;

}  // namespace

// ---- TMyExt ----

bool TMyExt::Implements(REFIID iid) {
  // This must list the same interfaces that QueryInterface answers; the factory relies on it to
  // check the default interface.
  return IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, Tavlox_TLB::IID_IMyExt) ||
         IsEqualIID(iid, IID_IProvideClassInfo) || IsEqualIID(iid, IID_ISupportErrorInfo);
}

TMyExt::TMyExt(ComPtr<ITypeInfo> dispTypeInfo, ComPtr<ITypeInfo> classInfo)
    : dispTypeInfo_(std::move(dispTypeInfo)), classInfo_(std::move(classInfo)) {}

HRESULT TMyExt::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // IUnknown, IDispatch and IMyExt all return the IMyExt base, so every IUnknown request yields
  // the same pointer.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, Tavlox_TLB::IID_IMyExt))
    *out = static_cast<IMyExt*>(this);
  else if (IsEqualIID(iid, IID_IProvideClassInfo))
    *out = static_cast<IProvideClassInfo*>(this);
  else if (IsEqualIID(iid, IID_ISupportErrorInfo))
    *out = static_cast<ISupportErrorInfo*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG TMyExt::AddRef() { return ++refs_; }

// The count starts at 1 from construction. The new value is read into a local before the delete,
// because the member is gone afterwards.
ULONG TMyExt::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT TMyExt::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

// Only index 0 exists, matching GetTypeInfoCount; the caller receives its own reference.
HRESULT TMyExt::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  dispTypeInfo_->AddRef();
  *info = dispTypeInfo_.Get();
  return S_OK;
}

HRESULT TMyExt::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return DispGetIDsOfNames(dispTypeInfo_.Get(), names, count, ids);
}

HRESULT TMyExt::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep,
                       UINT* argErr) {
  // DispInvoke calls through IMyExt's vtable as the type information describes it, so the class's
  // method order must match that interface.
  return DispInvoke(static_cast<IMyExt*>(this), dispTypeInfo_.Get(), id, flags, params, result, excep, argErr);
}

HRESULT TMyExt::DoPlay(BSTR) {
  // The program offers no playback through automation; the method is part of the published
  // interface and succeeds without effect.
  return S_OK;
}

// If there is no class information, the result is E_UNEXPECTED and *info stays null.
HRESULT TMyExt::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = classInfo_.Get();
  if (*info) (*info)->AddRef();
  return *info ? S_OK : E_UNEXPECTED;
}

HRESULT TMyExt::InterfaceSupportsErrorInfo(REFIID iid) {
  return IsEqualIID(iid, Tavlox_TLB::IID_IMyExt) ? S_OK : S_FALSE;
}

// ---- TAutoObjectFactory ----

TAutoObjectFactory::TAutoObjectFactory(ITypeLib* typeLib, const CLSID& clsid) : clsid_(clsid) {
  // A result other than S_OK, or an empty pointer, both count as a missing coclass.
  if (!typeLib || typeLib->GetTypeInfoOfGuid(clsid, classInfo_.Put()) != S_OK || !classInfo_)
    throw EOleError(ClassMessage("Type information missing for class %s"));
  ui::Bstr name, doc;
  // The name and help string are optional; on failure they stay empty.
  if (SUCCEEDED(classInfo_->GetDocumentation(MEMBERID_NIL, name.Put(), doc.Put(), nullptr, nullptr))) {
    if (name.Get()) className_ = name.Get();
    if (doc.Get()) description_ = doc.Get();
  }

  // The coclass's default interface.
  {
    TypeAttr attr(classInfo_.Get());
    // The loop takes the first implemented interface flagged default that is not a source
    // interface, and stops once one is found.
    for (UINT i = 0; i < attr->cImplTypes && !dispTypeInfo_; ++i) {
      INT flags = 0;
      HREFTYPE ref = 0;
      if (FAILED(classInfo_->GetImplTypeFlags(i, &flags)) || !(flags & IMPLTYPEFLAG_FDEFAULT) ||
          (flags & IMPLTYPEFLAG_FSOURCE))
        continue;
      if (SUCCEEDED(classInfo_->GetRefTypeOfImplType(i, &ref))) classInfo_->GetRefTypeInfo(ref, dispTypeInfo_.Put());
    }
  }
  if (!dispTypeInfo_) throw EOleError(ClassMessage("Incorrect type information for class %s"));
  IID dispIID;
  {
    TypeAttr attr(dispTypeInfo_.Get());
    dispIID = attr->guid;
  }
  // Implements accepts IUnknown, but IUnknown is not a dispatch interface, so it is rejected here.
  if (!TMyExt::Implements(dispIID) || IsEqualIID(dispIID, IID_IUnknown))
    throw EOleError(ClassMessage("Dispatch interface missing from class %s"));
  errorIID_ = dispIID;
}

HRESULT TAutoObjectFactory::CreateInstance(REFIID iid, void** out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The nothrow form lets an allocation failure come back as E_OUTOFMEMORY instead of an
  // exception.
  auto* object = new (std::nothrow) TMyExt(dispTypeInfo_, classInfo_);
  if (!object) return E_OUTOFMEMORY;
  HRESULT hr = object->QueryInterface(iid, out);
  // QueryInterface added the caller's reference. Dropping the construction reference leaves
  // exactly that one, or deletes the object when the query failed.
  object->Release();
  return hr;
}

// ---- TComServer ----

TComServer::TComServer(std::wstring serverFileName, TStartMode startMode)
    : serverFileName_(std::move(serverFileName)), startMode_(startMode), oleAut32_(LoadLibraryA("OLEAUT32.DLL")) {}

// The factory and the library go before the extra reference to OLEAUT32.DLL.
TComServer::~TComServer() {
  // Members are destroyed in reverse declaration order, which would free the library module before
  // the type library. These resets release the factory and the library first.
  factory_.reset();
  typeLib_.Reset();
}

std::wstring TComServer::HelpDirectory() const {
  // For L"C:\\app\\x.exe", cut is 6 and the result is L"C:\\app\\". With no separator the result
  // is empty, which RegisterTypeLibrary passes as null.
  size_t cut = serverFileName_.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? std::wstring() : serverFileName_.substr(0, cut + 1);
}

ITypeLib* TComServer::TypeLib() {
  // A failed load leaves typeLib_ empty, so a later call tries again.
  if (!typeLib_) OleCheck(LoadTypeLib(serverFileName_.c_str(), typeLib_.Put()));
  return typeLib_.Get();
}

void TComServer::RegisterTypeLibrary() {
  std::wstring path = serverFileName_;
  std::wstring helpDir = HelpDirectory();
  OleCheck(RegisterTypeLib(TypeLib(), path.data(), helpDir.empty() ? nullptr : helpDir.data()));
}

void TComServer::UnregisterTypeLibrary() {
  // If the earlier LoadLibraryA failed, unregistering silently does nothing.
  if (!oleAut32_) return;
  auto unregister =
      reinterpret_cast<decltype(&::UnRegisterTypeLib)>(GetProcAddress(oleAut32_.Get(), "UnRegisterTypeLib"));
  if (unregister)
    unregister(Tavlox_TLB::LIBID_Tavlox, Tavlox_TLB::TavloxMajorVersion, Tavlox_TLB::TavloxMinorVersion, 0, SYS_WIN32);
}

bool TComServer::Start() {
  if (startMode_ == TStartMode::UnregServer)
    UnregisterTypeLibrary();
  else
    RegisterTypeLibrary();
  // Every other mode registers the library and goes on into the user interface.
  return startMode_ == TStartMode::RegServer || startMode_ == TStartMode::UnregServer;
}

void TComServer::AddFactory(std::unique_ptr<TAutoObjectFactory> factory) { factory_ = std::move(factory); }

const TAutoObjectFactory* TComServer::Factory(const CLSID& clsid) const {
  return factory_ && IsEqualCLSID(factory_->ClassID(), clsid) ? factory_.get() : nullptr;
}

// ---- process-wide ----

std::wstring ModuleLongFileName(HMODULE module) {
  // A result equal to the buffer size means truncation, so the buffer doubles (260, then 520, ...)
  // and the call is repeated.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) {
      const HRESULT hr = HRESULT_FROM_WIN32(GetLastError());
      throw EOleSysError(ui::SysErrorMessage(hr), hr);
    }
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  // The sizing call counts the null; the filling call does not. A result of need or more means the
  // path changed in between, so the short form is kept.
  DWORD need = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (need == 0) return path;  // the short form still names the file
  std::wstring longPath(need, L'\0');
  DWORD n = GetLongPathNameW(path.c_str(), longPath.data(), need);
  if (n == 0 || n >= need) return path;
  longPath.resize(n);
  return longPath;
}

TStartMode StartModeFromCommandLine() {
  int argc = 0;
  ui::UniqueLocalMemory<LPWSTR*> argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  std::vector<std::string> args;
  // Argument 0, the program itself, is skipped; if parsing fails, the list stays empty.
  for (int i = 1; argv && i < argc; ++i) args.push_back(WideToUtf8(argv.Get()[i]));
  return tavlox::ops::StartModeOf(args);
}

void InitComServer() {
  if (!g_server) g_server = std::make_unique<TComServer>(ModuleLongFileName(), StartModeFromCommandLine());
}

void InitAtm() {
  InitComServer();
  // TypeLib throws when the program file holds no type library, which ends the start-up.
  g_server->AddFactory(std::make_unique<TAutoObjectFactory>(g_server->TypeLib(), Tavlox_TLB::CLASS_MyExt));
}

bool StartComServer() {
  if (!g_server) InitComServer();
  return g_server->Start();
}

// Releases the factory, the library and the module reference; a second call does nothing.
void FinalizeAtm() { g_server.reset(); }

// Null before InitComServer and after FinalizeAtm.
TComServer* ComServer() { return g_server.get(); }

}  // namespace tavlox::atm
