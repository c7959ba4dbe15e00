#include "skin/frame/SkinMenu.h"

#include "skin/frame/SkinPopupWindow.h"
#include "ui/Application.h"

namespace tavlox::skin {

namespace {

SkinRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

SkinRect WorkAreaOf(HWND hwnd) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  if (hwnd && GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi)) return FromRect(mi.rcWork);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return FromRect(work);
}

// Text widths in the menu's font, measured as one line with the prefix character handled as
// the items draw it.
MeasureText MeasureWith(const MenuFont& font) {
  return [font](std::string_view text) -> SkinPoint {
    ui::ScopedGetDC screen(nullptr);
    if (!screen.Get()) return {0, 0};
    const ui::GdiObject<HFONT> handle = CreateMenuFont(font);
    RECT r{0, 0, 0, 0};
    ui::SelectScope select(screen.Get(), handle.Get());
    DrawTextA(screen.Get(), text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    return {r.right - r.left, r.bottom - r.top};
  };
}

constexpr int kButtons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

}  // namespace

TskSkinMenu::TskSkinMenu(ui::TComponent* owner, ui::TForm* form)
    : ui::TComponent(owner), form_(form), waitTimer_(new ui::TTimer(this)) {
  waitTimer_->SetEnabled(false);
  waitTimer_->SetInterval(SkinMenuController::kHoverWaitMs);
  waitTimer_->SetOnTimer([this](ui::TObject*) {
    waitTimer_->SetEnabled(false);
    Apply(controller_.HoverWaitElapsed());
  });
}

TskSkinMenu::~TskSkinMenu() {
  // Nobody is told any more: the form may be going too.
  OnClose = nullptr;
  opener_ = nullptr;
  form_ = nullptr;
  CloseAll();
}

bool TskSkinMenu::Popup(const MenuItem& item, const RECT& anchor, const TskSkinData* skinData, HWND opener) {
  CloseAll();
  if (!item.HasChildren()) return false;
  MenuItem copy = item;  // `item` may lie inside the menu shown until now
  root_ = std::move(copy);
  HWND formWindow = form_ ? form_->Handle() : nullptr;
  const MenuLook look = MenuLookOf(skinData, Settings);
  if (!controller_.Open(root_, FromRect(anchor), look, MeasureWith(look.ItemFont()), WorkAreaOf(formWindow)))
    return false;
  opener_ = opener;
  visible_ = true;
  buttons_ = ButtonsDown();
  foreground_ = GetForegroundWindow();
  // Keys typed while the menu is open are the menu's.
  hook_ = ui::Application ? ui::Application->MessageHooks().Install([this](MSG& m, bool& h) { MessageHook(m, h); })
                          : ui::MessageHookChain<MSG>::Hook{};
  SyncWindows();
  return true;
}

void TskSkinMenu::CloseAll() {
  if (!visible_) return;
  windows_.clear();
  waitTimer_->SetEnabled(false);
  visible_ = false;
  controller_.Close();
  hook_.Reset();
  const HWND opener = std::exchange(opener_, nullptr);
  if (opener && IsWindow(opener)) SendMessageA(opener, kMsgSkinMenuClosed, 0, 0);
  if (ui::TNotifyEvent close = std::move(OnClose)) {
    OnClose = nullptr;
    close(this);
  }
  if (form_ && form_->WindowHandle()) SendMessageA(form_->WindowHandle(), kMsgSkinMenuClosed, 0, 0);
}

void TskSkinMenu::Choose(const MenuItem* item) {
  // The menu goes first; the item's command runs after it (it may open another menu).
  const std::function<void()> click = item->onClick;
  const HWND opener = opener_;
  CloseAll();
  if (click) click();
  if (opener && IsWindow(opener)) SendMessageA(opener, kMsgSkinMenuChosen, 0, 0);
}

void TskSkinMenu::Apply(const MenuOutcome& outcome) {
  if (outcome.startHoverWait) {
    waitTimer_->SetEnabled(false);
    waitTimer_->SetEnabled(true);
  }
  switch (outcome.kind) {
    case MenuOutcome::Kind::None:
      break;
    case MenuOutcome::Kind::Changed:
      SyncWindows();
      break;
    case MenuOutcome::Kind::Closed:
      CloseAll();
      break;
    case MenuOutcome::Kind::Chosen:
      Choose(outcome.chosen);
      break;
  }
}

void TskSkinMenu::SyncWindows() {
  const std::vector<MenuLevel>& levels = controller_.Levels();
  // Windows whose level is still open stay; the others go, then the new levels get theirs.
  size_t keep = 0;
  while (keep < windows_.size() && keep < levels.size() && &windows_[keep]->Popup() == levels[keep].popup.get())
    ++keep;
  windows_.resize(keep);
  HWND owner = form_ ? form_->Handle() : nullptr;
  for (size_t i = keep; i < levels.size(); ++i) {
    windows_.push_back(std::make_unique<TskSkinPopupWindow>(*this, *levels[i].popup, owner, levels[i].position, i == 0));
    windows_.back()->Show();
  }
  for (size_t i = 0; i < keep; ++i) windows_[i]->Repaint();
}

bool TskSkinMenu::IsPopupWindow(HWND hwnd) const {
  for (const auto& w : windows_)
    if (w->WindowHandle() == hwnd) return true;
  return false;
}

unsigned TskSkinMenu::ButtonsDown() const {
  unsigned down = 0;
  for (size_t i = 0; i < std::size(kButtons); ++i)
    if (GetAsyncKeyState(kButtons[i]) & 0x8000) down |= 1u << i;
  return down;
}

void TskSkinMenu::MessageHook(MSG& msg, bool& handled) {
  switch (msg.message) {
    case WM_KEYDOWN:
      handled = true;
      KeyDown(static_cast<int>(msg.wParam));
      return;
    case WM_MOUSEWHEEL:
      handled = true;
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      // A press on any other window of the program closes the menu; the press goes on.
      if (!IsPopupWindow(msg.hwnd)) CloseAll();
      return;
    default:
      return;
  }
}

void TskSkinMenu::KeyDown(int key) { Apply(controller_.KeyDown(key)); }

void TskSkinMenu::LeftButtonUp(POINT screen) { Apply(controller_.LeftButtonUp({screen.x, screen.y})); }

void TskSkinMenu::PollMouse() {
  if (!visible_) return;
  POINT p;
  if (!GetCursorPos(&p)) return;
  const SkinPoint at{p.x, p.y};
  // Another window took the activation (a click into another program, say): the menu is done.
  if (GetForegroundWindow() != foreground_) {
    CloseAll();
    return;
  }
  // A button pressed since the last poll outside the menu (in another program's window too).
  const unsigned down = ButtonsDown(), pressed = down & ~buttons_;
  buttons_ = down;
  if (pressed) {
    const MenuOutcome out = controller_.ButtonDown(at);
    if (out.kind != MenuOutcome::Kind::None) {
      Apply(out);
      return;
    }
  }
  const bool morphing = controller_.MorphStep();
  const MenuOutcome out = controller_.MouseAt(at);
  if (out.kind == MenuOutcome::Kind::None && morphing) {
    Apply(MenuOutcome::Changed());
    return;
  }
  Apply(out);
}

void TskSkinMenu::ScrollTick() { Apply(controller_.ScrollTick()); }

}  // namespace tavlox::skin
