#include "ui/toolkit/qt_process_facts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <string>

namespace velmora {

std::filesystem::path QtProcessFacts::ProgramFolder() const {
  const QByteArray utf8 = QCoreApplication::applicationDirPath().toUtf8();
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                             static_cast<size_t>(utf8.size())));
}

QDateTime QtProcessFacts::Now() const { return QDateTime::currentDateTime(); }

VersionNumbers QtProcessFacts::Version() const { return {1, 0, 3}; }

}  // namespace velmora
