#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace svo {

// A file name as the windows show it: its bytes read as UTF-8, a byte that is part of no UTF-8
// character shown as U+FFFD; past ShownLineLength characters cut with "…". Only for showing: the
// file is opened by its bytes.
QString TextFromFileName(std::string_view name);

// The bytes of a file name that Qt gives as text (the open dialog's choice), as Qt itself would open
// it.
std::string FileNameFromText(const QString& name);

} // namespace svo
