/*
 * Wraps ADO's connection object. The constructor creates it through COM and raises EADOError when
 * creation fails. The connection string is read and written through the interface slots declared
 * in AdoConnection20. DataModuleCreate builds the Jet string and stores it; nothing here opens the
 * connection.
 */
#include "app/ops/DataConnection.h"

#include <oaidl.h>

#include "app/ops/ShellRules.h"
#include "ui/Bstr.h"
#include "ui/Win32Util.h"

// The start of ADO's connection interface of version 2.0 (_Connection,
// {00000550-0000-0010-8000-00AA006D2EA4}): IDispatch, _ADO's Properties, then the connection
// string. Only these slots are used.
struct AdoConnection20 : public IDispatch {
  // Calls go by position in the interface's table, so these members must keep exactly this order
  // after IDispatch's.
  virtual HRESULT STDMETHODCALLTYPE get_Properties(IDispatch** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionString(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ConnectionString(BSTR text) = 0;
};

namespace tavlox::ops {

namespace {

// ADO's connection class and its ADO 2.0 connection interface (_Connection).
const CLSID kClsidAdoConnection = {0x00000514, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};
const IID kIidConnection20 = {0x00000550, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};

}  // namespace

TADOConnection::TADOConnection() {
  HRESULT hr =
      CoCreateInstance(kClsidAdoConnection, nullptr, CLSCTX_INPROC_SERVER, kIidConnection20, object_.PutVoid());
  // A success code that comes with a null pointer is reported as E_NOINTERFACE, so ErrorCode is
  // never a success code.
  if (FAILED(hr) || !object_) throw EADOError(kAdoMissingMessage, FAILED(hr) ? hr : E_NOINTERFACE);
}

TADOConnection::~TADOConnection() = default;

AdoConnection20* TADOConnection::ConnectionObject() const { return object_.Get(); }

std::wstring TADOConnection::ConnectionString() const {
  ui::Bstr text;
  HRESULT hr = object_->get_ConnectionString(text.Put());
  if (FAILED(hr)) throw EADOError(ui::SysErrorMessage(hr), hr);
  return text.Text();
}

void TADOConnection::SetConnectionString(const std::wstring& text) {
  // Reading first means an unchanged string leads to no put call. A failed read throws before
  // anything is written.
  if (ConnectionString() == text) return;
  ui::Bstr value(text);
  HRESULT hr = object_->put_ConnectionString(value.Get());
  if (FAILED(hr)) throw EADOError(ui::SysErrorMessage(hr), hr);
}

void DataModuleCreate(TADOConnection& con1, const std::string& exeDir) {
  con1.SetConnectionString(ui::AnsiToWide(JetConnectionString(exeDir)));
}

}  // namespace tavlox::ops
