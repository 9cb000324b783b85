#pragma once

#include "platform/ui/Form.h"

namespace svo {

// What the reading and wait windows share: yellow, without frame or caption bar, above every other
// window, centred on the screen when shown, sized by the sizing rule from a base size. They take no
// input; their creator shows and paints one, does its work and frees it.
class TWaitWindow : public TForm {
    Q_OBJECT

public:
    TWaitWindow(int baseHeight, int baseWidth);
    ~TWaitWindow() override;

    // The creation handler: the sizing rule with the main window's scale factors.
    void FormCreate();

private:
    int baseHeight_;
    int baseWidth_;
};

} // namespace svo
