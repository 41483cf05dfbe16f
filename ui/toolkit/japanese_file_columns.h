#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace velmora {

// The columns of Qt's own file dialog in Japanese. Qt's Japanese translation lacks the type
// of a folder ("Folder"), and the size and date columns follow the system's locale rather than
// the program's ("0 bytes", "3 Jan 2027"): over the dialog's file system model this shows
// "フォルダー", "0 バイト" and "2027/01/03 09:30" instead. Sorting stays the model's own.
class JapaneseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

// Qt's own dialog sizes its size, type and date columns for English texts ("128.88 GB",
// "mp3Folder", "10/29/81 02:02PM"), and showed "251 バイト", "フォルダー" and "2027/01/03 09:30"
// cut. Those columns of the dialog's
// detail view take the width their texts need as the view paints them; a native dialog, which
// has no such view, is left as it is.
void FitJapaneseFileColumns(QFileDialog& dialog);

}  // namespace velmora
