#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// The picture the HTML page shows under `name` ("check.jpg", "uncheck.jpg", "sface.jpg",
// "aface.jpg", "hface.jpg"), on white since JPEG has no transparency; a null image for other names.
QImage HtmlPicture(const QString &name);

// Writes each of the page's five pictures that `folder` lacks. Pictures already there are kept:
// they may be the user's own. Returns the first failure, naming the file.
std::optional<QString> WriteMissingHtmlPictures(const QString &folder);

} // namespace pelorin
