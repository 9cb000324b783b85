#pragma once

#include <QString>
#include <exception>

namespace svo {

// The text a user is shown for an error. The program's own exceptions and the standard library's
// carry UTF-8 (file names, captions from a log file), so it is decoded as UTF-8 whatever the locale;
// past ShownLineLength characters it is cut with "…".
QString ExceptionText(const std::exception& error);

// The same for the exception being handled; "Unknown error" for one that is no std::exception. Call
// only inside a catch block.
QString CurrentExceptionText();

} // namespace svo
