/*
 * Draws the label's caption as one vertically centred line, with an ellipsis when EllipsType asks
 * for it. The text lies in the record's client rectangle or, without a record, inset within the
 * default frame.
 */
#include "skin/controls/TskSkinLabel.h"

namespace tavlox::skin {

TskSkinLabel::TskSkinLabel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinCustomControl(owner, parent, std::move(skinDataName)) {
  // The starting size, 75 by 21.
  SetBounds(0, 0, 75, 21);
}

void TskSkinLabel::ConstrainBounds(int& left, int& top, int& width, int& height) {
  // With UseSkinSize off the requested size stays, and only the record is looked up.
  if (UseSkinSize) {
    TskSkinCustomControl::ConstrainBounds(left, top, width, height);
    return;
  }
  LookUpRecord();
}

COLORREF TskSkinLabel::TextColor() const {
  const auto* record = skin_.RecordAs<TskDataSkinLabelControl>();
  // Only the low 24 bits of the record colour are kept.
  if (record && UseSkinFontColor) return static_cast<COLORREF>(record->fontcolor) & 0xFFFFFF;
  return ui::ColorToRGB(DefaultFont.Color());
}

void TskSkinLabel::DrawDefaultLook(SkinPicture& picture) {
  DrawDefaultLabel(picture, BorderOf(BorderStyle), SystemColors());
}

void TskSkinLabel::DrawTexts(HDC dc, int width, int height) {
  if (Caption().empty()) return;
  UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                (Alignment == ui::TAlignment::taCenter         ? DT_CENTER
                 : Alignment == ui::TAlignment::taRightJustify ? DT_RIGHT
                                                               : DT_LEFT) |
                (EllipsType == TskEllipsType::spetEllips ? DT_END_ELLIPSIS : 0);
  if (const auto* record = skin_.RecordAs<TskDataSkinLabelControl>()) {
    const SkinRect c = skin_.ClientRectFor(width, height);
    // TextIndent moves only the left edge, leaving room for an image before the text.
    RECT r{c.left + TextIndent(), c.top, c.right, c.bottom};
    DrawSkinText(dc, Caption(), RecordFont(record->fontname, record->fontheight, record->fontstyle), TextColor(), r,
                 format);
    return;
  }
  // A usable record that is not a label record gets no text.
  if (skin_.Usable()) return;
  // Example: a 75-wide label with inset 2 and indent 0 draws its text between x 2 and 73.
  RECT r{TextInset() + TextIndent(), 0, width - TextInset(), height};
  DrawSkinText(dc, Caption(), DefaultFont, TextColor(), r, format);
}

}  // namespace tavlox::skin
