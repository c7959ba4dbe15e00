// The platform's progress bar, with the range and position kept while it has no window.
#pragma once

#include "ui/Controls.h"

namespace tavlox::ui {

class TProgressBar : public TWinControl {
 public:
  TProgressBar(TComponent* owner, TWinControl* parent);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const;
  void SetRange(int min, int max);
  void SetPosition(int position);

 protected:
  void FillCreateParams(CreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace tavlox::ui
