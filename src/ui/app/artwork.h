#pragma once

#include <QIcon>
#include <QPixmap>

namespace pelorin {

// The program's pictures. Placeholder until the artwork lands.
QPixmap RatingFace(int rating); // 16 x 16: 0 frowning, 1 straight, 2 smiling
QIcon AppIcon();
QPixmap SplashPicture(); // 320 x 200
QPixmap AboutLogo();     // 200 x 89

} // namespace pelorin
