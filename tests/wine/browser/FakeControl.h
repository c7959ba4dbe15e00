// Test double of an ActiveX control, registered in-process under its own class id: it records
// what the host calls on it and calls the host's site back the way the WebBrowser control does
// (client site, in-place site, window, event connection point), and it answers IWebBrowser2's
// Navigate with a recording stub.
#pragma once

#include <windows.h>
#include <exdisp.h>
#include <ocidl.h>
#include <ole2.h>

#include <string>
#include <vector>

namespace tavlox::browser {
struct TControlDescriptor;
}

namespace tavlox::wine_test {

// {5D3A7E21-9B0C-4C2E-A8B1-0F6E2D4C7A11}
constexpr CLSID kFakeControlClassID = {0x5d3a7e21, 0x9b0c, 0x4c2e, {0xa8, 0xb1, 0x0f, 0x6e, 0x2d, 0x4c, 0x7a, 0x11}};

struct NavigateCall {
  std::wstring url;
  VARIANT args[4];  // flags, target frame, post data, headers as they arrived (shallow copies)
};

class FakeControl;

// What the tests can see of the most recently created fake control.
struct FakeControlLog {
  int init_new = 0;
  int load = 0;
  std::vector<unsigned char> loaded_bytes;
  bool refuse_set_extent = false;
  std::vector<SIZEL> set_extents;
  std::vector<NavigateCall> navigations;
  HRESULT navigate_result = S_OK;
  std::vector<UINT> window_messages;  // messages that reached the control's own window
  std::vector<UINT> every_message;    // the same, without leaving any out
  IDispatch* event_sink = nullptr;    // the host's event sink once advised (not owned)
  IPropertyNotifySink* notify_sink = nullptr;
  IOleClientSite* site = nullptr;
  int ambient_changes = 0;
  std::vector<DISPID> ambient_dispids;  // OnAmbientPropertyChange arguments, in order
  bool answer_application = true;       // the automation property Application (DISPID 200)
  std::vector<NavigateCall> navigations2;  // Navigate2: url holds the address when it is a text
  int closes = 0;
  std::vector<MSG> accelerators;      // keyboard MSGs offered through TranslateAccelerator
  HRESULT accelerator_result = S_FALSE;
  HWND window = nullptr;
  FakeControl* control = nullptr;

  // Failure switches. create_result fails the next creation (once); the others act on the
  // current control (the log starts empty with every control created).
  HRESULT create_result = S_OK;
  HRESULT load_result = S_OK;
  HRESULT init_new_result = S_OK;
  bool no_ole_control = false;       // QueryInterface for IOleControl fails
  bool no_dispatch = false;          // QueryInterface for IDispatch fails
  bool no_inplace_activate = false;  // DoVerb succeeds without in-place activation and window
  bool no_window = false;            // in-place activation makes no window

  std::vector<ACCEL> mnemonics;     // GetControlInfo answers an accelerator table of these
  std::vector<MSG> mnemonic_calls;  // OnMnemonic
  struct Verb {
    IOleObject* object;
    LONG verb;
    HWND parent;
    RECT rect;
  };
  std::vector<Verb> verbs;                    // DoVerb, every verb
  std::vector<IOleObject*> ui_deactivations;  // IOleInPlaceObject::UIDeactivate, by control
  struct PropertyPut {
    DISPID dispid;
    VARTYPE vt;
    LONG value;  // the colour or VARIANT_BOOL (0 for a font)
  };
  std::vector<PropertyPut> property_puts;  // back colour, fore colour, font, enabled written
};

FakeControlLog& FakeLog();

// The browser pane's descriptor with the fake's class id: a pane built with it hosts the fake.
browser::TControlDescriptor& FakeDescriptor();

// Registers the fake's class object for this thread's apartment; unregisters on destruction.
class FakeControlRegistration {
 public:
  FakeControlRegistration();
  ~FakeControlRegistration();

 private:
  DWORD cookie_ = 0;
};

}  // namespace tavlox::wine_test
