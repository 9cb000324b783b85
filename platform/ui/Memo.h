#pragma once

#include <QPlainTextEdit>

#include <string_view>

namespace svo {

// A multi-line text box holding lines; read-only where the layout says so, with a vertical scroll
// bar that is always there.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    void Clear();
    // Appends one line; a log file's bytes are shown as TextFromLog decodes them.
    void AddLine(std::string_view line);
    void AddLine(const QString& line);

    int LineCount() const;
    QString Line(int index) const;

private:
    bool empty_ = true;
};

} // namespace svo
