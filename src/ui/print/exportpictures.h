#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

class DiskAccess;

// The picture the HTML page shows under `name` ("check.jpg", "uncheck.jpg", "sface.jpg",
// "aface.jpg", "hface.jpg"), on white since JPEG has no transparency; a null image for other names.
QImage HtmlPicture(const QString &name);

// Writes each of the page's five pictures that `folder` lacks. Pictures already there are kept:
// they may be the user's own. Each is written whole or not at all. Returns the first failure,
// naming the file and the reason. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteMissingHtmlPictures(const QString &folder, DiskAccess *disk = nullptr);

} // namespace pelorin
