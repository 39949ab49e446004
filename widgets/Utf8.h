#pragma once
// The rules' UTF-8 texts as the toolkit's strings.

#include <QString>

#include <string_view>

namespace sonorix {

inline QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace sonorix
