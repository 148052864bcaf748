// Which of the two small modal boxes (the text entry and the message box) is open now, with its
// title and where its buttons lie, so that the state file of the end-to-end tests can name it.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/ModalMessageBox.h"

namespace gfx::screen {

enum class OpenBoxKind { None, TextEntry, Message };

struct OpenBox {
    OpenBoxKind kind = OpenBoxKind::None;
    std::string title;
    int32_t left = 0, top = 0, width = 0, height = 0;
    MessageBoxLayout layout;  // the message box's slots; empty for a text entry
};

const OpenBox& CurrentOpenBox();

// Marks a box open for its lifetime; the box that was open before (if any) is named again after.
class OpenBoxMark {
public:
    explicit OpenBoxMark(OpenBox box);
    ~OpenBoxMark();
    OpenBoxMark(const OpenBoxMark&) = delete;
    OpenBoxMark& operator=(const OpenBoxMark&) = delete;
    // The box laid out anew (after a size change): named where it now stands.
    void Moved(OpenBox box);

private:
    OpenBox previous_;
};

}  // namespace gfx::screen
