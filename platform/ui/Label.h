#pragma once

#include <QLabel>

namespace svo {

// A fixed caption at a fixed place of its window.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(const QString& caption = QString(), QWidget* parent = nullptr);
};

} // namespace svo
