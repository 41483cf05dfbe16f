#pragma once

#include <QIdentityProxyModel>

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

}  // namespace velmora
