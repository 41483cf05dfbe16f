#pragma once

#include <QString>

namespace velmora {

// Qt decodes a file name that is no UTF-8 with U+FFFD for its bytes, which cannot be told
// back; the windows keep paths in the form of ToPath and PathToQString, which keeps them.
// These convert between the two at the file dialog.

// The path a Qt file dialog gives, in the windows' form: a part of it that Qt could not
// decode is the name in its folder that Qt decodes to that part (the first, by the folder's
// order); a part of a name not there yet (a new file to save) is as Qt gives it.
QString FromQtFileName(const QString& qtPath);
// A path in the windows' form, as Qt shows it.
QString ToQtFileName(const QString& path);

}  // namespace velmora
