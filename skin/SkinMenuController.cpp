/*
 * Keeps a stack of open popups: Open places level 0 at the anchor, and OpenSubmenu pushes further
 * levels beside their parent's selected item, with the innermost level last. KeyDown, MouseAt,
 * ButtonDown and LeftButtonUp change selections and the stack, and so do the timer calls
 * HoverWaitElapsed, ScrollTick and MorphStep; each returns a MenuOutcome for the platform to act
 * on. Keys and clicks both go through Choose, which selects an item and then either opens its
 * submenu or closes everything and returns the item. cursor_ holds the last polled position, and
 * hoverLevel_/hoverIndex_ name the item that the pending hover wait belongs to.
 */
#include "skin/SkinMenuController.h"

#include <cstdint>

namespace tavlox::skin {

namespace {

// The rectangle is half-open, so right and bottom are outside: {0,0,10,10} holds (9,9) but not
// (10,5).
bool Contains(const SkinRect& r, SkinPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// ItemAt and MarkerAt take points relative to the popup window's top-left corner.
SkinPoint Local(const MenuLevel& level, SkinPoint screen) {
  return {screen.x - level.position.x, screen.y - level.position.y};
}

// Only upper-case ASCII letters and digits count, because the platform reports letter keys as
// upper-case codes.
bool IsAcceleratorKey(int key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

}  // namespace

SkinRect MenuLevel::ScreenRect() const {
  const SkinPoint size = popup->Size();
  return {position.x, position.y, position.x + size.x, position.y + size.y};
}

bool SkinMenuController::Open(const MenuItem& root, const SkinRect& anchor, const MenuLook& look,
                              const MeasureText& measure, const SkinRect& workArea) {
  // Close runs first, so a root without visible children leaves nothing open rather than the
  // previous menu.
  Close();
  if (!root.HasChildren()) return false;
  // These are kept because OpenSubmenu builds every later popup with the same look, measurer and
  // work area.
  look_ = look;
  measure_ = measure;
  workArea_ = workArea;
  MenuLevel level;
  level.item = &root;
  level.popup = std::make_unique<SkinMenuPopup>(root, look_, measure_, workArea_);
  level.position = PlacePopup(level.popup->Size(), anchor, workArea_);
  // The first enabled item is selected without a fade; if there is none, the first non-separator
  // is selected.
  level.popup->Select(level.popup->FirstSelectable());
  levels_.push_back(std::move(level));
  return true;
}

void SkinMenuController::Close() {
  levels_.clear();
  hoverLevel_ = hoverIndex_ = -1;
  // The INT32_MIN sentinel makes sure the first MouseAt after opening never equals cursor_, so
  // that call is always processed.
  cursor_ = {INT32_MIN, INT32_MIN};
}

MenuOutcome SkinMenuController::CloseAll() {
  Close();
  return {MenuOutcome::Kind::Closed};
}

int SkinMenuController::LevelAt(SkinPoint screen) const {
  // The search runs from innermost to outermost, because a submenu may overlap its parent and the
  // later window lies on top.
  for (int i = static_cast<int>(levels_.size()) - 1; i >= 0; --i)
    if (Contains(levels_[i].ScreenRect(), screen)) return i;
  return -1;
}

void SkinMenuController::CloseLevelsAfter(int level) {
  // This keeps levels 0 through level and destroys their popups.
  if (static_cast<int>(levels_.size()) > level + 1) levels_.resize(level + 1);
  // A pending hover wait that belongs to a removed level is dropped, so HoverWaitElapsed will not
  // reopen anything there.
  if (hoverLevel_ > level) hoverLevel_ = hoverIndex_ = -1;
}

bool SkinMenuController::OpenSubmenu(int level) {
  SkinMenuPopup& parent = Popup(level);
  const int selected = parent.Selected();
  // The call fails when nothing is selected or the selected item has no visible children.
  if (selected < 0 || !parent.Items()[selected]->HasChildren()) return false;
  // A submenu already opened for a different item of this level is closed before the new one is
  // pushed.
  CloseLevelsAfter(level);
  const MenuItem& item = *parent.Items()[selected];
  MenuLevel sub;
  sub.item = &item;
  sub.popup = std::make_unique<SkinMenuPopup>(item, look_, measure_, workArea_);
  // ItemRect is local to the popup and already reflects scrolling, so it is moved by the level's
  // screen position.
  const SkinRect itemRect = OffsetRect(parent.ItemRect(selected), levels_[level].position.x, levels_[level].position.y);
  // Passing the submenu's items top makes its first item line up with the parent item instead of
  // with its border.
  sub.position = PlaceSubmenu(sub.popup->Size(), levels_[level].ScreenRect(), itemRect, sub.popup->ItemsRect().top,
                              workArea_);
  sub.popup->Select(sub.popup->FirstSelectable());
  levels_.push_back(std::move(sub));
  return true;
}

MenuOutcome SkinMenuController::Choose(int level, int index) {
  SkinMenuPopup& popup = Popup(level);
  // Separators and out-of-range indices give None; one example is Return pressed while Selected()
  // is -1.
  if (!popup.Selectable(index)) return {};
  const MenuItem* item = popup.Items()[index];
  // Choosing the item that is already selected keeps its open submenu.
  if (popup.Selected() != index) {
    popup.Select(index);
    popup.EnsureVisible(index);
    CloseLevelsAfter(level);
  }
  if (item->HasChildren()) {
    // When this item's submenu is already the next level, nothing is reopened, but Changed is
    // still reported.
    if (static_cast<int>(levels_.size()) > level + 1 && levels_[level + 1].item == item) return MenuOutcome::Changed();
    OpenSubmenu(level);
    return MenuOutcome::Changed();
  }
  // A disabled leaf stays selected but runs nothing.
  if (!item->enabled) return MenuOutcome::Changed();
  // The menu is closed before returning, so the controller is empty when the platform runs the
  // item.
  Close();
  MenuOutcome out{MenuOutcome::Kind::Chosen};
  out.chosen = item;
  return out;
}

MenuOutcome SkinMenuController::KeyDown(int key) {
  if (levels_.empty()) return {};
  // Every key acts on the innermost popup.
  const int level = static_cast<int>(levels_.size()) - 1;
  SkinMenuPopup& popup = Popup(level);
  switch (key) {
    case kMenuKeyReturn:
      return Choose(level, popup.Selected());
    case kMenuKeyEscape:
      if (level == 0) return CloseAll();
      // Escape in a submenu closes only the innermost level.
      CloseLevelsAfter(level - 1);
      return MenuOutcome::Changed();
    case kMenuKeyLeft:
      // Left has no effect on the top level; in a submenu it acts like Escape.
      if (level == 0) return {};
      CloseLevelsAfter(level - 1);
      return MenuOutcome::Changed();
    case kMenuKeyRight:
      return OpenSubmenu(level) ? MenuOutcome::Changed() : MenuOutcome{};
    case kMenuKeyUp:
    case kMenuKeyDown: {
      // The step wraps at either end, and when nothing is selected it starts from the first or the
      // last item.
      const int next = popup.NextSelectable(popup.Selected(), key == kMenuKeyDown ? 1 : -1);
      // next equals the current selection when that item is the only selectable one.
      if (next < 0 || next == popup.Selected()) return {};
      popup.Select(next, true);
      popup.EnsureVisible(next);
      return MenuOutcome::Changed();
    }
    default:
      break;
  }
  if (!IsAcceleratorKey(key)) return {};
  for (int i = 0; i < popup.Count(); ++i)
    if (popup.Selectable(i) && AcceleratorOf(popup.Items()[i]->caption) == static_cast<char>(key)) return Choose(level, i);
  return {};
}

MenuOutcome SkinMenuController::MouseAt(SkinPoint screen) {
  // Repeated polls at the same spot do nothing.
  if (levels_.empty() || screen == cursor_) return {};
  cursor_ = screen;
  MenuOutcome out;
  const int level = LevelAt(screen);
  // Only the popup under the cursor shows a hot scroll marker.
  for (int i = 0; i < static_cast<int>(levels_.size()); ++i) {
    SkinMenuPopup& p = Popup(i);
    // -1 means the top marker, 1 the bottom marker and 0 neither; the hot marker is reset on every
    // popup that is not under the cursor.
    const int marker = i == level ? p.MarkerAt(Local(levels_[i], screen)) : 0;
    if (p.HotMarker() != marker) {
      p.SetHotMarker(marker);
      out.kind = MenuOutcome::Kind::Changed;
    }
  }
  // Outside every popup the selections are left as they are.
  if (level < 0) return out;
  SkinMenuPopup& popup = Popup(level);
  const int index = popup.ItemAt(Local(levels_[level], screen));
  // Over a separator, a gap or the already selected item, only marker changes are reported.
  if (!popup.Selectable(index) || index == popup.Selected()) return out;
  popup.Select(index, true);
  // Deeper levels close at once, but the new item's submenu opens only after the hover wait.
  CloseLevelsAfter(level);
  out.kind = MenuOutcome::Kind::Changed;
  if (popup.Items()[index]->HasChildren()) {
    hoverLevel_ = level;
    hoverIndex_ = index;
    // The platform restarts its kHoverWaitMs timer, and HoverWaitElapsed later checks that this
    // item is still selected.
    out.startHoverWait = true;
  } else {
    // A wait left over from a previous item is cancelled.
    hoverLevel_ = hoverIndex_ = -1;
  }
  return out;
}

MenuOutcome SkinMenuController::ButtonDown(SkinPoint screen) {
  // A press inside any popup is left to LeftButtonUp.
  if (levels_.empty() || LevelAt(screen) >= 0) return {};
  return CloseAll();
}

MenuOutcome SkinMenuController::LeftButtonUp(SkinPoint screen) {
  const int level = LevelAt(screen);
  if (level < 0) return {};
  const int index = Popup(level).ItemAt(Local(levels_[level], screen));
  if (index < 0) return {};
  // Choose rejects separators, so releasing the button over one does nothing.
  return Choose(level, index);
}

MenuOutcome SkinMenuController::HoverWaitElapsed() {
  const int level = hoverLevel_, index = hoverIndex_;
  // The wait is used up before the checks, so each wait can open a submenu at most once.
  hoverLevel_ = hoverIndex_ = -1;
  // The level may have closed, or the selection may have moved on, since the wait started.
  if (level < 0 || level >= static_cast<int>(levels_.size()) || Popup(level).Selected() != index) return {};
  if (static_cast<int>(levels_.size()) > level + 1) return {};  // already open
  return OpenSubmenu(level) ? MenuOutcome::Changed() : MenuOutcome{};
}

MenuOutcome SkinMenuController::ScrollTick() {
  const int level = LevelAt(cursor_);
  if (level < 0) return {};
  SkinMenuPopup& popup = Popup(level);
  const int marker = popup.MarkerAt(Local(levels_[level], cursor_));
  // ScrollBy returns false at either scroll limit, and then nothing changes.
  if (marker == 0 || !popup.ScrollBy(marker)) return {};
  // Open submenus were placed beside items that have now moved, so they are closed.
  CloseLevelsAfter(level);
  return MenuOutcome::Changed();
}

bool SkinMenuController::MorphStep() {
  bool running = false;
  // The popup's MorphStep runs before the ||, so every popup takes its step even after running
  // becomes true.
  for (MenuLevel& l : levels_) running = l.popup->MorphStep() || running;
  return running;
}

}  // namespace tavlox::skin
