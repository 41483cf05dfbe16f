/*
 * Rewrites the displayed size, folder type and date of a file system model, and lets the detail
 * view's columns fit those texts. Other roles and columns, and the types of plain files, pass
 * through unchanged, as does everything when the source is another kind of model.
 */
#include "ui/toolkit/japanese_file_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace velmora {

namespace {

// The order must match QFileSystemModel's own columns, since data compares these values with the
// index's column.
enum Column { kName, kSize, kType, kModified };

QString SizeText(qint64 bytes) {
  // 1023 stays a plain byte count; 1536 is divided by 1024 and shown as 1.5 with its unit.
  if (bytes < 1024) return QStringLiteral("%1 バイト").arg(bytes);
  return QLocale(QLocale::Japanese, QLocale::Japan)
      .formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || !index.isValid()) {
    return QIdentityProxyModel::data(index, role);
  }
  // The file model accepts only its own indexes, not the proxy's.
  const QModelIndex source = mapToSource(index);
  switch (index.column()) {
    case kSize:
      // Folders show no size, as in the model itself.
      if (files->isDir(source)) return QString();
      return SizeText(files->size(source));
    case kType:
      if (files->isDir(source)) return QStringLiteral("フォルダー");
      break;
    case kModified:
      return files->lastModified(source).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  }
  return QIdentityProxyModel::data(index, role);
}

void FitJapaneseFileColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;
  for (int column : {kSize, kType, kModified}) {
    details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

}  // namespace velmora
