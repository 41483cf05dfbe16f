#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace velmora {

class FileDialog;
class Prompts;

// The filter of the save dialog of every CSV export.
inline const QString kCsvFileFilter =
    QStringLiteral("CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*");

// Asks where to write, starting with `fileName`, then writes the bytes `csv` makes, atomically.
// A cancelled dialog ends quietly; a failed write says so. The file written, nothing when none
// was.
std::optional<QString> ExportCsv(Prompts& prompts, FileDialog& dialog, QWidget* parent,
                                 const QString& fileName, const std::function<std::string()>& csv);

}  // namespace velmora
