// The scrolling text box.
#include "gfx/ScrollingTextBox.h"

#include "gfx/Toolkit.h"

namespace gfx {

void CScrollingTextBox::LayOut(const std::string& text, ScreenRect box, int fontKind, int32_t lineHeight) {
    box_ = box;
    font_ = fontKind;
    lineHeight_ = lineHeight > 0 ? lineHeight : 1;
    first_ = 0;
    lines_ = WrapText(text, box.width, [fontKind](const char* s) { return TextWidth(s, fontKind); });
}

int32_t CScrollingTextBox::VisibleLines() const { return box_.height / lineHeight_; }

int32_t CScrollingTextBox::LastFirstLine() const {
    const int32_t last = static_cast<int32_t>(lines_.size()) - VisibleLines();
    return last > 0 ? last : 0;
}

bool CScrollingTextBox::Scroll(int32_t step) {
    int32_t first = first_ + step;
    if (first > LastFirstLine()) first = LastFirstLine();
    if (first < 0) first = 0;
    if (first == first_) return false;
    first_ = first;
    return true;
}

void CScrollingTextBox::Draw() const {
    ClearRectToBackground(box_);
    const int32_t shown = VisibleLines();
    // Each line in its own step of the box, the face stepped down to the step where it is taller.
    for (int32_t i = 0; i < shown && first_ + i < static_cast<int32_t>(lines_.size()); ++i)
        DrawTextInBox(lines_[static_cast<size_t>(first_ + i)].c_str(),
                      ScreenRect{box_.x, box_.y + lineHeight_ * i, box_.width, lineHeight_}, font_, 0, TextAlign::Left);
    PresentRect(box_);
}

}  // namespace gfx
